/*
 * Turns an exception that escapes an event handler into a message box and lets the event loop go
 * on. notify runs the event under RunGuarded, which passes the exception's sentence to
 * ReportFailure, and that queues the box on the event loop.
 */
#include "Failures.h"

#include "MessageBox.h"

#include <QCoreApplication>
#include <QTimer>

#include <new>

QString FailureMessage(const std::exception &error)
{
    QString reason = dynamic_cast<const std::bad_alloc *>(&error)
                         ? QCoreApplication::translate("Failures", "there is not enough memory")
                         : QString::fromLocal8Bit(error.what());
    if (reason.endsWith('.'))
        reason.chop(1);
    // "The chart control cannot ..." reads on after the colon in lower case.
    if (reason.size() > 1 && reason[0].isUpper() && reason[1].isLower())
        reason[0] = reason[0].toLower();
    return QCoreApplication::translate("Failures", "That could not be done: %1. The window is as it was before.")
        .arg(reason);
}

void ReportFailure(const QString &message)
{
    // The lambda holds its own copy of the message, as it runs after the caller has returned. exec
    // runs an event loop of its own, so more failures can arrive while the box is up; the flag
    // drops them.
    QTimer::singleShot(0, qApp, [message] {
        static bool showing = false;
        if (showing)
            return;
        showing = true;
        QWidget *window = QApplication::activeWindow();
        TMessageBox box(QMessageBox::Critical, QString(kProgramCaption), message, window ? window->screen() : nullptr);
        box.setObjectName("FailureBox");
        box.exec();
        showing = false;
    });
}

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    // Stays false when the handler throws: the event then counts as not handled.
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

// Checks run inside a modal dialog or box from within its own event loop,
// once it shows: the way to drive what exec() blocks on; and keys pressed
// where the keyboard's focus is, as a user at the keyboard presses them.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// The check runs once the dialog has the keyboard too. A check that fails
// closes what is open, so that the test goes on to report it rather than
// wait.
inline void WhenModal(const std::function<void(QWidget *)> &check)
{
    QTimer::singleShot(0, [check] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            QTest::qFail("no modal dialog or box is open", __FILE__, __LINE__);
        else if (!QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; }))
            QTest::qFail("the modal dialog or box has not got the keyboard", __FILE__, __LINE__);
        else
            check(modal);
        for (int open = 0; QTest::currentTestFailed() && open < 10; ++open)
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
    });
}

// Where a key goes: the widget with the keyboard's focus, else the active
// window, once the window on top (a modal one, if open) has the keyboard
// back; null if none gets it.
inline QWidget *KeyboardTarget()
{
    // As a window manager does once a box over a dialog has gone.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && QApplication::activeWindow() != modal)
        modal->activateWindow();
    const bool ready = QTest::qWaitFor([] {
        QWidget *modal = QApplication::activeModalWidget();
        return modal ? QApplication::activeWindow() == modal : QApplication::activeWindow() != nullptr;
    });
    QWidget *focus = QApplication::focusWidget();
    return !ready ? nullptr : focus ? focus : QApplication::activeWindow();
}

inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = KeyboardTarget();
    QVERIFY2(target, "no window has the keyboard");
    QTest::keyClick(target, key, modifiers);
}

inline void Type(const QString &text)
{
    for (const QChar c : text) {
        QWidget *target = KeyboardTarget();
        QVERIFY2(target, "no window has the keyboard");
        QTest::keyClicks(target, QString(c));
    }
}

// When an action fails (a rebuild runs out of memory, say), the failure is
// caught where Qt hands over to the program's code, the control that failed
// has already put itself back as it was, a message box says what went wrong
// in a plain sentence, and the program goes on.
#pragma once

#include <QApplication>

#include <exception>

// The caption of the main window and of the program's message boxes.
inline constexpr char kProgramCaption[] = "Quorvel " QUORVEL_VERSION;

// The sentence shown for a failure.
QString FailureMessage(const std::exception &error);

// Shows the message once the event loop runs again, one box at a time, so
// that a failure during painting or inside a handler does not open a box
// from there.
void ReportFailure(const QString &message);

// Runs a handler and reports what it throws instead of letting it unwind
// through Qt's code.
template <typename Handler> void RunGuarded(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        ReportFailure(FailureMessage(error));
    }
}

// A handler of `object` to connect to a signal, run guarded.
template <class Object> auto Guarded(Object *object, void (Object::*handler)())
{
    return [object, handler] { RunGuarded([object, handler] { (object->*handler)(); }); };
}

// The application, which reports whatever an event handler lets escape.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

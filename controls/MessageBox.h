// The program's message boxes: the about box and the message for an action
// that failed, centred on the screen, and the warnings and questions of a
// dialog, centred over that dialog; each by the size it finally takes.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QScreen>

class TMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    // A box with one "OK" button, which Enter and Escape both press, centred
    // on `screen` (the main window's).
    TMessageBox(Icon icon, const QString &caption, const QString &text, QScreen *screen);
    // The same, from a dialog: it belongs to `dialog` and is centred over it,
    // kept within the available area of the dialog's screen.
    TMessageBox(Icon icon, const QString &caption, const QString &text, QWidget *dialog);

protected:
    // Qt places a box from the size it has before its layout settles, and
    // the box shrinks when it is shown; so it is centred again then, before
    // it reaches the screen.
    void showEvent(QShowEvent *event) override;

private:
    QPointer<QScreen> mScreen;
    QPointer<QWidget> mOver;
};

#include "MessageBox.h"

#include <QStyle>

TMessageBox::TMessageBox(Icon icon, const QString &caption, const QString &text, QScreen *screen)
    : QMessageBox(icon, caption, text, QMessageBox::Ok), mScreen(screen)
{
}

void TMessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    const QScreen *on = mScreen ? mScreen.data() : screen();
    // The frame's size where the window system already tells it (the box
    // is placed by its frame's top-left corner), else the box's own.
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(), on->availableGeometry())
             .topLeft());
}

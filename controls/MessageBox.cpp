#include "MessageBox.h"

#include <QStyle>

#include <algorithm>

TMessageBox::TMessageBox(Icon icon, const QString &caption, const QString &text, QScreen *screen)
    : QMessageBox(icon, caption, text, QMessageBox::Ok), mScreen(screen)
{
}

TMessageBox::TMessageBox(Icon icon, const QString &caption, const QString &text, QWidget *dialog)
    : QMessageBox(icon, caption, text, QMessageBox::Ok, dialog), mScreen(dialog->screen()), mOver(dialog)
{
}

void TMessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    const QScreen *on = mScreen ? mScreen.data() : screen();
    const QRect available = on->availableGeometry();
    // The frame's size where the window system already tells it (the box
    // is placed by its frame's top-left corner), else the box's own.
    QRect placed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(),
                                       mOver ? mOver->frameGeometry() : available);
    // Over a dialog near the edge, the box moves in rather than off the
    // screen; a box larger than the screen shows its top left.
    placed.moveRight(std::min(placed.right(), available.right()));
    placed.moveBottom(std::min(placed.bottom(), available.bottom()));
    placed.moveLeft(std::max(placed.left(), available.left()));
    placed.moveTop(std::max(placed.top(), available.top()));
    move(placed.topLeft());
}

#include "Beside.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect BesideRect(const QRect &window, QSize size, const QRect &available)
{
    size = size.boundedTo(available.size());
    const int top = std::clamp(window.top(), available.top(), available.bottom() + 1 - size.height());
    const int roomRight = available.right() - window.right(), roomLeft = window.left() - available.left();
    int left;
    if (roomRight >= size.width())
        left = window.right() + 1;
    else if (roomLeft >= size.width())
        left = window.left() - size.width();
    else // at the area's edge on the side with more room, over as little of the window as can be
        left = roomRight >= roomLeft ? available.right() + 1 - size.width() : available.left();
    return {QPoint(left, top), size};
}

void PlaceBeside(QWidget *opening, const QWidget *window)
{
    if (opening->isVisible())
        return;
    // Before the window is shown its frame is not known: the window system
    // frames it as it frames the main window.
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QRect placed = BesideRect(outer, opening->size().grownBy(frame), window->screen()->availableGeometry());
    opening->resize(placed.size().shrunkBy(frame));
    opening->move(placed.topLeft()); // a window's position is its frame's
}

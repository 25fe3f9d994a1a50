// Where a window that opens beside the main window goes: the list of what
// is up, the tonight table.
#pragma once

#include <QRect>

class QWidget;

// Where a window of frame size `size` goes beside a window's frame
// `window`, within the `available` area of its screen: on whichever side
// has room, else over as little of the window as can be; cut to the area's
// size if larger.
QRect BesideRect(const QRect &window, QSize size, const QRect &available);
// Puts `opening`, about to be shown, beside `window` so (a window that
// cannot be resized keeps its size); one already shown stays where it is.
void PlaceBeside(QWidget *opening, const QWidget *window);

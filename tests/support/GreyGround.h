// The sky window drawn alone over a plain grey ground, where what it
// recolours (teal inside, black outline) stands out from what it leaves.
#pragma once

#include "Shape.h"

#include <QImage>

inline constexpr TColor kGreyGround = RGB(120, 120, 120);

inline QImage SkyWindowOverGrey(QSize ground, QRect box)
{
    TWinControl parent;
    parent.resize(ground);
    parent.SetColor(kGreyGround);
    auto *shape = new TShape;
    shape->SetBounds(box.x(), box.y(), box.width(), box.height());
    shape->SetParentControl(&parent);
    return parent.grab().toImage();
}

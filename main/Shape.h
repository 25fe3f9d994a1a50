// The sky window: an ellipse that recolours what lies under it as a night
// sky. Each pixel inside becomes aqua AND NOT the pixel, so white paper turns
// black and black ink aqua; the outline is black AND NOT anything, black.
#pragma once

#include "GraphicControl.h"

class TShape : public TGraphicControl
{
    Q_OBJECT

public:
    TShape() = default;

protected:
    void paintEvent(QPaintEvent *event) override;
};

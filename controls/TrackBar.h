// A horizontal slider whose keys move it as a classic desktop slider: Left and Up
// step toward the minimum, Right and Down toward the maximum, Page Up and
// Page Down by a page, Home and End to the ends; it reports every step and
// once more when a drag, a click or a key press ends.
#pragma once

#include <QSlider>

class TTrackBar : public QSlider
{
    Q_OBJECT

public:
    explicit TTrackBar(QWidget *parent = nullptr);

signals:
    // Every scroll notification, also one that leaves the position as it was.
    void Change();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static SliderAction ActionForKey(int key);
};

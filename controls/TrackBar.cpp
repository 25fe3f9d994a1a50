// Key mapping and end-of-scroll notifications of the slider.
#include "TrackBar.h"

#include <QKeyEvent>
#include <QMouseEvent>

TTrackBar::TTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    // Every change of value, from keys, mouse or code, arrives here; the signal's value argument
    // is dropped.
    connect(this, &QAbstractSlider::valueChanged, this, &TTrackBar::Change);
}

QAbstractSlider::SliderAction TTrackBar::ActionForKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return SliderSingleStepAdd;
    case Qt::Key_PageUp:
        return SliderPageStepSub;
    case Qt::Key_PageDown:
        return SliderPageStepAdd;
    case Qt::Key_Home:
        return SliderToMinimum;
    case Qt::Key_End:
        return SliderToMaximum;
    default:
        return SliderNoAction;
    }
}

void TTrackBar::keyPressEvent(QKeyEvent *event)
{
    const SliderAction action = ActionForKey(event->key());
    if (action == SliderNoAction) {
        QSlider::keyPressEvent(event);
        return;
    }
    // A step that moves the slider emits Change through valueChanged; at either end nothing moves,
    // so only the key's release reports.
    triggerAction(action);
    event->accept();
}

void TTrackBar::keyReleaseEvent(QKeyEvent *event)
{
    // A held key sends auto-repeat releases too; skipping them leaves one closing Change, at the
    // real release.
    if (ActionForKey(event->key()) == SliderNoAction || event->isAutoRepeat()) {
        QSlider::keyReleaseEvent(event);
        return;
    }
    event->accept();
    emit Change();
}

void TTrackBar::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class finishes the drag first, so listeners to Change read the final position.
    QSlider::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit Change();
}

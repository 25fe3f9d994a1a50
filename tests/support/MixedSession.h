// A long session's mixed path, one round at a time, on the real window: a
// typed place and a typed zone refused (their message boxes), the list's
// filter walked with the arrow keys, tooltips while hovering the chart and
// the list, night colours switched over open dialogs, the tonight view, the
// clock followed and the chart turned. For the memory test and the soak run.
#pragma once

#include "DateTimeDialog.h"
#include "PlaceDialog.h"
#include "quorvel1.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>
#include <random>

// Runs `act` on the modal window that is about to open, from within its own
// event loop.
inline void OnceModal(const std::function<void(QDialog *)> &act)
{
    QTimer::singleShot(0, [act] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            act(dialog);
    });
}

// The box a refusal opens, read and closed as Enter closes it.
inline void CloseNextBox()
{
    OnceModal([](QDialog *box) { box->done(0); });
}

inline void Hover(QWidget *widget, QPoint at)
{
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
}

// One round of the mixed path; `rng` chooses where the pointer rests and
// how far the chart turns.
inline void MixedRound(TForm1 &form, std::mt19937 &rng)
{
    // A place no gazetteer knows, refused; night colours switched over the
    // dialog; then cancelled.
    OnceModal([&form, &rng](QDialog *dialog) {
        auto *place = qobject_cast<TPlaceDialog *>(dialog);
        place->Filter->setText(QStringLiteral("Qxqzv%1").arg(rng() % 1000));
        CloseNextBox();
        place->accept();
        form.nightcolours1->trigger();
        dialog->reject();
    });
    form.place1->trigger();
    // A zone no database has, refused, and the same.
    OnceModal([&form, &rng](QDialog *dialog) {
        auto *moment = qobject_cast<TDateTimeDialog *>(dialog);
        moment->Zone->setEditText(QStringLiteral("Nowhere/Zone%1").arg(rng() % 1000));
        CloseNextBox();
        moment->accept();
        form.nightcolours1->trigger();
        dialog->reject();
    });
    form.dateandtime1->trigger();

    // The list's filter, walked with the arrow keys, a row's tooltip, and
    // night colours over the list.
    form.whatisup1->trigger();
    TSkyList *list = form.SkyList1;
    QTest::keyClicks(list->Filter, QStringLiteral("al"));
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up})
        QTest::keyClick(list->Filter, key);
    Hover(list->Table->viewport(), {20, 10 + int(rng() % 40)});
    form.nightcolours1->trigger();
    list->Filter->clear();
    form.nightcolours1->trigger();

    // Tooltips over the chart.
    for (int i = 0; i < 4; ++i)
        Hover(form.RotateImage1, {100 + int(rng() % 430), 60 + int(rng() % 420)});
    QToolTip::hideText();

    OnceModal([](QDialog *dialog) { dialog->reject(); });
    form.tonight1->trigger();
    list->close();

    // The clock followed and the chart turned.
    form.followtheclock1->setChecked(true);
    form.followtheclock1Click();
    form.ClockTimerTimer();
    form.TrackBar1->setValue(int(rng() % 360));
    form.Button1->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

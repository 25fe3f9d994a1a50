// The "tonight" view: for the place and the night of the moment shown,
// sunset and sunrise, the three twilights, and the Moon's and each planet's
// rising, culmination and setting, with which are up once it is dark, and
// the best deep-sky objects while it is dark. Times
// on the zone's clocks. Escape closes it.
#pragma once

#include "DayOfSky.h"
#include "DeepSkyNight.h"
#include "Places.h"

#include <QDialog>
#include <QTimeZone>

class QLabel;
class QTableWidget;

class TTonight : public QDialog
{
    Q_OBJECT

public:
    TTonight(const sky::Place &place, const QTimeZone &zone, const QDateTime &instant, QWidget *parent = nullptr);

    const TTonightTable &Table() const { return mTable; }

    QLabel *Heading;
    // Sunset, the twilights' ends and starts, sunrise: evening and morning.
    QTableWidget *SunTable;
    QLabel *Dark;
    // The Moon and the planets; each time with its day ("Fri 21:14").
    QTableWidget *BodyTable;
    // What the last column's "visible" means.
    QLabel *Visible;
    // The best deep-sky objects of the night, and the rule that chose them.
    QTableWidget *DeepSkyTable;
    QLabel *DeepSkyRule;
    const std::vector<TDeepSkyNight> &BestDeepSky() const { return mBestDeepSky; }

private:
    TTonightTable mTable;
    std::vector<TDeepSkyNight> mBestDeepSky;
};

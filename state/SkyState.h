// The sky the window shows, kept below the window: the place with its
// planisphere and chart lookup, the instant once one is set, the zone times
// are told in, and the rules that join a turn of the chart to the time it
// shows. The window draws; this says what.
#pragma once

#include "ChartLookup.h"
#include "Places.h"
#include "Planisphere.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

class TSkyState : public QObject
{
    Q_OBJECT

public:
    // At the default place, with no instant.
    explicit TSkyState(QObject *parent = nullptr);

    // The clock "now" and "follow the clock" read (UTC); tests set their own.
    std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTimeUtc(); };

    const sky::Place &Place() const { return mPlace; }
    const sky::Planisphere &Planisphere() const { return mPlanisphere; }
    // Made when first asked for (a tooltip): the start shows the chart without it.
    const sky::ChartLookup &Lookup() const;
    // Moves to `place`; the instant stays. Everything new is made before
    // anything changes, and if a receiver of PlaceChanged throws, the state
    // goes back to the previous place before the exception goes on; so
    // does SetInstant.
    void SetPlace(const sky::Place &place);

    // The instant shown, once one has been set (UTC).
    const std::optional<QDateTime> &Instant() const { return mInstant; }
    void SetInstant(const QDateTime &utc);
    // The instant as read in `zone`, which times are then told in until
    // another place is chosen.
    void SetInstant(const QDateTime &utc, const QTimeZone &zone);
    // The chart was turned by hand from one time angle to another: the
    // instant moves by the turn, the nearer way round, without InstantChanged.
    void FollowTurn(long double previousTimeAngle, long double timeAngle);

    // The zone times are read and told in: the one last chosen with an
    // instant, else the place's, else the system's.
    QTimeZone Zone() const;
    // The chart's own turn for a time angle (the Angle the button and slider
    // set), and back: the same in the north; in the south, where the chart
    // turns clockwise, the opposite.
    long double ChartTurn(long double timeAngle) const { return mPlanisphere.TurnOfTimeAngle(timeAngle); }
    // The time angle, unrounded, that shows the sky of an instant here.
    long double TimeAngleOf(const QDateTime &utc) const;
    // What the chart shows at a time angle, in words.
    QString ReadBack(long double timeAngle) const;
    // The place and moment chosen, for a glance ("Berlin · Sun 15 Feb 2026
    // 21:00 CET"); empty at the default place with no instant.
    QString Chosen() const;

signals:
    void PlaceChanged(const sky::Place &previous);
    void InstantChanged();

private:
    sky::Place mPlace;
    sky::Planisphere mPlanisphere;
    mutable std::unique_ptr<const sky::ChartLookup> mLookup; // none until asked for
    std::optional<QDateTime> mInstant;
    std::optional<QTimeZone> mZone;
};

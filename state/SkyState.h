// The sky the window shows, kept below the window: the place with its
// planisphere and chart lookup, the instant once one is set, the zone times
// are told in, the rules that join a turn of the chart to the time it
// shows, and the sky of the moment. The window draws; this says what.
#pragma once

#include "ChartLookup.h"
#include "MomentSky.h"
#include "Places.h"
#include "Planisphere.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QTimer>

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
    // The local sidereal time, in hours, that a time angle shows.
    double SiderealTimeOf(long double timeAngle) const { return sky::SiderealTimeAt(double(timeAngle)); }
    // The time angle, unrounded, that shows the sky of an instant here.
    long double TimeAngleOf(const QDateTime &utc) const;
    // What the chart shows at a time angle, in words; with an instant set,
    // how dark it is and the night's times too.
    QString ReadBack(long double timeAngle) const;
    // The place and moment chosen, for a glance ("Berlin · Sun 15 Feb 2026
    // 21:00 CET"); empty at the default place with no instant.
    QString Chosen() const;

    // The sky of the moment shown: none while no instant is set. Worked out
    // when first asked for after a change, so nothing is spent on it before
    // something is shown; kept while the moment stays near (RefreshOf).
    const TMomentSky *MomentSky() const;
    // A sky of the moment is waiting to be worked out again, after the
    // events queued now (the paint of a turn) have been handled.
    bool MomentSkyPending() const { return mMomentTimer->isActive(); }
    // How dark the sky is at the instant (0 day ... 4 night, as
    // TNight::DarknessAt); none with no instant set.
    std::optional<int> Darkness() const;
    // The sky of date at the instant, kept while it stays; none with no
    // instant set.
    const sky::SkyOfDate *SkyOfTheInstant() const;
    // Where a catalogue star stands at the time shown: its place of date
    // once an instant is set, else its mean place at the sidereal time of
    // `timeAngle`.
    sky::Horizontal StarAt(double rightAscension, double declination, long double timeAngle) const;

signals:
    void PlaceChanged(const sky::Place &previous);
    void InstantChanged();
    // The sky of the moment is other than it was. With PlaceChanged and
    // InstantChanged that goes without saying (their receivers read
    // MomentSky() afresh); this tells of the rest: a turn followed, and a
    // sky worked out again once a turn has been painted.
    void MomentSkyChanged();

private:
    // The place, zone or instant changed: what the sky of the moment needs.
    // Tells MomentSkyChanged when `announce`.
    void FollowMoment(bool announce);
    void MomentTimerTimer();

    sky::Place mPlace;
    sky::Planisphere mPlanisphere;
    mutable std::unique_ptr<const sky::ChartLookup> mLookup; // none until asked for
    std::optional<QDateTime> mInstant;
    std::optional<QTimeZone> mZone;
    // The sky last worked out, and whether it is to be worked out again on
    // first use.
    mutable std::unique_ptr<TMomentSky> mMoment;
    mutable bool mMomentDue = false;
    QTimer *mMomentTimer;
    mutable std::optional<sky::SkyOfDate> mSkyOfDate;
};

// The sky of a moment at a place: where the Sun, Moon and planets stand, the
// night that holds the moment, each body's rising, culmination and setting
// on the civil day, and all that in the words the tooltips and the list
// use. TSkyState keeps the one the window shows and says when to work it
// out again; the window only places and paints it.
#pragma once

#include "CivilTime.h"
#include "DayOfSky.h"
#include "Places.h"
#include "SolarSystem.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <array>
#include <memory>
#include <optional>
#include <vector>

struct TMomentSky {
    sky::Place place;
    QTimeZone zone;
    double julianDate;
    std::array<sky::BodyPlace, sky::kBodies.size()> bodies;
    TNight night;
    // "sunset 17:24, dusk 19:15, dawn 05:33, sunrise 07:26", for the
    // read-back.
    QString nightTimes;
    QDate day;
    TSpan daySpan;
    // Worked out when first asked for (EventsOf).
    mutable std::array<std::optional<sky::DayEvents>, sky::kBodies.size()> events;

    const sky::BodyPlace &Of(sky::Body body) const { return bodies[std::size_t(body)]; }
    // A body's rising, culmination and setting on the civil day.
    const sky::DayEvents &EventsOf(sky::Body body) const;

    // What a tooltip says of a body: its name (the Moon with its phase),
    // magnitude, where it stands, its day and, below the horizon, when it
    // rises next after `now`.
    QString DescribeBody(sky::Body body, const QDateTime &now) const;
    // The day of a fixed point of the sky (J2000: a star or a deep-sky
    // object): its rising, culmination and setting on the civil day.
    sky::DayEvents StarEventsOf(double rightAscension, double declination) const;
    // A star's day in words ("rises 18:42, highest 01:10 at 38°, sets
    // 07:35").
    QString StarDay(double rightAscension, double declination) const;
    // "rises next tomorrow 06:10"; empty when it does not rise within two
    // days.
    QString StarRisesNext(double rightAscension, double declination, const QDateTime &now) const;

    // The night by the hour ring, which shows local mean time: each stretch
    // of twilight and night from its start, in hours after the nearest
    // midnight, with its length in days.
    struct RingStretch {
        double startHours;
        double days;
        int darkness;
    };
    std::vector<RingStretch> RingStretches() const;
    // Sunset and sunrise, and dusk and dawn, in the same hours; only those
    // that happen.
    std::vector<double> SunEdgeHours() const;
    std::vector<double> NightEdgeHours() const;
};

// The sky of `utc` at `place`, told in `zone`. The night and the day's
// events of `known` are taken over while the moment stays in its night.
std::unique_ptr<TMomentSky> WorkOutMomentSky(const sky::Place &place, const QTimeZone &zone, const QDateTime &utc,
                                             const TMomentSky *known = nullptr);

// What the sky worked out for `known` needs when the moment moves to `utc`:
// nothing within two minutes (the Moon moves half a pixel in about ten);
// to be worked out again once the turn has been painted within an hour;
// at once beyond it, outside its night, or at another place or zone.
enum class TMomentRefresh { Keep, Later, Now };
TMomentRefresh RefreshOf(const TMomentSky *known, const sky::Place &place, const QTimeZone &zone, const QDateTime &utc);

// How dark the sky is ("day", "civil twilight" … "night").
QString DarknessName(int darkness);
// "alt 23°, az 141° SE", or when not up "below the horizon (alt −5°, az
// 290° WNW)".
QString PlaceInTheSky(const sky::Horizontal &at, bool up);

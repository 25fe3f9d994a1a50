// The sky of the moment over the chart: the Sun, Moon and planets where
// they stand among the stars, the night's twilight by the hour ring, the
// bodies' days in the tooltips, and the "tonight" view. Only once a moment
// is set; the plain chart shows none of it.
#include "quorvel1.h"

#include "ChartLookup.h"
#include "DeepSkyNight.h"
#include "Language.h"
#include "Tonight.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace {

// A moment this near the one worked out shows the same sky to a fraction of
// a pixel (the Moon moves half a pixel in about ten minutes); farther, it
// is worked out again after the turn is painted, and at once beyond an hour.
constexpr double kNear = 2.0 / 1440;
// Both limits are in days, the unit of Julian dates: kNear is two minutes and kFar one hour.
constexpr double kFar = 1.0 / 24;

// The number is formatted without its sign and a true minus sign (U+2212) is put before it only if
// some digit survives rounding. With no decimals, -0.3 rounds to 0 and gives "0", not a minus and
// a zero; with two decimals, -1.46 keeps its minus.
QString Signed(double value, int decimals)
{
    const QString text = TextLocale().toString(std::fabs(value), 'f', decimals);
    return (value < 0 && std::round(std::fabs(value) * std::pow(10, decimals)) != 0 ? QStringLiteral("\u2212")
                                                                                    : QString()) +
           text;
}

} // namespace

// Goes through three coordinate systems: the chart picture, the picture scaled by mPixelRatio as
// RotateImage1 shows it now, and ClientArea. The result holds only for the chart's present turn,
// so marks placed with it must be placed again when the chart turns.
QPointF TForm1::ClientPointOfSky(double rightAscension, double declination) const
{
    const sky::Point picture = SkyState1->Planisphere().Project(rightAscension, declination);
    const TPlanePoint shown = RotateImage1->ShownAt({picture.x * mPixelRatio, picture.y * mPixelRatio});
    return RotateImage1->mapTo(ClientArea, QPointF(shown.x, shown.y));
}

void TForm1::UpdateMomentSky()
{
    const std::optional<QDateTime> &instant = SkyState1->Instant();
    // Dropping the sky here leaves BodyLayer1 as it was; the layer is hidden when ShowBodies next
    // runs and finds mMomentSky null.
    if (!instant) {
        mMomentSky.reset();
        BodyTimer->stop();
        return;
    }
    const double julianDate = JulianDateOf(*instant);
    const sky::Place &place = SkyState1->Place();
    const bool samePlace = mMomentSky && mMomentSky->place.latitude == place.latitude &&
                           mMomentSky->place.longitude == place.longitude && mMomentSky->place.zone == place.zone;
    const double away = mMomentSky ? std::fabs(julianDate - mMomentSky->julianDate) : kFar + 1;
    // The order of the tests matters: with no sky worked out yet samePlace is false, so the
    // night's span is not read through a null pointer. A moment outside that span is worked out at
    // once however near it is, because the night itself changes.
    if (!samePlace || away > kFar || julianDate < mMomentSky->night.span.start ||
        julianDate >= mMomentSky->night.span.end)
        ComputeMomentSky();
    else if (away > kNear && !BodyTimer->isActive())
        BodyTimer->start();
}

// Builds the new sky in a separate object while the old one is still there to lend its night and
// events, then swaps it in and redraws. Whatever was waiting on BodyTimer is covered by this run,
// so the timer is stopped first.
void TForm1::ComputeMomentSky()
{
    BodyTimer->stop();
    const std::optional<QDateTime> &instant = SkyState1->Instant();
    if (!instant) {
        mMomentSky.reset();
        return;
    }
    const sky::Place &place = SkyState1->Place();
    const sky::Site site = SiteOf(place);
    const QTimeZone zone = SkyState1->Zone();
    const double julianDate = JulianDateOf(*instant);
    auto moment = std::make_unique<TMomentSky>();
    moment->place = place;
    moment->julianDate = julianDate;
    const sky::SkyOfDate sky(julianDate, site);
    // Slot i is filled from kBodies[i], while the other methods read the slot std::size_t(body).
    // The order of kBodies must therefore match the values of sky::Body.
    for (std::size_t i = 0; i < sky::kBodies.size(); ++i)
        moment->bodies[i] = sky.Of(sky::kBodies[i]);
    moment->day = CivilDate(*instant, zone);
    // The night and the day's events stay while the moment stays in them.
    const bool sameNight = mMomentSky && mMomentSky->place.latitude == place.latitude &&
                           mMomentSky->place.longitude == place.longitude && mMomentSky->place.zone == place.zone &&
                           julianDate >= mMomentSky->night.span.start && julianDate < mMomentSky->night.span.end;
    // The span is half open: its start belongs to this night, its end to the next. This matches
    // the test in UpdateMomentSky, so a moment exactly at the end gets a new night.
    moment->night = sameNight ? mMomentSky->night : NightOf(*instant, zone, site);
    if (sameNight) {
        moment->nightTimes = mMomentSky->nightTimes;
    } else {
        // An event may be missing, as sunset is where the Sun stays up all day; it is then left
        // out of the line. The texts are only marked for translation in the table and are
        // translated in the loop, under the same "DayOfSky" context.
        QStringList times;
        const std::pair<const char *, std::optional<double>> events[] = {
            {QT_TRANSLATE_NOOP("DayOfSky", "sunset %1"), moment->night.Sunset()},
            {QT_TRANSLATE_NOOP("DayOfSky", "dusk %1"), moment->night.Dusk()},
            {QT_TRANSLATE_NOOP("DayOfSky", "dawn %1"), moment->night.Dawn()},
            {QT_TRANSLATE_NOOP("DayOfSky", "sunrise %1"), moment->night.Sunrise()}};
        for (const auto &[name, when] : events)
            if (when)
                times << QCoreApplication::translate("DayOfSky", name).arg(ClockTime(*when, zone));
        moment->nightTimes = times.join(QCoreApplication::translate("DayOfSky", ", "));
    }
    moment->daySpan = CivilDay(moment->day, zone);
    // The events belong to a civil day, not to a night. Going from 23:30 to 00:30 may stay in one
    // night yet change the date, and then the events start empty and EventsOf works them out again
    // when asked.
    if (sameNight && mMomentSky->day == moment->day)
        moment->events = mMomentSky->events;
    // This frees the old sky, so it must come after the last use of it above, and a reference got
    // from EventsOf before this point is no longer valid.
    mMomentSky = std::move(moment);
    ShowBodies();
}

// Works out a body's events on first request and keeps them in mMomentSky, which a const method
// may do because the sky is reached through a pointer. Needs mMomentSky set; the reference lasts
// until the sky is replaced.
const sky::DayEvents &TForm1::EventsOf(sky::Body body) const
{
    const auto i = std::size_t(body);
    std::optional<sky::DayEvents> &events = mMomentSky->events[i];
    if (!events)
        events = sky::BodyEvents(body, SiteOf(mMomentSky->place), mMomentSky->daySpan.start, mMomentSky->daySpan.end);
    return *events;
}

// Needs mMomentSky set. Unlike EventsOf it keeps nothing, so each call works the day out again.
sky::DayEvents TForm1::StarDay(sky::SkyPosition position) const
{
    return sky::StarEvents(position.rightAscension, position.declination, SiteOf(mMomentSky->place),
                           mMomentSky->daySpan.start, mMomentSky->daySpan.end);
}

void TForm1::ShowBodies()
{
    // The sky window's tone follows the Sun's altitude at the moment shown.
    const std::optional<QDateTime> instant = SkyState1->Instant();
    // Darkness is taken at the instant the chart shows, not at mMomentSky->julianDate, so the tone
    // keeps up even while the bodies' places lag behind by up to an hour.
    const std::optional<int> darkness =
        mMomentSky && instant ? std::optional(mMomentSky->night.DarknessAt(JulianDateOf(*instant))) : std::nullopt;
    Shape1->SetDarkness(darkness);
    if (!mMomentSky) {
        BodyLayer1->hide();
        BodyLayer1->SetBodies({});
        BodyLayer1->SetDayStars({});
        BodyLayer1->SetTwilight({}, {}, {});
        return;
    }
    // From here on everything is placed in client coordinates for the chart's present turn, and
    // each list is handed over even when empty, so that marks from an earlier call go away.
    const sky::Planisphere &planisphere = SkyState1->Planisphere();
    // Which way is up in the sky at a point of the chart: the screen's
    // direction of north and east there, for the Moon's lit limb.
    const auto screenAngle = [this](double ra, double dec, double positionAngle) {
        // A small step north and an equal one east are projected, and the differences give both
        // directions on the screen. Right ascension is in hours and its circles shrink with
        // declination: at 60 degrees the step is 0.05 / 15 / 0.5 = 0.0067 hours, or 0.1 degree of
        // right ascension, which spans 0.05 degree of sky.
        const double step = 0.05; // degrees
        const QPointF centre = ClientPointOfSky(ra, dec);
        const QPointF north = ClientPointOfSky(ra, dec + step) - centre;
        const QPointF east = ClientPointOfSky(ra + step / 15 / std::cos(dec * M_PI / 180), dec) - centre;
        const double radians = positionAngle * M_PI / 180;
        // Position angles run from north through east, so 0 gives the north vector and 90 the east
        // one.
        const QPointF towards = north * std::cos(radians) + east * std::sin(radians);
        // Screen y grows downward, hence the minus: the angle is 0 straight up and grows
        // clockwise, so a direction to the right gives 90.
        return std::atan2(towards.x(), -towards.y()) * 180 / M_PI;
    };
    std::vector<TBodyMark> marks;
    for (const sky::Body body : {sky::Body::Saturn, sky::Body::Jupiter, sky::Body::Mars, sky::Body::Mercury,
                                 sky::Body::Venus, sky::Body::Moon, sky::Body::Sun}) {
        const sky::BodyPlace &place = mMomentSky->bodies[std::size_t(body)];
        const sky::Point picture = planisphere.Project(place.chart.rightAscension, place.chart.declination);
        // Only on the star field, where the chart shows the stars it is among,
        // and only what the sky's brightness leaves to be seen.
        if (std::hypot(picture.x - sky::kPivot.x, picture.y - sky::kPivot.y) > sky::kStarFieldRadius ||
            (darkness && !ShowsAtDarkness(body, place.magnitude, *darkness)))
            continue;
        TBodyMark mark{body, ClientPointOfSky(place.chart.rightAscension, place.chart.declination)};
        if (body == sky::Body::Moon) {
            mark.illuminated = place.illuminated;
            mark.brightLimb = screenAngle(place.chart.rightAscension, place.chart.declination, place.brightLimb);
        }
        marks.push_back(mark);
    }
    BodyLayer1->SetBodies(std::move(marks));
    // By day the veil hides the chart's stars; the brightest show faintly over it.
    std::vector<QPointF> dayStars;
    // SkyOfTheInstant is asked only when some star could show at this darkness; if it gives null,
    // the list stays empty.
    if (const sky::SkyOfDate *ofDate = darkness && AnyStarsOverTheVeil(*darkness) ? SkyOfTheInstant() : nullptr)
        for (const sky::Star *star : StarsOverTheVeil(sky::BuiltInCatalogue(), *ofDate, *darkness))
            dayStars.push_back(ClientPointOfSky(star->rightAscension, star->declination));
    BodyLayer1->SetDayStars(std::move(dayStars));

    // The night by the hour ring, which shows local mean time: T hours after
    // midnight stands 15 T degrees from the bottom, toward 6AM on the right
    // in the north, on the left in the south.
    const double longitude = mMomentSky->place.longitude;
    const double sense = planisphere.South() ? 1 : -1;
    // Angles run clockwise from the top, with midnight at 180. Six in the morning gives 180 - 90 =
    // 90, the right side, in the north, and 180 + 90 = 270, the left side, in the south.
    const auto angleOf = [&](double julianDate) { return 180 + sense * 15 * LocalMeanHours(julianDate, longitude); };
    std::vector<TTwilightArc> arcs;
    // Each arc's sweep comes from the stretch's length in days, not from the difference of two
    // angles, so it cannot jump where the clock hours wrap. Two hours are 1/12 day and give 30
    // degrees, negative in the north.
    for (const TNight::Stretch &stretch : mMomentSky->night.Stretches())
        arcs.push_back(
            {angleOf(stretch.span.start), sense * 15 * 24 * (stretch.span.end - stretch.span.start), stretch.darkness});
    std::vector<TTimeMark> times;
    for (const std::optional<double> &edge : {mMomentSky->night.Sunset(), mMomentSky->night.Sunrise()})
        if (edge)
            times.push_back({angleOf(*edge), TTimeMark::SunEdge});
    for (const std::optional<double> &edge : {mMomentSky->night.Dusk(), mMomentSky->night.Dawn()})
        if (edge)
            times.push_back({angleOf(*edge), TTimeMark::NightEdge});
    BodyLayer1->SetTwilight(QPointF(sky::kPivotInClient.x, sky::kPivotInClient.y), std::move(arcs), std::move(times));
    BodyLayer1->show();
}

// Gives one fact to a line; DescribeRow turns the line breaks into semicolons. Needs mMomentSky
// and an instant, since the next rising is worded relative to the instant.
QString TForm1::DescribeBody(sky::Body body) const
{
    const sky::BodyPlace &place = mMomentSky->bodies[std::size_t(body)];
    QString name = BodyText(body);
    if (body == sky::Body::Moon)
        name = tr("%1, %2").arg(name, MoonPhase(place.illuminated, place.brightLimb));
    const sky::Horizontal &at = place.at;
    // The remainder is taken after rounding, so an azimuth of 359.7 rounds to 360 and reads 0.
    const QString where = tr("alt %1\u00b0, az %2\u00b0 %3")
                              .arg(Signed(std::round(at.altitude), 0))
                              .arg(std::lround(at.azimuth) % 360)
                              .arg(CompassText(at.azimuth));
    QStringList said{name, tr("magnitude %1").arg(Signed(place.magnitude, 2)),
                     at.altitude < 0 ? tr("below the horizon (%1)").arg(where) : where,
                     EventsLine(EventsOf(body), SkyState1->Zone())};
    if (at.altitude < 0) {
        const sky::Site site = SiteOf(mMomentSky->place);
        // The search starts at the moment the sky was worked out for and is handed a function
        // giving the body's events over any span it asks for. It may find no rising, and then the
        // line is left out.
        const std::optional<double> next = NextRising(
            [&](double start, double end) { return sky::BodyEvents(body, site, start, end); }, mMomentSky->julianDate);
        if (next)
            said << tr("rises next %1").arg(WhenNext(*next, *SkyState1->Instant(), SkyState1->Zone()));
    }
    return said.join('\n');
}

// At most one of body, point and star is kept as marked, so the other two are cleared. The body is
// remembered even when the ring is hidden, so Remark can show the ring once the body is on the
// star field again.
void TForm1::MarkBody(std::optional<sky::Body> body)
{
    mMarkedBody = body;
    mMarked = nullptr;
    mMarkedPoint.reset();
    bool shown = body && mMomentSky;
    if (shown) {
        // Rung only on the star field, where the chart shows it.
        const sky::BodyPlace &place = mMomentSky->bodies[std::size_t(*body)];
        const sky::Point picture =
            SkyState1->Planisphere().Project(place.chart.rightAscension, place.chart.declination);
        shown = std::hypot(picture.x - sky::kPivot.x, picture.y - sky::kPivot.y) <= sky::kStarFieldRadius;
        if (shown)
            StarRing1->SetCentre(ClientPointOfSky(place.chart.rightAscension, place.chart.declination));
    }
    StarRing1->setVisible(shown);
}

void TForm1::tonight1Click()
{
    // With no moment set, the window opens for the time of the chart's clock instead.
    const QDateTime instant = SkyState1->Instant().value_or(SkyState1->Clock());
    TTonight tonight(SkyState1->Place(), SkyState1->Zone(), instant, this);
    tonight.exec();
}

std::vector<TSkyListModel::Row> TForm1::BodyRows() const
{
    std::vector<TSkyListModel::Row> rows;
    if (!mMomentSky)
        return rows;
    for (const sky::Body body : sky::kBodies) {
        const sky::BodyPlace &place = mMomentSky->bodies[std::size_t(body)];
        const QString name = BodyText(body);
        const QString kind = body == sky::Body::Sun ? tr("star") : body == sky::Body::Moon ? tr("moon") : tr("planet");
        // Found by its name in the language and in English.
        const QString search = name + ' ' + QString::fromUtf8(sky::BodyName(body)) + ' ' + kind;
        // The star is null and the body is set, which is how MarkRow and DescribeRow tell these
        // rows from a star's. Bodies below the horizon are included too, with `up` false.
        rows.push_back(
            {nullptr, name, search, place.magnitude, place.at.altitude, place.at.azimuth, body, place.at.altitude > 0});
    }
    return rows;
}

// Bodies and deep-sky objects have their own descriptions; stars and constellations share the text
// below. Without a moment only the place is given, as there is no day to work out events for.
QString TForm1::DescribeRow(const TSkyListModel::Row &row) const
{
    if (row.body && mMomentSky)
        return DescribeBody(*row.body).replace('\n', QStringLiteral("; "));
    if (row.deepSky)
        return DescribeDeepSky(*row.deepSky, {row.altitude, row.azimuth},
                               mMomentSky
                                   ? std::optional(StarDay({row.deepSky->rightAscension, row.deepSky->declination}))
                                   : std::nullopt,
                               SkyState1->Zone())
            .replace('\n', QStringLiteral("; "));
    const QString where = tr("alt %1\u00b0, az %2\u00b0 %3")
                              .arg(Signed(std::round(row.altitude), 0))
                              .arg(std::lround(row.azimuth) % 360)
                              .arg(CompassText(row.azimuth));
    QString said = tr("%1; %2").arg(row.name, row.up ? where : tr("below the horizon (%1)").arg(where));
    // Constellation rows end here, having no star whose risings could be worked out.
    if (!row.star || !mMomentSky)
        return said;
    const sky::Star &star = *row.star;
    const sky::Site site = SiteOf(mMomentSky->place);
    const QTimeZone zone = SkyState1->Zone();
    said = tr("%1; %2").arg(said, EventsLine(sky::StarEvents(star.rightAscension, star.declination, site,
                                                             mMomentSky->daySpan.start, mMomentSky->daySpan.end),
                                             zone));
    if (!row.up) {
        const std::optional<double> next = NextRising(
            [&](double start, double end) {
                return sky::StarEvents(star.rightAscension, star.declination, site, start, end);
            },
            mMomentSky->julianDate);
        if (next)
            said = tr("%1; %2").arg(said, tr("rises next %1").arg(WhenNext(*next, *SkyState1->Instant(), zone)));
    }
    return said;
}

// Works as MarkBody does, for a fixed place in the sky: a deep-sky object or a constellation's
// label. No point, or one off the star field, hides the ring.
void TForm1::MarkPoint(std::optional<sky::SkyPosition> point)
{
    mMarkedPoint = point;
    mMarked = nullptr;
    mMarkedBody.reset();
    bool shown = point.has_value();
    if (shown) {
        const sky::Point picture = SkyState1->Planisphere().Project(point->rightAscension, point->declination);
        shown = std::hypot(picture.x - sky::kPivot.x, picture.y - sky::kPivot.y) <= sky::kStarFieldRadius;
        if (shown)
            StarRing1->SetCentre(ClientPointOfSky(point->rightAscension, point->declination));
    }
    StarRing1->setVisible(shown);
}

// The star comes last because the other kinds of row have a null star and would be taken for no
// selection. A null row ends there as well, as MarkStar with null.
void TForm1::MarkRow(const TSkyListModel::Row *row)
{
    if (row && row->body)
        MarkBody(row->body);
    else if (row && row->deepSky)
        MarkPoint(sky::SkyPosition{row->deepSky->rightAscension, row->deepSky->declination});
    else if (row && row->constellation)
        MarkPoint(sky::SkyPosition{row->constellation->label.rightAscension, row->constellation->label.declination});
    else
        MarkStar(row ? row->star : nullptr);
}

// The ring's centre is a client position, so it goes stale when the chart turns or the bodies
// move. Marking the remembered thing again projects it afresh and decides anew whether the ring
// shows.
void TForm1::Remark()
{
    if (mMarkedBody)
        MarkBody(mMarkedBody);
    else if (mMarkedPoint)
        MarkPoint(mMarkedPoint);
    else
        MarkStar(mMarked);
}

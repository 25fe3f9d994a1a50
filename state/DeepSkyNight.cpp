/*
 * Puts catalogue objects into translated words for lists, search and tooltips, and picks a night's
 * best from the tonight table. BestDeepSky takes the dark span from DeepSkyDark, finds each
 * object's greatest altitude within it by sidereal time, scores that by magnitude and air mass,
 * then sorts and trims. The texts read the installed language at each call, so strings built
 * before a change of language have to be built again.
 */
#include "DeepSkyNight.h"

#include "Angles.h"
#include "Language.h"
#include "Observer.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Sidereal time runs this much faster than the clock.
constexpr double kSiderealRate = sky::kDaySeconds / sky::kSiderealDaySeconds;
// The faintest magnitude for the eye and for binoculars under a dark sky.
// An object's light is spread over its size: these are the objects' own
// limits, not the planets' of the tonight table (DayOfSky.h).
constexpr double kDeepSkyEyeLimit = 5;
constexpr double kDeepSkyBinocularLimit = 8;

// The installed language as the list of names keys it.
std::string NameLanguage()
{
    const QString language = InstalledLanguage();
    // The names are keyed by plain "zh", while the installed code is "zh_CN"; other codes pass
    // unchanged.
    return language.startsWith(QLatin1String("zh")) ? "zh" : language.toStdString();
}

QString Arcminutes(double value)
{
    // Four significant digits without padding: 190 gives "190′" and 2.5 gives "2.5′", with the
    // locale's decimal sign.
    return TextLocale().toString(value, 'g', 4) + QStringLiteral("\u2032");
}

QString Signed(double value)
{
    // Rounding comes before the sign is chosen, so −0.4 reads "0" and not "−0".
    const long rounded = std::lround(value);
    return (rounded < 0 ? QStringLiteral("\u2212") : QString()) + QString::number(std::labs(rounded));
}

} // namespace

QString DeepSkyText(const sky::DeepSkyObject &object)
{
    if (const char *name = sky::DeepSkyNameIn(object, NameLanguage()))
        return QString::fromUtf8(name);
    return QString::fromStdString(sky::DeepSkyTitle(object));
}

QString DeepSkyRowName(const sky::DeepSkyObject &object)
{
    const QString name = DeepSkyText(object), label = QString::fromUtf8(object.label);
    // An object without a common name is called by its label, which would otherwise read "M33
    // (M33)".
    return name == label ? label : QStringLiteral("%1 (%2)").arg(name, label);
}

QString DeepSkyTypeText(sky::DeepSkyType type)
{
    // Indexed by the enum's value, so the order must be that of sky::DeepSkyType; the assertion
    // below checks it in debug builds. The macro only marks the strings for translation, and the
    // lookup happens at each call.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("DeepSky", "open cluster"), QT_TRANSLATE_NOOP("DeepSky", "globular cluster"),
        QT_TRANSLATE_NOOP("DeepSky", "nebula"),       QT_TRANSLATE_NOOP("DeepSky", "planetary nebula"),
        QT_TRANSLATE_NOOP("DeepSky", "galaxy"),       QT_TRANSLATE_NOOP("DeepSky", "star group")};
    Q_ASSERT(sky::DeepSkyTypeName(type) == std::string_view(names[std::size_t(type)]));
    return QCoreApplication::translate("DeepSky", names[std::size_t(type)]);
}

QString DeepSkySizeText(const sky::DeepSkyObject &object)
{
    // A long axis of 0 means the data gives no size.
    if (object.major == 0)
        return {};
    if (object.minor == object.major)
        return Arcminutes(object.major);
    //: An object's size, its long axis by its short one, in arcminutes: "190′ × 60′".
    return QCoreApplication::translate("DeepSky", "%1 \u00d7 %2")
        .arg(Arcminutes(object.major), Arcminutes(object.minor));
}

QString DeepSkySearchText(const sky::DeepSkyObject &object)
{
    // The English name and kind stay in beside the translated ones, so "galaxy" still finds an
    // object while another language is installed.
    return QStringList{DeepSkyText(object), QString::fromUtf8(object.name), QString::fromUtf8(object.designations),
                       DeepSkyTypeText(object.type), QString::fromUtf8(sky::DeepSkyTypeName(object.type))}
        .join(' ');
}

QString DescribeDeepSky(const sky::DeepSkyObject &object, const sky::Horizontal &at,
                        const std::optional<sky::DayEvents> &day, const QTimeZone &zone)
{
    QStringList said{DeepSkyText(object), QString::fromUtf8(object.designations)};
    QStringList kind{DeepSkyTypeText(object.type)};
    // NaN marks an object without a magnitude; the tooltip then leaves that part out.
    if (!std::isnan(object.magnitude))
        kind << QCoreApplication::translate("TForm1", "magnitude %1")
                    .arg(TextLocale().toString(object.magnitude, 'f', 1));
    if (const QString size = DeepSkySizeText(object); !size.isEmpty())
        kind << size;
    said << kind.join(QCoreApplication::translate("DayOfSky", ", "));
    // The remainder keeps azimuth below 360 after rounding: 359.6 rounds to 360 and reads 0.
    const QString where = QCoreApplication::translate("TForm1", "alt %1\u00b0, az %2\u00b0 %3")
                              .arg(Signed(at.altitude))
                              .arg(std::lround(at.azimuth) % 360)
                              .arg(CompassText(at.azimuth));
    // The test uses the unrounded altitude, so −0.3 is below the horizon though its figure reads
    // 0.
    said << (at.altitude < 0 ? QCoreApplication::translate("TForm1", "below the horizon (%1)").arg(where) : where);
    if (day)
        said << EventsLine(*day, zone);
    return said.join('\n');
}

TAid AidFor(double magnitude)
{
    // Both limits are inclusive: 5.0 is still for the eye, 8.0 for binoculars. NaN fails both
    // comparisons and comes out as Telescope.
    return magnitude <= kDeepSkyEyeLimit         ? TAid::Eye
           : magnitude <= kDeepSkyBinocularLimit ? TAid::Binoculars
                                                 : TAid::Telescope;
}

QString AidText(TAid aid)
{
    switch (aid) {
    case TAid::Eye:
        return QCoreApplication::translate("DeepSky", "the eye");
    case TAid::Binoculars:
        return QCoreApplication::translate("DeepSky", "binoculars");
    case TAid::Telescope:
        break;
    }
    return QCoreApplication::translate("DeepSky", "a telescope");
}

std::optional<TSpan> DeepSkyDark(const TTonightTable &table)
{
    const TSpan span = table.night.span;
    const sky::DayEvents &astronomical = table.night.crossings[TNight::Astronomical];
    std::optional<TSpan> dark;
    // With the Sun below −18° from noon to noon, the whole span is dark. With only one crossing,
    // the span's own start or end stands in for the other.
    if (astronomical.neverUp)
        dark = span;
    else if (astronomical.set || astronomical.rise)
        dark = TSpan{astronomical.set.value_or(span.start), astronomical.rise.value_or(span.end)};
    // An empty or reversed span counts as no astronomical night and falls back to the table's −12°
    // dark, which may itself be nothing.
    if (dark && dark->end <= dark->start)
        dark.reset();
    return dark ? dark : table.dark;
}

std::vector<TDeepSkyNight> BestDeepSky(const TTonightTable &table, const sky::Site &site, std::size_t count)
{
    const std::optional<TSpan> dark = DeepSkyDark(table);
    if (!dark)
        return {};
    // Places of date at the start of the dark; over a night they move by
    // well under a minute of arc.
    const sky::SkyOfDate start(dark->start, site);
    const double lstAtStart = start.LocalSiderealTime();
    // Sidereal hours, to compare with right ascensions: 8 clock hours make about 8.02.
    const double hours = (dark->end - dark->start) * 24 * kSiderealRate;
    std::vector<TDeepSkyNight> best;
    for (const sky::DeepSkyObject &object : sky::DeepSkyObjects()) {
        // Besides having nothing to rank by, a NaN score would break the ordering the sort relies
        // on.
        if (std::isnan(object.magnitude))
            continue;
        const sky::Equatorial of = start.StarOfDate(object.rightAscension, object.declination);
        // Highest on the meridian if it crosses it in the dark, else at the
        // end of the dark nearer to it.
        const double toMeridian = std::fmod(of.rightAscension - lstAtStart + 48, 24);
        // toMeridian is the sidereal time until the next upper transit, from 0 up to 24 hours.
        // Adding 48 keeps the dividend positive: right ascension 2 h at sidereal time 22 h gives
        // 28, hence 4 h.
        double highest, after;
        if (toMeridian <= hours) {
            // Altitude on the meridian, on either side of the zenith: latitude 50° and declination
            // 20° give 60°.
            highest = 90 - std::fabs(site.latitude - of.declination);
            after = toMeridian;
        } else {
            const double first =
                sky::HorizontalPosition(of.rightAscension, of.declination, lstAtStart, site.latitude).altitude;
            const double last =
                sky::HorizontalPosition(of.rightAscension, of.declination, lstAtStart + hours, site.latitude).altitude;
            // Without an upper transit in the dark, the altitude falls, rises, or dips through the
            // lower transit, so its maximum lies at one end. A tie goes to the start.
            highest = std::max(first, last);
            after = first >= last ? 0 : hours;
        }
        // This also bounds the air mass: at 20° it is about 2.9, and the sine stays well away from
        // zero.
        if (highest < kDeepSkyLowest)
            continue;
        const double airMass = 1 / std::sin(highest * M_PI / 180);
        // The sidereal hours go back to clock days for the Julian date. The score includes the
        // dimming, but the aid goes by the magnitude alone: magnitude 6 at 30° has air mass 2 and
        // scores 7, yet is marked by its 6. The entry points at the catalogue's object and does
        // not copy it.
        best.push_back({&object, highest, dark->start + after / 24 / kSiderealRate, airMass,
                        object.magnitude + airMass - 1, AidFor(object.magnitude)});
    }
    // Stable, so equal scores keep the catalogue's order from one call to the next.
    std::stable_sort(best.begin(), best.end(),
                     [](const TDeepSkyNight &a, const TDeepSkyNight &b) { return a.score < b.score; });
    if (best.size() > count)
        best.resize(count);
    return best;
}

QString BestDeepSkyRule()
{
    // The altitude and magnitude limits are filled in from the constants as whole numbers; the
    // −18° and −12° are part of the translated sentence.
    return QCoreApplication::translate(
               "DeepSky", "Deep-sky objects at least %1° high while it is dark (the Sun below −18°, or −12° where it "
                          "gets no darker), by magnitude plus one for each air mass above the first at their "
                          "highest: the eye to magnitude %2, binoculars to %3, a telescope beyond.")
        .arg(int(kDeepSkyLowest))
        .arg(int(kDeepSkyEyeLimit))
        .arg(int(kDeepSkyBinocularLimit));
}

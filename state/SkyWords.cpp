/*
 * Turns catalogue entries and chart findings into text for the user. Each name is looked up in the
 * installed language first, and an empty answer means falling back to the catalogue's own name.
 * FindingText and StarSearchText build on ConstellationText, while the helpers at the top write
 * numbers the way the language does.
 */
#include "SkyWords.h"

#include "DayOfSky.h"
#include "Language.h"
#include "SkyNames.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString Text(std::string_view text)
{
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The value with `decimals` places in the language's digits, with a true
// minus sign and none on what rounds to zero.
QString Number(double value, int decimals)
{
    // The digits come from the absolute value and the sign is decided apart, by rounding at the
    // same place: with two decimals -1.46 gets its minus, while -0.004 gives 0.4, rounds to 0 and
    // reads 0.00.
    const QString digits = TextLocale().toString(std::fabs(value), 'f', decimals);
    return (value < 0 && std::round(std::fabs(value) * std::pow(10, decimals)) != 0 ? QStringLiteral("\u2212")
                                                                                    : QString()) +
           digits;
}

QString Degrees(double value)
{
    return Number(value, 0) + QChar(0x00b0);
}

} // namespace

QString ConstellationText(const sky::Constellation &constellation)
{
    const QString latin = QString::fromStdString(constellation.name);
    const QString own = Text(sky::ConstellationNameIn(InstalledLanguage().toStdString(), constellation.id));
    if (own.isEmpty() || own == latin)
        return latin;
    //: A constellation's name in the language, its Latin name beside: "Großer Bär (Ursa Major)".
    return QCoreApplication::translate("SkyWords", "%1 (%2)").arg(own, latin);
}

QString StarText(const sky::Catalogue &catalogue, const sky::Star &star)
{
    const QString own = Text(sky::StarNameIn(InstalledLanguage().toStdString(), star.hip));
    return own.isEmpty() ? QString::fromStdString(sky::StarName(catalogue, star)) : own;
}

QString StarSearchText(const sky::Catalogue &catalogue, const sky::Star &star)
{
    // A constellation that the catalogue does not hold gives null; the star's own constellation
    // field is then searched as it stands.
    const sky::Constellation *constellation = sky::FindConstellation(catalogue, star.constellation);
    return StarText(catalogue, star) + ' ' + QString::fromStdString(sky::StarName(catalogue, star)) + ' ' +
           QString::fromStdString(sky::StarDesignation(catalogue, star)) + ' ' +
           (constellation ? ConstellationText(*constellation) : QString::fromStdString(star.constellation));
}

// The azimuth is rounded before it is wrapped, so 359.7 becomes 360 and reads 0°, not 360°; the
// compass point is taken from the unrounded value.
QString FindingText(const sky::Catalogue &catalogue, const sky::ChartFinding &finding, const sky::Horizontal &at)
{
    const QString constellation = finding.constellation ? ConstellationText(*finding.constellation) : QString();
    QString text;
    if (finding.star) {
        const sky::Star &star = *finding.star;
        const QString designation = QString::fromStdString(sky::StarDesignation(catalogue, star));
        const QString own = Text(sky::StarNameIn(InstalledLanguage().toStdString(), star.hip));
        // The bare name field, not StarText, whose fallback can itself be the designation and
        // would then be said twice.
        const QString name = own.isEmpty() ? QString::fromStdString(star.name) : own;
        text = name.isEmpty() ? designation : designation.isEmpty() ? name : name + QStringLiteral(", ") + designation;
        // With neither name nor designation, the star's HIP number stands in, so the first line is
        // not left empty.
        if (text.isEmpty())
            text = QStringLiteral("HIP %1").arg(star.hip);
        // A designation such as "α Orionis" already tells the constellation, so it is added only
        // where there is none.
        if (designation.isEmpty() && !constellation.isEmpty())
            //: A star that has no designation, in its constellation: "HIP 4242 in Orion".
            text = QCoreApplication::translate("SkyWords", "%1 in %2").arg(text, constellation);
        text += '\n' + QCoreApplication::translate("SkyWords", "magnitude %1").arg(Number(star.magnitude, 2));
    } else {
        text = QCoreApplication::translate("SkyWords", "%1 (constellation)").arg(constellation);
    }
    //: Where a star stands: its altitude, its azimuth and the compass point of it.
    const QString where =
        QCoreApplication::translate("SkyWords", "alt %1, az %2 %3")
            .arg(Degrees(at.altitude), Degrees(std::fmod(std::round(at.azimuth), 360)), CompassText(at.azimuth));
    // The unrounded altitude decides: at -0.3 the text says "alt 0°" and still puts the star below
    // the horizon.
    return text + '\n' +
           (at.altitude < 0 ? QCoreApplication::translate("SkyWords", "below the horizon (%1)").arg(where) : where);
}

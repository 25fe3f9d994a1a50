// The deep sky of a place and moment in words and for the night: what a
// deep-sky object is called in the installed language, what its tooltip
// says, and the best of them for a night: up while it is dark, ranked by
// brightness and altitude, marked for the eye, binoculars or a telescope.
// The window only shows what these give.
#pragma once

#include "DayOfSky.h"
#include "DeepSky.h"

#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

// The object's common name in the installed language where the data has
// one, else in English, else its label ("M33").
QString DeepSkyText(const sky::DeepSkyObject &object);
// What a list's row calls it: "Andromeda Galaxy (M31)", "M33".
QString DeepSkyRowName(const sky::DeepSkyObject &object);
// "galaxy", "open cluster" ... in the installed language.
QString DeepSkyTypeText(sky::DeepSkyType type);
// "190′ × 60′", "110′", or empty where the data gives no size.
QString DeepSkySizeText(const sky::DeepSkyObject &object);
// What a name search finds it by: its label, catalogue numbers, kind and
// names in English and in the installed language.
QString DeepSkySearchText(const sky::DeepSkyObject &object);

// The tooltip of an object seen at `at`: its name, its catalogue numbers,
// its kind, magnitude and size, where it stands (or that it is below the
// horizon), and, once a moment is set, its day ("rises 18:42, highest 01:10
// at 38°, sets 07:35"). Lines separated by '\n'.
QString DescribeDeepSky(const sky::DeepSkyObject &object, const sky::Horizontal &at,
                        const std::optional<sky::DayEvents> &day, const QTimeZone &zone);

// What shows an object well: the eye to magnitude 5, binoculars to 8, a
// telescope beyond.
enum class TAid { Eye, Binoculars, Telescope };
TAid AidFor(double magnitude);
QString AidText(TAid aid);

// The lowest altitude, in degrees, at which an object counts as up in the
// dark for tonight's best.
inline constexpr double kDeepSkyLowest = 20;

// The dark for the deep sky: the Sun below −18° (dusk to dawn), or below
// −12° where the night gets no darker; none where it does not get that dark.
std::optional<TSpan> DeepSkyDark(const TTonightTable &table);

struct TDeepSkyNight {
    const sky::DeepSkyObject *object;
    double highest; // degrees, airless: its greatest altitude in the dark
    double when;    // the Julian date it stands highest in the dark
    double airMass; // at that altitude (1 / sin altitude)
    double score;   // magnitude + (air mass − 1): the smaller the better
    TAid aid;
};
// The best deep-sky objects for the night of `table` at `site`: those with
// a magnitude that stand at least kDeepSkyLowest high at some time in the
// dark, by their magnitude dimmed by one for each air mass above the first
// at their highest then (the brighter and higher first); at most `count`.
std::vector<TDeepSkyNight> BestDeepSky(const TTonightTable &table, const sky::Site &site, std::size_t count = 12);
// The rule of BestDeepSky in a sentence, for under its table.
QString BestDeepSkyRule();

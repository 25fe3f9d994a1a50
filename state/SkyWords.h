// The sky's names in the installed language, from the catalogue's name
// files (sky/SkyNames), with the Latin name beside where astronomers use it,
// and what the chart shows at a point in words.
#pragma once

#include "Catalogue.h"
#include "ChartLookup.h"
#include "Observer.h"

#include <QString>

// The constellation's name in the installed language with its Latin name
// beside ("Großer Bär (Ursa Major)"); the Latin name alone in English and
// where the language writes it alike ("Orion").
QString ConstellationText(const sky::Constellation &constellation);
// The star's name in the installed language where it has one there
// ("Бетельгейзе"), else its catalogue name (sky::StarName, "α Orionis").
QString StarText(const sky::Catalogue &catalogue, const sky::Star &star);
// What a search of the star finds it by: its name in the language, its
// catalogue name, designation and constellation in both.
QString StarSearchText(const sky::Catalogue &catalogue, const sky::Star &star);

// The finding in words, for an observer who sees it at `at`: the star's
// name and designation ("Betelgeuse, α Orionis"), its magnitude, and where
// it stands ("alt 35°, az 152° SSE"), or that it is below the horizon; for
// empty sky the constellation. Lines are separated by '\n'.
QString FindingText(const sky::Catalogue &catalogue, const sky::ChartFinding &finding, const sky::Horizontal &at);

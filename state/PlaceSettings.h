// The place the chart is drawn for: the default one, the cities of the
// gazetteer and of the system's time-zone table; the zone a place's times
// are told in.
#pragma once

#include "Places.h"

#include <QString>
#include <QTimeZone>

#include <cstddef>
#include <optional>
#include <vector>

// The time-zone table's places, read once; empty when the system has no
// table.
const std::vector<sky::Place> &ZonePlaces();
// One zone's place in that table, read without the rest.
std::optional<sky::Place> ZoneTablePlace(const std::string &zone);

// 47 degrees north, the built-in chart's latitude, at the longitude of the
// system time zone's reference city (when it has none, its standard offset
// at 15 degrees an hour), in that zone.
sky::Place DefaultPlace();
bool IsDefaultChart(const sky::Place &place);
// Whether `place` is the default place itself (no city, its latitude,
// longitude and zone).
bool IsDefaultPlace(const sky::Place &place);

// The zone times at `place` are read and told in: the place's (a name of the
// database or a fixed offset, see ZoneNames.h), else the system's.
QTimeZone ZoneOf(const sky::Place &place);

// "Sydney, Australia, 33.87° S 151.22° E", "Sydney, 33.87° S 151.22° E"
// (no country known) or "33.87° S 151.22° E".
// "52.52° N" (or "52,52° N" as the language writes it; the hemisphere's
// letter in the language too).
QString CoordinateText(double degrees, sky::Axis axis);
// What sky::ParseCoordinate accepts, in a few words of the language, for
// messages ("a latitude from -90 to 90 degrees ..."). The letters it takes
// are N, S, E and W in every language.
QString CoordinateRuleText(sky::Axis axis);
QString DescribePlace(const sky::Place &place);

// The country called `code` ("AU": "Australia") in the installed language
// ("Australien"), else as Qt's territory names write it; the code itself
// when neither knows such a country.
QString CountryName(const std::string &code);
// "Sydney, Australia"; the city alone when its country is not known.
QString CityAndCountry(const sky::Place &place);

// The place called `text`, the first that SearchPlaces shows for it: the
// place the place dialog takes when Enter is pressed in its search, and
// --place takes. Nothing when the search shows none, or `text` is blank.
std::optional<sky::Place> FindNamedPlace(const QString &text);
// What `--place` and the place dialog accept, in a few words, for messages.
QString NamedPlaceRule();
// The places a search for `text` shows, best first, at most `limit`
// (without regard to case, accents, or "St."/"Saint"): a latitude and
// longitude typed together (sky::ParsePosition); else the gazetteer's places
// by their own name or another ("Zürich", "tromso", "München", "Moskva"), in
// the order of sky::SearchGazetteer; with a country or first-order division
// after the last comma, by its name or code ("Sydney, Canada", "Sydney, CA",
// "Portland, Maine", "Portland, ME"), those there alone, and for a text that
// finds nothing, its last word taken so ("Washington DC"); else a city or
// zone of the time-zone table ("Europe/Lisbon"). An empty search shows the
// largest places.
std::vector<sky::Place> SearchPlaces(const QString &text, std::size_t limit);
// "Portland, Maine, United States": a place as a list of them shows it, with
// its division and country when known.
QString ListedPlace(const sky::Place &place);
// Up to three places whose names are close to `text` (to the name before a
// comma), for a search that found nothing ("München (Munich), Germany or
// ..."); empty when none is.
QString SuggestPlaces(const QString &text);

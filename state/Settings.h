// What the user keeps between runs (the place, night colours and following
// the clock, in
// ~/.config/Quorvel/Quorvel800x600.conf), read in one function and written in
// one; the command line's choices for one run are an override of the reading.
#pragma once

#include "Places.h"

#include <QString>

#include <optional>
#include <string>

struct TSettings {
    // The place chosen; none: the default place.
    std::optional<sky::Place> place;
    bool night = false;
    // "follow the clock", left on: the next start shows the present moment.
    bool followsClock = false;
    // The language chosen in Sky → language ("de"); empty: the system's.
    QString language;

    sky::Place Place() const;
};

// What the command line chooses for this run, over what is kept.
struct TSettingsOverride {
    std::optional<sky::Place> place; // --place
    std::optional<double> latitude;  // --latitude, over the place
    std::optional<double> longitude; // --longitude, over the place
    std::optional<std::string> zone; // --zone
    bool night = false;              // --night
    QString language;                // --language
};

// The kept settings with `override` over them. A missing or malformed value
// reads as its default: no place (or the default longitude, for a latitude
// kept without a valid longitude), night colours off, not following the
// clock.
TSettings ReadSettings(const TSettingsOverride &override = {});
// Keeps `settings`, replacing what was kept; with no place, none is kept.
// Why they could not be kept (the file is not a regular file, or cannot be
// written), or nothing.
QString WriteSettings(const TSettings &settings);

// What the user keeps between runs (the place, night colours and following
// the clock, in
// ~/.config/Quorvel/Quorvel800x600.conf), read in one function and written in
// one; the command line's choices for one run are an override of the reading.
#pragma once

#include "Places.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

struct TSettings {
    // The place chosen; none: the default place.
    std::optional<sky::Place> place{};
    bool night = false;
    // "follow the clock", left on: the next start shows the present moment.
    bool followsClock = false;
    // What of the kept place could not be read, a line each, for the person
    // ("the kept place cannot be read: latitude=91 in …"); what was read in
    // its place is above, and the file keeps what it holds until the place
    // is changed.
    QStringList problems{};
    // The Milky Way and the deep-sky objects on the screen's chart.
    bool deepSky = false;
    // The language chosen in Sky → language ("de"); empty: the system's.
    QString language{};
    // The window's view size, one of kViewSizes; a kept value that is none
    // of them reads as 1.
    double viewSize = 1;

    sky::Place Place() const;
};

// The sizes the window is shown at, smallest first: 1 is the window as
// designed, the others every pixel of it scaled.
inline constexpr double kViewSizes[] = {1, 1.5, 2};

// What the command line chooses for this run, over what is kept.
struct TSettingsOverride {
    std::optional<sky::Place> place{}; // --place
    std::optional<double> latitude{};  // --latitude, over the place
    std::optional<double> longitude{}; // --longitude, over the place
    std::optional<std::string> zone{}; // --zone
    bool night = false;                // --night
    bool deepSky = false;              // --deep-sky
    QString language{};                // --language
};

// The kept settings with `override` over them. A missing or malformed value
// reads as its default: no place (or the default longitude, for a latitude
// kept without a valid longitude; the system's zone for a zone that is
// none), night colours off, not following the clock; a malformed value of
// the place is said in `problems`.
TSettings ReadSettings(const TSettingsOverride &override = {});
// Keeps `settings`, replacing what was kept; with no place, none is kept.
// A place that reads as what is kept (one that could not be read, say) is
// left in the file as it is.
// Why they could not be kept (the file is not a regular file, or cannot be
// written), or nothing.
QString WriteSettings(const TSettings &settings);

// The command line: the place to draw the chart for (for this run only) and
// a screenshot to write instead of showing the window.
#pragma once

#include "Places.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

struct TRunOptions {
    // With the time zone times are read and told in (--zone, else the
    // place's, else the system's).
    sky::Place place;
    // The instant to show (--at, --now), when one is given.
    std::optional<QDateTime> instant;
    // A PNG file to draw the window into, with no window on screen.
    QString screenshot;
    // Night colours for this run (--night).
    bool night = false;
};

struct TCommandLine {
    TRunOptions options;
    // Set when the program ends at once: 0 after --help, --version or --list
    // (the text goes to standard output), 2 for bad input (one line for
    // standard error).
    int exitCode = -1;
    QString text;
};

// Reads the arguments (the program's name first); `start` is the place used
// when the command line names none, `now` the clock's instant.
TCommandLine ParseCommandLine(const QStringList &arguments, const sky::Place &start, const QDateTime &now);

// The stars of magnitude 4.5 or brighter above the horizon of `place` at
// `utc`, brightest first, as tab-separated lines under a header: hip, name,
// magnitude, altitude and azimuth (degrees, two decimals, azimuth from north
// through east).
QString StarList(const sky::Place &place, const QDateTime &utc);

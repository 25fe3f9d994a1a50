// The command line: choices for this run only, over the kept settings (the
// place, its zone, night colours), the moment to show, and what to do
// instead of showing the window (help, the version, the list of stars, a
// screenshot).
#pragma once

#include "Places.h"
#include "Settings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

struct TRunOptions {
    // The kept settings with this run's choices over them; the place's zone
    // is --zone's when given.
    TSettings settings;
    // The instant to show (--at, --now), when one is given.
    std::optional<QDateTime> instant;
    // A PNG file to draw the window into, with no window on screen.
    QString screenshot;
    // A PDF or SVG file to write the printed kit into, on this paper ("a4"
    // or "letter"; empty for the locale's), with no window on screen.
    QString kit;
    QString paper;
    // The Milky Way and the deep-sky objects on the kit (--no-deep-sky: none).
    bool kitDeepSky = true;
};

struct TCommandLine {
    TRunOptions options;
    // Set when the program ends at once: 0 after --help, --version, --list or
    // --almanac (the text goes to standard output), 2 for bad input (one line
    // for standard error).
    int exitCode = -1;
    QString text;
    // Lines for standard error on a run that goes on: how a name was read
    // ("--zone Berlin: the time zone of Berlin, Europe/Berlin").
    QString notes;
};

// Reads the arguments (the program's name first), then the kept settings
// with them as the override; `now` is the clock's instant.
TCommandLine ParseCommandLine(const QStringList &arguments, const QDateTime &now);

// The stars of magnitude 4.5 or brighter above the horizon of `place` at
// `utc`, brightest first, as tab-separated lines under a header: hip, name,
// magnitude, altitude and azimuth (degrees, two decimals, azimuth from north
// through east).
QString StarList(const sky::Place &place, const QDateTime &utc);
// The deep-sky objects above the horizon of `place` at `utc`, brightest
// first, as tab-separated lines under a header: label ("M31"), name, type,
// magnitude, size in arcminutes ("190x60"), and altitude and azimuth of
// date (degrees, two decimals, azimuth from north through east).
QString DeepSkyList(const sky::Place &place, const QDateTime &utc);

// The file names of --screenshot and --kit among the arguments as they
// were typed, as bytes: when one is not UTF-8, the name Qt would write is
// another one, so it is refused (one line for standard error, with the odd
// bytes shown as \xNN); else nothing.
QString UnspellableFileName(const QList<QByteArray> &typedArguments);

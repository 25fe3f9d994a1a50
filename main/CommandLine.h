// The command line: the place to draw the chart for (for this run only) and
// a screenshot to write instead of showing the window.
#pragma once

#include "Places.h"

#include <QString>
#include <QStringList>

struct TRunOptions {
    sky::Place place;
    // A PNG file to draw the window into, with no window on screen.
    QString screenshot;
};

struct TCommandLine {
    TRunOptions options;
    // Set when the program ends at once: 0 after --help or --version (the
    // text goes to standard output), 2 for bad input (one line for standard
    // error).
    int exitCode = -1;
    QString text;
};

// Reads the arguments (the program's name first); `start` is the place used
// when the command line names none.
TCommandLine ParseCommandLine(const QStringList &arguments, const sky::Place &start);

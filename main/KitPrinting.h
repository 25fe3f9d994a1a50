// The printed kit from the window: the print dialog and the export to a PDF
// or SVG file, for the place and the year of the moment the sky shows.
#pragma once

#include "Kit.h"
#include "SkyState.h"

#include <QWidget>

// The kit of the sky's state: its place, the zone it tells times in (the
// one chosen in the date and time dialog, else the place's), and the year of
// its instant on those clocks (of its clock's present without one).
print::TKit KitOf(const TSkyState &state);

// The name the export offers: "planisphere Berlin 2026.pdf", or the
// latitude for a place given by its coordinates ("planisphere 47.0N 2026.pdf").
QString KitFileName(const print::TKit &kit);

// Asks for a printer (Qt's print dialog) and prints both pages on it.
void PrintKitWithDialog(QWidget *parent, const TSkyState &state);
// Asks for a PDF or SVG file and writes the kit into it; says why when it
// cannot be written, and leaves no file half-written.
void ExportKitWithDialog(QWidget *parent, const TSkyState &state);

// The printed kit: the star wheel and the holder with its sky window for a
// place and a year, painted as vectors on a PDF, an SVG or a printer's pages,
// in print colours (black ink on white paper), its text in the built-in font.
#pragma once

#include "Places.h"

#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <utility>
#include <vector>

namespace print {

enum class TPaper { A4, Letter };

// Letter where the locale measures in US units, else A4.
TPaper DefaultPaper(const QLocale &locale = QLocale());
// "a4" or "letter", in any case.
std::optional<TPaper> ParsePaper(const QString &text);
QPageSize PageSizeOf(TPaper paper);

// The clocks of a zone through a year, as the kit prints them: two rows of
// hours, the outer for the year's lowest offset from UTC, the inner for its
// highest, and a bar on the date ring for the stretches on the highest.
struct TKitClocks {
    QString zone;
    // The outer row's offset from UTC, and the inner row's step ahead of it
    // (0 when the zone keeps one offset all year).
    double standardOffsetHours = 0;
    double summerStepHours = 0;
    // The stretches on the inner row's offset, in days of the date ring (1 =
    // the start of 1 January, 366 the end of the year, fractions within the
    // day, as the clocks read; the ring is a common year's, so a leap year's
    // 29 February falls on 1 March)...
    std::vector<std::pair<double, double>> summer;
    // ... and the same stretches as the clocks read at their ends.
    std::vector<std::pair<QDateTime, QDateTime>> summerReadings;
};
TKitClocks ClocksOf(const QTimeZone &zone, int year);

struct TKit {
    sky::Place place;
    QTimeZone zone;
    int year = 2026;
    // The Milky Way and the deep-sky objects on the wheel.
    bool deepSky = true;
};

// The kit of `place` with its clocks told in `zone`, for the year `moment`
// (UTC) falls in on those clocks.
TKit KitFor(const sky::Place &place, const QTimeZone &zone, const QDateTime &moment);

inline constexpr int kKitPages = 2;

// Page 0 (the wheel) or 1 (the holder) of a page `pageMillimetres` large,
// the painter's units millimetres from the page's top-left corner.
void PaintKitPage(QPainter &p, const TKit &kit, int page, QSizeF pageMillimetres);
// Both pages on a paged device (a PDF writer, a printer set to full page),
// from its top-left corners.
void PaintKit(QPagedPaintDevice &device, const TKit &kit);

// Writes the kit as PDF (two pages) or SVG (the two pages side by side, its
// text as outlines), by the file's extension, whole or not at all (WriteWholeFile):
// why it could not be ("the file cannot be written: No space left on
// device"), or nothing.
QString WriteKit(const QString &path, const TKit &kit, TPaper paper);

} // namespace print

// Names as the place search compares them, so that what people type finds
// what the gazetteer writes: "Zurich" finds Zürich, "sao paulo" São Paulo,
// "winston salem" Winston-Salem, "St Petersburg" Saint Petersburg. The build folds the gazetteer's names with
// the same function (tools/gazetteer2cpp), the search what is typed.
#pragma once

#include <QString>

// Case folded, compatibility decomposed with the marks dropped (accents,
// cedillas), hyphens, underscores and full stops as spaces, runs of spaces as
// one, no space at either end; "st" and "sankt" as "saint", "ste" as
// "sainte", "sta" and "sto" as "santa" and "santo".
QString FoldedName(QStringView name);

// Names as the place search compares them, so that what people type finds
// what the gazetteer writes: "Zurich" finds Zürich, "sao paulo" São Paulo,
// "winston salem" Winston-Salem. The build folds the gazetteer's names with
// the same function (tools/gazetteer2cpp), the search what is typed.
#pragma once

#include <QString>

// Case folded, compatibility decomposed with the marks dropped (accents,
// cedillas), hyphens and underscores as spaces, runs of spaces as one, no
// space at either end.
QString FoldedName(QStringView name);

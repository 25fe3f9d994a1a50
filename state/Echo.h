// Texts from outside (a typed value, a file's name, a name kept in the
// settings) shown back to the person: in a message, on standard error, in
// the caption or a document's title, always the same way.
#pragma once

#include <QString>

// `text` with what would not read as text escaped: control characters
// ("\n", "\t", "\x1b"), the invisible ones that reorder or hide text
// (U+202E, zero-width spaces and joiners, as "\u202e") and line and
// paragraph separators; so a line stays one line and says what it shows.
QString Escaped(const QString &text);

// Escaped, and shortened: a word longer than 60 characters, and the whole
// beyond 100, end in "…", so that a message stays one line that still
// says why after the value.
QString Echoed(const QString &text);

// One line for standard error: "quorvel800x600: " and `line`, escaped (the
// values in it already Echoed).
QString Refusal(const QString &line);

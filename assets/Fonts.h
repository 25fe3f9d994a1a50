// The one face every text of the program's own is drawn in: Liberation Sans
// 2.1.5, built into the program, so that the labels, the title, the button's
// caption and the chart's text come out the same on every machine, whatever
// other fonts it has (the menus and message boxes keep the desktop's fonts).
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

#include <span>

// The built-in face at `pixelSize` (the character height in pixels). The
// first call registers the built-in files with Qt's font database; it needs
// a QGuiApplication and throws std::runtime_error if a file cannot be
// registered, which only a broken build can cause.
QFont ArialCyr(int pixelSize, bool bold = false, bool italic = false);

// A start's fonts made ready on other threads rather than when the first
// text is laid out: StartPreparingFonts, before the QGuiApplication is made,
// reads the system's font configuration while the toolkit connects to the
// display; once it is made, ToolkitStartedForFonts fills Qt's font database
// and registers the built-in faces while the window is built. ArialCyr
// waits for them.
void StartPreparingFonts();
void ToolkitStartedForFonts();

// The built-in font file of a style, as it is embedded.
QByteArray ProgramFontFile(bool bold, bool italic);

// The bytes of a file built into the program uncompressed, where they lie in
// the program (read in place, never copied); empty when it is not so built.
std::span<const uchar> BuiltInBytes(const QString &path);

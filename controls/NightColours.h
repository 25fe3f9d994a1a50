// Night colours: the whole program in red on black, so that eyes adapted to
// the dark stay so. Colours and pictures made for the day turn into their
// night forms by one rule: the darker, the redder (white paper black, black
// ink red, at most kNightRed), with no green or blue at all.
#pragma once

#include "Graphics.h"

#include <QColor>
#include <QPalette>

#include <memory>

// The brightest red a day colour becomes; the sky window brightens its stars
// above it.
inline constexpr int kNightRed = 204;
// The red of the sky in the sky window at night: dark, yet plainly apart
// from the black paper around it.
inline constexpr int kNightSky = 48;
// The red of the highlight under a chosen row or item, its text in the ink's
// red.
inline constexpr int kNightHighlight = 64;
// The red of the edges of fields, buttons and menus, which styles draw a
// shade darker than the window colour, black at night.
inline constexpr int kNightEdge = kNightRed / 2;

bool NightColours();
// The flag NightColours() reads; only SetNightColours (NightStyle.h), which
// switches the whole application, sets it.
void StoreNightColours(bool on);

QColor NightColour(const QColor &day);
// The picture turned to night colours where it lies (a start in night
// colours makes no second copy of the chart).
std::unique_ptr<TBitmap> NightBitmap(std::unique_ptr<TBitmap> day);
// Every colour of every group turned by the same rule.
QPalette NightPalette(const QPalette &day);

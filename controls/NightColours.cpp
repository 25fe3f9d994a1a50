#include "NightColours.h"

namespace {

bool gNight = false;

// Red for a colour's lightness (Rec. 601 weights), inverted and dimmed.
int NightRed(int red, int green, int blue)
{
    const int lightness = (299 * red + 587 * green + 114 * blue + 500) / 1000;
    return (255 - lightness) * kNightRed / 255;
}

} // namespace

bool NightColours()
{
    return gNight;
}

void StoreNightColours(bool on)
{
    gNight = on;
}

TPixel NightPixel(TPixel day)
{
    const int red = NightRed(int((day >> 16) & 0xFF), int((day >> 8) & 0xFF), int(day & 0xFF));
    return (day & 0xFF000000u) | TPixel(red) << 16;
}

QColor NightColour(const QColor &day)
{
    return QColor(NightRed(day.red(), day.green(), day.blue()), 0, 0, day.alpha());
}

std::unique_ptr<TBitmap> NightBitmap(const TBitmap &day)
{
    auto night = day.Copy();
    for (int y = 0; y < night->Height(); ++y)
        for (TPixel &pixel : night->Row(y))
            pixel = NightPixel(pixel);
    return night;
}

QPalette NightPalette(const QPalette &day)
{
    QPalette night = day;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = QPalette::ColorGroup(group);
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = QPalette::ColorRole(role);
            night.setColor(g, r, NightColour(day.color(g, r)));
        }
        // By day light text stands on a strong highlight, which the rule
        // would turn into dark text on a middling red. At night the chosen
        // row or item is text on paper again, on a dim red.
        night.setColor(g, QPalette::Highlight, QColor(kNightHighlight, 0, 0));
        night.setColor(g, QPalette::HighlightedText, NightColour(day.color(g, QPalette::Text)));
    }
    return night;
}

#include "NightColours.h"

namespace {

bool gNight = false;

// A colour's lightness, 0 to 255, by the Rec. 601 weights.
int Lightness(int red, int green, int blue)
{
    return (299 * red + 587 * green + 114 * blue + 500) / 1000;
}

// The night's red for a lightness: inverted and dimmed.
int NightRedOfLightness(int lightness)
{
    return (255 - lightness) * kNightRed / 255;
}

int NightRed(int red, int green, int blue)
{
    return NightRedOfLightness(Lightness(red, green, blue));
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

QColor NightColour(const QColor &day)
{
    return QColor(NightRed(day.red(), day.green(), day.blue()), 0, 0, day.alpha());
}

std::unique_ptr<TBitmap> NightBitmap(std::unique_ptr<TBitmap> day)
{
    // The red of each of the 256 lightnesses, worked out once a picture
    // rather than for each of its pixels.
    TPixel redOf[256];
    for (int lightness = 0; lightness < 256; ++lightness)
        redOf[lightness] = TPixel(NightRedOfLightness(lightness)) << 16;
    for (int y = 0; y < day->Height(); ++y)
        for (TPixel &pixel : day->Row(y))
            pixel = (pixel & 0xFF000000u) |
                    redOf[Lightness(int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF))];
    return day;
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

// The Sun, the Moon and the planets over the chart, and the night's twilight
// by the hour ring: a layer over the whole client area, drawn over the chart
// and its sky window like the star ring, never into the chart's picture. It
// lets the pointer through. The window says where each thing goes; the layer
// draws it, by day or in night colours.
#pragma once

#include "SolarSystem.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QWidget>

#include <map>

#include <optional>
#include <vector>

struct TBodyMark {
    sky::Body body;
    QPointF centre; // client point, pixel-edge coordinates
    // The Moon's lit fraction and the direction of its lit limb on the
    // screen, degrees clockwise from up.
    double illuminated = 1;
    double brightLimb = 0;
};

// A stretch of the night on the hour ring: from one position angle to
// another (degrees clockwise from up; the span negative when the stretch
// runs counter-clockwise) and how dark it is there (1 civil, 2 nautical, 3
// astronomical twilight, 4 night).
struct TTwilightArc {
    double from;
    double span;
    int darkness;
};

// A time marked by the hour ring: sunset and sunrise (the Sun's), dusk and
// dawn (the night's).
struct TTimeMark {
    enum Kind { SunEdge, NightEdge };
    double angle; // degrees clockwise from up
    Kind kind;
};

class TBodyLayer : public QWidget
{
    Q_OBJECT

public:
    // The device pixels per pixel the marks are drawn at, where the
    // window shows them through a scale of its own; 0: the screen's.
    void SetPixelRatio(double ratio)
    {
        mPixelRatio = ratio;
        update();
    }

    // How near, in pixels, the pointer must be to a body's centre to name it.
    static constexpr double kReach = 6;
    // The ring of twilight lies between the chart's rim and the hour marks.
    static constexpr double kTwilightInner = 221.5;
    static constexpr double kTwilightOuter = 226.5;

    explicit TBodyLayer(QWidget *parent);

    void SetBodies(std::vector<TBodyMark> bodies);
    // The letters marking the planets ("Ma" for Mars), in the language the
    // window speaks; the Sun and Moon have none.
    void SetLetters(std::map<sky::Body, QString> letters);
    const std::vector<TBodyMark> &Bodies() const { return mBodies; }
    // The stars bright enough to be seen faintly in a day sky (client
    // points), drawn over the sky window's veil that hides the others.
    void SetDayStars(std::vector<QPointF> stars);
    const std::vector<QPointF> &DayStars() const { return mDayStars; }
    // The twilight about the pivot (a client point).
    void SetTwilight(QPointF pivot, std::vector<TTwilightArc> arcs, std::vector<TTimeMark> marks);
    const std::vector<TTwilightArc> &TwilightArcs() const { return mArcs; }
    const std::vector<TTimeMark> &TimeMarks() const { return mMarks; }
    // The body drawn nearest a client point, within reach.
    std::optional<sky::Body> BodyAt(QPointF client) const;

    // The colour of each, by day or by night.
    static QColor BodyColour(sky::Body body);
    static QColor TwilightColour(int darkness);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A planet's letter and the halo round it, made once: the layer is
    // painted on every turn.
    struct Glyph {
        QPainterPath text, halo;
    };
    const Glyph &GlyphOf(sky::Body body);

    std::vector<TBodyMark> mBodies;
    std::vector<QPointF> mDayStars;
    QPointF mPivot;
    std::vector<TTwilightArc> mArcs;
    std::vector<TTimeMark> mMarks;
    // The twilight's stretches and ticks as polygons, made when they change.
    std::vector<std::pair<QPolygonF, int>> mArcShapes;
    std::vector<std::pair<QPolygonF, TTimeMark::Kind>> mMarkShapes;
    std::map<sky::Body, Glyph> mGlyphs;
    std::map<sky::Body, QString> mLetters;
    // The twilight drawn once for the colours and pixel ratio it was drawn
    // in, and only copied while the chart turns.
    QImage mTwilight;
    QRect mTwilightBox;
    bool mTwilightNight = false;
    double mTwilightRatio = 0;
    void DrawTwilight(QPainter &painter) const;
    // The Sun and each planet drawn once for the colours and pixel ratio.
    static constexpr int kSpriteHalf = 28;
    std::map<sky::Body, QImage> mSprites;
    bool mSpriteNight = false;
    double mSpriteRatio = 0;
    double mPixelRatio = 0;
};

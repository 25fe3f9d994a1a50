// The main window: the turning chart under its fixed sky window and hour
// marks, the button and slider that turn it, the start-up panel, and the menu
// with the close command and the about box.
#pragma once

#include "ChartLookup.h"
#include "GraphicControl.h"
#include "Label.h"
#include "Places.h"
#include "Planisphere.h"
#include "ProPanel.h"
#include "RotImg.h"
#include "Shape.h"
#include "SkyList.h"
#include "StarRing.h"
#include "TrackBar.h"

#include <QAction>
#include <QDateTime>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimeZone>
#include <QTimer>

#include <functional>
#include <optional>

class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The window's components, in creation order.
    TWinControl *ClientArea;
    TRotateImage *RotateImage1;
    TShape *Shape1;
    // Marks the star selected in the list; hidden while none is.
    TStarRing *StarRing1;
    // Label2 ... Label14 are the hours from midnight round to 6AM; Label16 ...
    // Label19 the compass letters N, E, W, S.
    std::vector<TLabel *> HourLabels;
    std::vector<TLabel *> CompassLabels;
    QPushButton *Button1;
    TTrackBar *TrackBar1;
    TProPanel *ProPanel1;
    TLabel *ProLabel1;
    TLabel *RxLabel1;
    TImage *Image1;
    QMenu *File1;
    QAction *close1;
    QMenu *Sky1;
    QAction *place1;
    QAction *dateandtime1;
    QAction *now1;
    QAction *followtheclock1;
    QAction *whatisup1;
    QAction *nightcolours1;
    QMenu *Help1;
    QAction *about1;
    QTimer *Timer1;
    // Sets the chart to the clock's instant while "follow the clock" is on.
    QTimer *ClockTimer;
    // Refills the list once a turn has been painted, at most every 50 ms.
    QTimer *ListTimer;
    // "what is up", made when first asked for.
    TSkyList *SkyList1 = nullptr;

    // The clock "now" and "follow the clock" read (UTC); tests set their own.
    std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTimeUtc(); };

    // Ticks of Timer1 counted toward hiding the start-up panel.
    int SplashTicks = 0;

    void Button1Click();
    void TrackBar1Change();
    void close1Click();
    void place1Click();
    void dateandtime1Click();
    void now1Click();
    void followtheclock1Click();
    void ClockTimerTimer();
    void whatisup1Click();
    void nightcolours1Click();
    void about1Click();
    void Timer1Timer();

    // The place the chart is drawn for; the built-in chart and its ellipse
    // at the default latitude, else a chart drawn for the latitude under its
    // horizon, with the marks of its hemisphere. The time the chart shows
    // stays. Throws (leaving the window as it was) if drawing fails.
    void SetPlace(const sky::Place &place);
    const sky::Place &Place() const { return mPlace; }
    const sky::Planisphere &Planisphere() const { return mPlanisphere; }
    // The Angle the button and slider set: the chart's own turn in the
    // north, its opposite in the south, where the chart turns clockwise.
    long double TimeAngle() const;
    void SetTimeAngle(long double angle);

    // Sets the chart, unrounded, to show the sky of an instant at the
    // place; the slider shows the nearest whole degree.
    void SetInstant(const QDateTime &utc);
    // The instant the chart shows, once one has been set: turning by hand
    // moves it by the turn (one degree is 3 min 59 s of time), the nearer
    // way round.
    const std::optional<QDateTime> &Instant() const { return mInstant; }
    // The zone times are read and told in: the place's, else the system's.
    QTimeZone Zone() const;
    // What the chart shows, in words: the tooltip of the chart and the
    // slider and the chart's accessible description.
    QString ReadBack() const;
    // What the chart's tooltip says at a client point: the star there with
    // where it stands at the time shown, else the constellation; empty off
    // the star field.
    QString PointerText(QPoint client) const;
    // Draws the chart, its thumbnail and the icon for a screen with this many
    // device pixels per pixel (the built-in pictures at 1 and the default
    // latitude); the layout stays in logical pixels. The window calls it when
    // it moves to a screen of another density.
    void UsePixelRatio(double ratio);
    // Night colours, red on black, for the window and every window the
    // program opens; off again, the day's pixels exactly.
    void SetNight(bool on);
    double PixelRatio() const { return mPixelRatio; }
    // Rings a star on the chart (null: none) and keeps the ring on it as the
    // chart turns.
    void MarkStar(const sky::Star *star);
    const sky::Star *MarkedStar() const { return mMarked; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QAction *AddMenuItem(QMenu *menu, const char *name, const QString &caption, void (TForm1::*handler)());
    void CreateMarks();
    void CreateStartUpPanel();
    void ShowMarksOfHemisphere(bool south);
    // A turn by hand: stops following the clock and moves the instant.
    void TurnedByHand(long double previousTimeAngle);
    void ShowReadBack();
    // After every turn and change of place: the ring follows its star, and
    // the list is refilled soon.
    void ChartMoved();
    void FillSkyList();
    struct ChartPictures {
        std::unique_ptr<TBitmap> chart, thumbnail;
    };
    // The chart and thumbnail for a place at a pixel ratio, by day or by
    // night: the built-in ones at the default latitude and ratio 1, else
    // drawn.
    static ChartPictures MakeChartPictures(const sky::Place &place, double ratio, bool night);
    void ShowChartPictures(ChartPictures pictures);

    sky::Place mPlace;
    sky::Planisphere mPlanisphere;
    std::optional<QDateTime> mInstant;
    std::optional<sky::ChartLookup> mLookup;
    const sky::Star *mMarked = nullptr;
    double mPixelRatio = 1;
    bool mFollowsScreens = false;
};

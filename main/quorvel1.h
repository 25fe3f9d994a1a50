// The main window: the turning chart under its fixed sky window and hour
// marks, the button and slider that turn it, the start-up panel, and the
// menus: close, the Sky menu's place, moment, list and night colours, and
// the about box. The sky's state (SkyState1) says what the chart shows; the
// window draws it, and keeps what belongs to the screen: the pixel ratio,
// night colours, tooltips and the list.
#pragma once

#include "BodyLayer.h"
#include "GraphicControl.h"
#include "Label.h"
#include "ProPanel.h"
#include "RotImg.h"
#include "Settings.h"
#include "Shape.h"
#include "SkyList.h"
#include "SkyState.h"
#include "SolarSystem.h"
#include "StarRing.h"
#include "TrackBar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The window's components, in creation order.
    TSkyState *SkyState1;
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
    QAction *print1;
    QAction *exportkit1;
    QMenu *Sky1;
    QAction *place1;
    QAction *dateandtime1;
    QAction *now1;
    QAction *followtheclock1;
    QAction *whatisup1;
    QAction *nightcolours1;
    QMenu *Help1;
    QAction *about1;
    // The data and libraries the program shows and stands on, with their
    // licences.
    QAction *credits1;
    QTimer *Timer1;
    // Sets the chart to the clock's instant while "follow the clock" is on.
    QTimer *ClockTimer;
    // Refills the list once a turn has been painted, at most every 50 ms.
    QTimer *ListTimer;
    // "what is up", made when first asked for.
    TSkyList *SkyList1 = nullptr;
    // The Sun, Moon and planets and the night's twilight over the chart,
    // shown once a moment is set.
    TBodyLayer *BodyLayer1;
    QAction *tonight1;
    QAction *deepsky1;
    QMenu *language1;
    // View sizes: larger, smaller, and the window as designed.
    QAction *zoomin1;
    QAction *zoomout1;
    QAction *actualsize1;
    // Shows the client area scaled while the view size is not 1; none at 1.
    class QGraphicsView *ZoomView = nullptr;

    // Ticks of Timer1 counted toward hiding the start-up panel.
    int SplashTicks = 0;

    void Button1Click();
    void TrackBar1Change();
    void close1Click();
    void print1Click();
    void exportkit1Click();
    void place1Click();
    void dateandtime1Click();
    void now1Click();
    void followtheclock1Click();
    void ClockTimerTimer();
    void whatisup1Click();
    void nightcolours1Click();
    void about1Click();
    void credits1Click();
    void tonight1Click();
    void deepsky1Click();
    void zoomin1Click();
    void zoomout1Click();
    void actualsize1Click();
    void Timer1Timer();
    // The title panel put away: at the tenth tick, or at once by a click on
    // it or Escape.
    void HideStartUpPanel();

    // The Angle the button and slider set: the chart's own turn in the
    // north, its opposite in the south, where the chart turns clockwise.
    long double TimeAngle() const;
    void SetTimeAngle(long double angle);

    // What the chart shows, in words: the tooltip of the chart and the
    // slider and the chart's accessible description.
    QString ReadBack() const;
    // What the chart's tooltip says at a client point: the star there with
    // where it stands at the time shown, else the constellation; empty off
    // the star field.
    QString PointerText(QPoint client) const;
    // A line for the tooltips when the moment lies outside the years the
    // figures are checked in; empty within them.
    QString Doubt() const;
    // Draws the chart, its thumbnail and the icon for a screen with this many
    // device pixels per pixel, times the view size (the built-in pictures at
    // 1 and the default latitude); the layout stays in logical pixels. The
    // window calls it when it moves to a screen of another density.
    void UsePixelRatio(double screenRatio);
    // Night colours, red on black, for the window and every window the
    // program opens; off again, the day's pixels exactly.
    void SetNightColours(bool on);
    double PixelRatio() const { return mPixelRatio; }
    // Shows the whole window, menu bar and all, at one of kViewSizes (1: as
    // designed), its pictures drawn at the pixels it then covers; the
    // layout stays in the designed pixels. Another size is refused.
    void SetViewSize(double size);
    double ViewSize() const { return mViewSize; }
    // The Milky Way and the deep-sky objects drawn into the chart, or not.
    void SetDeepSky(bool on);
    bool DeepSky() const { return mDeepSky; }
    // Follows the clock (the chart shows the present moment, again every ten
    // seconds) or stops; kept for the next start unless `keep` is false.
    void FollowTheClock(bool on, bool keep = true);
    // Leaves the sky of the moment (the bodies, the twilight and the
    // read-back's night) until the chart has been painted once, so that a
    // start shows its window first and the bodies a moment later.
    void PutOffTheMomentUntilPainted() { mMomentPutOff = true; }
    // Starts making the chart and thumbnail a start will show (for its place,
    // view size, night colours and deep sky, in the installed language) on a
    // thread of their own, while the window is built; the window takes them
    // when it asks for the same. ForgetPicturesMadeAhead waits for that
    // thread and lets go of what the window has not taken.
    static void StartMakingPictures(const sky::Place &place, double viewSize, bool night, bool deepSky);
    static void ForgetPicturesMadeAhead();
    // Rings a star on the chart (null: none) and keeps the ring on it as the
    // chart turns.
    void MarkStar(const sky::Star *star);
    const sky::Star *MarkedStar() const { return mMarked; }

    // Rings a body on the chart and keeps the ring on it (none: nothing).
    void MarkBody(std::optional<sky::Body> body);
    // Rings a point of the sky (a constellation's middle), as for a star.
    void MarkPoint(std::optional<sky::SkyPosition> point);
    // Rings what a row of "what is up" names: a star, a body or a
    // constellation (none: nothing).
    void MarkRow(const TSkyListModel::Row *row);
    // The rows of the Sun, Moon and planets for "what is up" (none while no
    // moment is set), and what the list says of a row: where it stands, its
    // day, or when it rises next.
    std::vector<TSkyListModel::Row> BodyRows() const;
    QString DescribeRow(const TSkyListModel::Row &row) const;
    // The rows of the deep-sky objects, up or not: listed when up while the
    // chart shows them, and found by name whether it does or not.
    std::vector<TSkyListModel::Row> DeepSkyRows() const;

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateLanguageMenu();
    QAction *AddMenuItem(QMenu *menu, const char *name, const QString &caption, void (TForm1::*handler)(),
                         const QKeySequence &shortcut = {});
    // Changes what is kept for the next start; says so when it cannot be
    // kept.
    void Keep(const std::function<void(TSettings &)> &change);
    // Opens a menu of the menu bar from the keyboard.
    void OpenMenu(QMenu *menu);
    // A view size set and kept for the next start.
    void SetKeptViewSize(double size);
    // The window's size at a view size, menu bar and all.
    QSize WindowSizeAt(double size) const;
    // The largest view size whose window fits the screen's free area with
    // the frame around it (1 when none is larger).
    // Zoom in offered while a larger size fits, zoom out while above 1.
    void UpdateZoomItems();
    // A moment from now, a window neither maximised nor at its size shown
    // (dragged by its frame, or left so by the window manager) goes back to
    // it.
    void BackToTheSizeShownSoon();
    double LargestFittingViewSize() const;
    // Tells the window manager the sizes the window takes: the size shown,
    // and the largest that fits for maximising.
    void FitSizeHints();
    // The largest size is worked out once the chart has first been painted:
    // it lays out the menu bar's letters at every larger size, which the
    // first sight of the window does not need.
    bool mLargestSizeWanted = false;
    // The view size before the window was maximised; 0 while it is not.
    double mViewSizeBeforeMaximise = 0;
    // Set while the zoom goes back on restoring from maximised.
    bool mRestoring = false;
    // Alt pressed and let go with no other key between.
    bool mAltAlone = false;
    // The sky of the moment waits for the chart's first paint; and whether
    // something asked for it meanwhile.
    bool mMomentPutOff = false;
    bool mMomentWaiting = false;
    bool MomentWaits();
    void ShowPutOffMoment();
    // The place changed: the chart drawn for it (the built-in chart and its
    // ellipse at the default latitude, else a chart drawn for the latitude
    // under its horizon), with the marks of its hemisphere; the time shown
    // stays. Throws, having changed nothing, if drawing fails.
    void ShowPlace(const sky::Place &previous);
    // The instant changed: the chart set to it, unrounded; the slider shows
    // the nearest whole degree.
    void ShowInstant();
    void CreateMarks();
    // Names and descriptions for screen readers where a control shows no
    // text of its own, and the chart's and slider's own accessible kinds.
    void NameForScreenReaders();
    void CreateStartUpPanel();
    void ShowMarksOfHemisphere(bool south);
    // The hour marks at their designed places; once a moment is set, and
    // the ring of twilight lies round the chart's rim, each mark whose text
    // would reach it moved straight out from the pivot until it clears.
    void PlaceHourMarks();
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
    static ChartPictures MakeChartPictures(const sky::Place &place, double ratio, bool night, bool deepSky);
    // What the pictures are made from, the months of the date ring among it.
    struct PictureRequest {
        double latitude, ratio;
        bool night, deepSky;
        QStringList months;
        bool operator==(const PictureRequest &) const = default;
    };
    static ChartPictures MakeChartPictures(const PictureRequest &request);
    struct PicturesAhead;
    static PicturesAhead &MadeAhead();
    void ShowChartPictures(ChartPictures pictures, double ratio);

    // The bodies and the twilight of the sky of the moment placed over the
    // chart as it stands now.
    void ShowBodies();
    // Where a place of the sky shows in the client area as the chart stands.
    QPointF ClientPointOfSky(double rightAscension, double declination) const;
    std::optional<sky::Body> mMarkedBody;
    std::optional<sky::SkyPosition> mMarkedPoint;
    // The ring placed again on what it marks.
    void Remark();

    const sky::Star *mMarked = nullptr;
    double mPixelRatio = 1;
    double mScreenRatio = 1;
    double mViewSize = 1;
    // The view size moved to the next of kViewSizes up (+1) or down (-1),
    // and kept.
    void StepViewSize(int step);
    bool mDeepSky = false;
    bool mFollowsScreens = false;
    // The frame asked for at the stored corner, before the first show.
    bool mFramePlaced = false;
};

// Building the main window with its components at their fixed places and
// settings, and its handlers.
#include "quorvel1.h"

#include "Assets.h"
#include "Beside.h"
#include "ChartAccessible.h"
#include "Credits.h"
#include "DeepSkyNight.h"
#include "Echo.h"
#include "Failures.h"
#include "Fonts.h"
#include "KitPrinting.h"
#include "Language.h"
#include "MessageBox.h"
#include "NightColours.h"
#include "NightStyle.h"
#include "PlaceDialog.h"
#include "PlaceSettings.h"
#include "Settings.h"
#include "SkyWords.h"
#include "Tonight.h"

#include "ChartCache.h"
#include "ChartDrawing.h"
#include "DateTimeDialog.h"
#include "Observer.h"

#include <QAccessible>
#include <QActionGroup>
#include <QFontMetrics>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStringList>
#include <QToolTip>
#include <QWindow>

#include <cmath>
#include <future>
#include <mutex>
#include <optional>
#include <utility>

namespace {

struct MarkDesign {
    const char *name;
    const char *caption;
    QRect box;
    Qt::Alignment alignment;
    bool clear;
};

// Hour marks size themselves to their text from their stored left and top.
const MarkDesign kHourMarks[] = {
    {"Label2", "midnight", {296, 496, 47, 14}, Qt::AlignLeft, true},
    {"Label3", "11PM", {240, 488, 30, 14}, Qt::AlignLeft, true},
    {"Label4", "10PM", {184, 464, 30, 14}, Qt::AlignLeft, false},
    {"Label5", "9PM", {128, 424, 23, 14}, Qt::AlignHCenter, false},
    {"Label6", "8PM", {88, 368, 23, 14}, Qt::AlignHCenter, false},
    {"Label7", "7PM", {64, 312, 23, 14}, Qt::AlignLeft, false},
    {"Label8", "6PM", {64, 256, 23, 14}, Qt::AlignHCenter, false},
    {"Label9", "1AM", {368, 488, 25, 14}, Qt::AlignLeft, true},
    {"Label10", "2AM", {424, 464, 25, 14}, Qt::AlignLeft, false},
    {"Label11", "3AM", {472, 424, 25, 14}, Qt::AlignLeft, false},
    {"Label12", "4AM", {512, 376, 25, 14}, Qt::AlignLeft, false},
    {"Label13", "5AM", {528, 320, 25, 14}, Qt::AlignLeft, false},
    {"Label14", "6AM", {536, 264, 25, 14}, Qt::AlignHCenter, false},
};

// Compass letters keep their size and centre their text.
const MarkDesign kCompassMarks[] = {
    {"Label16", QT_TRANSLATE_NOOP("TForm1", "N"), {296, 512, 41, 25}, Qt::AlignHCenter, true},
    {"Label17", QT_TRANSLATE_NOOP("TForm1", "E"), {560, 296, 41, 25}, Qt::AlignHCenter, false},
    {"Label18", QT_TRANSLATE_NOOP("TForm1", "W"), {24, 296, 41, 25}, Qt::AlignHCenter, false},
    {"Label19", QT_TRANSLATE_NOOP("TForm1", "S"), {288, 24, 38, 29}, Qt::AlignHCenter, true},
};

// The window's points come in three kinds: the chart's (sky, in the pixels
// of the chart at ratio 1), the turn's (TPlanePoint: the control's logical
// pixels, or the pixels of the picture it turns, which is drawn at the
// screen's pixel ratio) and Qt's; these are the only conversions between
// them.
QPointF ToQt(TPlanePoint point)
{
    return {point.x, point.y};
}

QPointF ToQt(sky::Point point)
{
    return {point.x, point.y};
}

TPlanePoint ToPlane(QPointF point)
{
    return {point.x(), point.y()};
}

TPlanePoint PicturePixel(sky::Point chart, double ratio)
{
    return {chart.x * ratio, chart.y * ratio};
}

sky::Point ChartPoint(TPlanePoint picture, double ratio)
{
    return {picture.x / ratio, picture.y / ratio};
}

// The text of hour mark `index` of kHourMarks: the English marks as they are,
// in another language the hour as its locale writes it ("23:00").
QString HourCaption(int index)
{
    if (InstalledLanguage() == QLatin1String("en"))
        return QString::fromLatin1(kHourMarks[index].caption);
    const int hour = index == 0 ? 0 : index <= 6 ? 24 - index : index - 6;
    return TextLocale().toString(QTime(hour, 0), QLocale::ShortFormat);
}

TLabel *CreateLabel(TWinControl *parent, const char *name, const QString &caption, const QRect &box)
{
    auto *label = new TLabel(caption);
    label->setObjectName(name);
    label->SetBounds(box.x(), box.y(), box.width(), box.height());
    label->SetParentControl(parent);
    return label;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName("Form1");
    // Before any control asks for its accessible kind.
    static const bool accessible = (QAccessible::installFactory(ChartAccessibleFactory), true);
    Q_UNUSED(accessible);
    setWindowTitle(kProgramCaption);
    setWindowIcon(ProgramIcon());

    SkyState1 = new TSkyState(this);
    SkyState1->setObjectName("SkyState1");
    connect(SkyState1, &TSkyState::PlaceChanged, this, &TForm1::ShowPlace);
    connect(SkyState1, &TSkyState::InstantChanged, this, &TForm1::ShowInstant);
    connect(SkyState1, &TSkyState::MomentSkyChanged, this, Guarded(this, &TForm1::ShowBodies));

    // The menu bar is made before the first text is measured: it needs no
    // font, and meanwhile a start fills the font database on another thread.
    menuBar();

    ClientArea = new TWinControl(this);
    ClientArea->setObjectName("ClientArea");
    ClientArea->setFixedSize(630, 538);
    ClientArea->setFont(ArialCyr(11));
    ClientArea->SetColor(clBtnFace);
    setCentralWidget(ClientArea);
    // The window's size is set by FitSizeHints alone, always a view size.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    // Components are loaded as stored, then each hears that loading has ended.
    RotateImage1 = new TRotateImage;
    RotateImage1->setObjectName("RotateImage1");
    RotateImage1->BeginLoading();
    RotateImage1->SetBounds(0, 0, 630, 538);
    RotateImage1->SetAlign(TAlign::alClient);
    RotateImage1->SetAutoSize(true);
    RotateImage1->SetCenter(true);
    RotateImage1->Picture().SetGraphic(LoadAssetBitmap("chart.bmp"));
    RotateImage1->SetParentControl(ClientArea);

    CreateMarks();

    Button1 = new QPushButton(tr("move 1 degree at a time"), ClientArea);
    Button1->setObjectName("Button1");
    Button1->setGeometry(8, 8, 145, 25);
    Button1->setAutoDefault(true); // Enter clicks it while it has the focus
    connect(Button1, &QPushButton::clicked, this, Guarded(this, &TForm1::Button1Click));

    TrackBar1 = new TTrackBar(ClientArea);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setGeometry(480, 16, 137, 33);
    TrackBar1->setRange(0, 359);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    connect(TrackBar1, &TTrackBar::Change, this, Guarded(this, &TForm1::TrackBar1Change));

    CreateStartUpPanel();

    // File and Help keep their English captions and items as they stand,
    // with no letter underlined; Alt+F and Alt+H open them all the same, as
    // the Sky menu's mnemonic opens it, and Ctrl+Q closes, unshown. A
    // language that gives them letters of their own opens them by those.
    File1 = menuBar()->addMenu(tr("File"));
    File1->setObjectName("File1");
    close1 = AddMenuItem(File1, "close1", tr("close"), &TForm1::close1Click);
    // The printed kit, after close so that close stays the menu's first item.
    File1->addSeparator();
    print1 = AddMenuItem(File1, "print1", tr("&print\u2026"), &TForm1::print1Click, QKeySequence::Print);
    exportkit1 = AddMenuItem(File1, "exportkit1", tr("&export kit\u2026"), &TForm1::exportkit1Click);
    Sky1 = menuBar()->addMenu(tr("&Sky"));
    Sky1->setObjectName("Sky1");
    place1 = AddMenuItem(Sky1, "place1", tr("&place\u2026"), &TForm1::place1Click, Qt::CTRL | Qt::Key_L);
    dateandtime1 =
        AddMenuItem(Sky1, "dateandtime1", tr("&date and time\u2026"), &TForm1::dateandtime1Click, Qt::CTRL | Qt::Key_D);
    now1 = AddMenuItem(Sky1, "now1", tr("&now"), &TForm1::now1Click);
    followtheclock1 = AddMenuItem(Sky1, "followtheclock1", tr("&follow the clock"), &TForm1::followtheclock1Click);
    followtheclock1->setCheckable(true);
    Sky1->addSeparator();
    whatisup1 = AddMenuItem(Sky1, "whatisup1", tr("&what is up\u2026"), &TForm1::whatisup1Click, Qt::CTRL | Qt::Key_F);
    nightcolours1 = AddMenuItem(Sky1, "nightcolours1", tr("night &colours"), &TForm1::nightcolours1Click);
    nightcolours1->setCheckable(true);
    tonight1 = AddMenuItem(Sky1, "tonight1", tr("&tonight\u2026"), &TForm1::tonight1Click, Qt::CTRL | Qt::Key_T);
    deepsky1 = AddMenuItem(Sky1, "deepsky1", tr("deep s&ky"), &TForm1::deepsky1Click);
    deepsky1->setCheckable(true);
    CreateLanguageMenu();
    Sky1->addSeparator();
    zoomin1 = AddMenuItem(Sky1, "zoomin1", tr("zoom &in"), &TForm1::zoomin1Click, QKeySequence::ZoomIn);
    // Ctrl+= as well: the key of + without Shift.
    zoomin1->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomout1 = AddMenuItem(Sky1, "zoomout1", tr("zoom &out"), &TForm1::zoomout1Click, QKeySequence::ZoomOut);
    actualsize1 = AddMenuItem(Sky1, "actualsize1", tr("&actual size"), &TForm1::actualsize1Click, Qt::CTRL | Qt::Key_0);
    // Whether a larger size fits depends on the screen the window is on now.
    connect(Sky1, &QMenu::aboutToShow, this, &TForm1::UpdateZoomItems);
    Help1 = menuBar()->addMenu(tr("Help"));
    Help1->setObjectName("Help1");
    about1 = AddMenuItem(Help1, "about1", tr("about"), &TForm1::about1Click);
    credits1 = AddMenuItem(Help1, "credits1", tr("&credits and licences\u2026"), &TForm1::credits1Click);
    for (const auto &[key, menu] : {std::pair{Qt::ALT | Qt::Key_F, File1}, std::pair{Qt::ALT | Qt::Key_H, Help1}})
        if (QKeySequence::mnemonic(menu->title()).isEmpty())
            connect(new QShortcut(key, this), &QShortcut::activated, this, [this, menu] { OpenMenu(menu); });
    connect(new QShortcut(Qt::CTRL | Qt::Key_Q, this), &QShortcut::activated, close1, &QAction::trigger);
    // Escape puts the title panel away; once it is gone Escape is free again.
    auto *putAway = new QShortcut(Qt::Key_Escape, this);
    putAway->setObjectName("PutPanelAway");
    connect(putAway, &QShortcut::activated, this, &TForm1::HideStartUpPanel);
    // F10 and Alt pressed alone open the menu bar's first menu.
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this, [this] { OpenMenu(File1); });
    qApp->installEventFilter(this);

    setTabOrder(Button1, TrackBar1);
    Button1->setFocus();

    RotateImage1->EndLoading();
    // Sized before it is placed, so that the place is the frame's.
    FitSizeHints();
    move(16, -1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    connect(Timer1, &QTimer::timeout, this, Guarded(this, &TForm1::Timer1Timer));
    Timer1->start(1000);

    ClockTimer = new QTimer(this);
    ClockTimer->setObjectName("ClockTimer");
    ClockTimer->setInterval(10000);
    connect(ClockTimer, &QTimer::timeout, this, Guarded(this, &TForm1::ClockTimerTimer));

    ListTimer = new QTimer(this);
    ListTimer->setObjectName("ListTimer");
    ListTimer->setSingleShot(true);
    ListTimer->setInterval(50);
    connect(ListTimer, &QTimer::timeout, this, Guarded(this, &TForm1::FillSkyList));

    RotateImage1->installEventFilter(this);
    NameForScreenReaders();
    ShowReadBack();
    // In another language the date ring's months are its own, drawn (and
    // kept) in place of the built-in chart's English ones.
    if (!DateRingMonths().isEmpty())
        ShowChartPictures(MakeChartPictures(SkyState1->Place(), mPixelRatio, false, false), mPixelRatio);
}

void TForm1::NameForScreenReaders()
{
    RotateImage1->setAccessibleName(tr("sky chart"));
    Button1->setAccessibleDescription(tr("turns the chart one degree: four minutes later, or a day earlier at the "
                                         "same hour"));
    TrackBar1->setAccessibleName(tr("turn of the chart"));
    Shape1->setAccessibleName(tr("sky window"));
    StarRing1->setAccessibleName(tr("ring of the chosen star"));
    BodyLayer1->setAccessibleName(tr("the Sun, the Moon and the planets"));
    ProPanel1->setAccessibleName(QStringLiteral("%1 %2").arg(kProgramCaption, RxLabel1->Caption()));
    Image1->setAccessibleName(tr("the chart in small"));
    menuBar()->setAccessibleName(tr("menu bar"));
    for (QMenu *menu : {File1, Sky1, Help1})
        menu->setAccessibleName(menu->title().remove('&'));
    //: The Sky menu's submenu, as a screen reader names it.
    language1->setAccessibleName(tr("language"));
}

QAction *TForm1::AddMenuItem(QMenu *menu, const char *name, const QString &caption, void (TForm1::*handler)(),
                             const QKeySequence &shortcut)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    connect(item, &QAction::triggered, this, Guarded(this, handler));
    return item;
}

// Sky → language: the system's language or one of the program's, each in
// its own name; the choice is kept and speaks from the next start.
void TForm1::CreateLanguageMenu()
{
    language1 = Sky1->addMenu(tr("&language"));
    language1->setObjectName("language1");
    auto *group = new QActionGroup(language1);
    const QString kept = ReadSettings().language;
    QStringList choices = Languages();
    choices.prepend(QString());
    for (const QString &language : choices) {
        QAction *item = language1->addAction(language.isEmpty() ? tr("the system's") : LanguageName(language));
        item->setObjectName(language.isEmpty() ? QStringLiteral("languagesystem1") : "language_" + language);
        item->setCheckable(true);
        item->setChecked(language == kept);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, language] {
            Keep([&language](TSettings &settings) { settings.language = language; });
            if (RunLanguage(language) == InstalledLanguage())
                return;
            TMessageBox box(QMessageBox::Information, kProgramCaption,
                            tr("Quorvel will speak %1 from its next start.").arg(LanguageName(RunLanguage(language))),
                            this);
            box.setObjectName("LanguageBox");
            box.exec();
        });
    }
}

void TForm1::CreateMarks()
{
    Shape1 = new TShape;
    Shape1->setObjectName("Shape1");
    Shape1->SetBounds(160, 80, 313, 273);
    Shape1->SetParentControl(ClientArea);
    // The pointer reaches the chart through the sky window and the ring.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    StarRing1 = new TStarRing(ClientArea);
    StarRing1->hide();
    // The Sun, Moon and planets over the sky window, under the ring.
    BodyLayer1 = new TBodyLayer(ClientArea);
    BodyLayer1->setGeometry(0, 0, 630, 538);
    std::map<sky::Body, QString> letters;
    for (const sky::Body body : sky::kBodies)
        letters[body] = BodyLetter(body);
    BodyLayer1->SetLetters(std::move(letters));
    BodyLayer1->stackUnder(StarRing1);
    BodyLayer1->hide();

    const auto createMark = [this](const MarkDesign &design, const QString &caption, int pixelSize) {
        TLabel *label = CreateLabel(ClientArea, design.name, caption, design.box);
        label->SetColor(clWhite);
        label->SetClear(design.clear);
        label->SetAlignment(design.alignment);
        label->SetLabelFont(ArialCyr(pixelSize, true), clGreen);
        return label;
    };
    for (int i = 0; i < int(std::size(kHourMarks)); ++i) {
        HourLabels.push_back(createMark(kHourMarks[i], HourCaption(i), 11));
        HourLabels.back()->SetAutoSize(true);
    }
    for (const MarkDesign &design : kCompassMarks)
        CompassLabels.push_back(createMark(design, tr(design.caption), 15));
}

void TForm1::CreateStartUpPanel()
{
    ProPanel1 = new TProPanel(ClientArea);
    ProPanel1->setObjectName("ProPanel1");
    ProPanel1->SetBounds({112, 104, 412, 209});
    TWinControl *panel = ProPanel1->Client();

    // The title: four shadows toward the lower right, a highlight pass that
    // the face then covers.
    ProLabel1 = CreateLabel(panel, "ProLabel1", kProgramCaption, {32, 72, 233, 41});
    ProLabel1->SetAlignment(Qt::AlignHCenter);
    ProLabel1->SetLabelFont(ArialCyr(24, true, true), clBtnFace);
    ProLabel1->SetPasses({{{1, 1}, clBtnShadow},
                          {{2, 2}, clBtnShadow},
                          {{3, 3}, clBtnShadow},
                          {{4, 4}, clBtnShadow},
                          {{0, 0}, clBtnHighlight}});

    RxLabel1 = CreateLabel(panel, "RxLabel1", tr("by the Quorvel team"), {48, 136, 201, 25});
    RxLabel1->SetAlignment(Qt::AlignHCenter);
    RxLabel1->SetHorizontalInset(1);
    RxLabel1->SetLabelFont(ArialCyr(13, true, true), clWindowText);
    RxLabel1->SetPasses({{{-1, -1}, clBtnHighlight}});

    Image1 = new TImage;
    Image1->setObjectName("Image1");
    Image1->SetBounds(264, 56, 129, 129);
    Image1->SetPicture(*LoadAssetBitmap("thumbnail.bmp"));
    Image1->SetParentControl(panel);
}

void TForm1::Button1Click()
{
    const long double previous = TimeAngle();
    if (TimeAngle() == 360)
        SetTimeAngle(0);
    SetTimeAngle(TimeAngle() + 1);
    TurnedByHand(previous);
}

void TForm1::TrackBar1Change()
{
    const long double previous = TimeAngle();
    SetTimeAngle(static_cast<long double>(TrackBar1->value()));
    TurnedByHand(previous);
}

void TForm1::TurnedByHand(long double previousTimeAngle)
{
    if (followtheclock1->isChecked())
        FollowTheClock(false);
    SkyState1->FollowTurn(previousTimeAngle, TimeAngle());
    ShowReadBack();
}

void TForm1::ShowInstant()
{
    const long double angle = SkyState1->TimeAngleOf(*SkyState1->Instant());
    SetTimeAngle(angle);
    PlaceHourMarks();
    {
        const QSignalBlocker quiet(TrackBar1); // the slider only shows the nearest degree
        TrackBar1->setValue(int(std::lround(double(angle))) % 360);
    }
    ShowReadBack();
}

QString TForm1::ReadBack() const
{
    return SkyState1->ReadBack(TimeAngle());
}

bool TForm1::MomentWaits()
{
    if (!mMomentPutOff || !SkyState1->Instant())
        return false;
    mMomentWaiting = true;
    return true;
}

void TForm1::ShowPutOffMoment()
{
    if (!std::exchange(mMomentPutOff, false) || !std::exchange(mMomentWaiting, false))
        return;
    ShowBodies();
    ShowReadBack();
}

void TForm1::ShowReadBack()
{
    if (!MomentWaits()) {
        const QString said = ReadBack();
        RotateImage1->setToolTip(said);
        RotateImage1->setAccessibleDescription(said);
        TrackBar1->setToolTip(said);
        // A screen reader hears the date and hour of every turn.
        TrackBar1->setAccessibleDescription(MomentInWords(*this));
        QAccessibleValueChangeEvent turned(RotateImage1, double(TimeAngle()));
        QAccessible::updateAccessibility(&turned);
    }
    // The caption says the place and moment once either is chosen.
    const QString chosen = SkyState1->Chosen();
    setWindowTitle(chosen.isEmpty() ? QString(kProgramCaption)
                                    : QStringLiteral("%1 \u2014 %2").arg(kProgramCaption, Echoed(chosen)));
}

void TForm1::dateandtime1Click()
{
    TDateTimeDialog dialog(SkyState1->Instant().value_or(SkyState1->Clock()), SkyState1->Zone(), SkyState1->Clock,
                           this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A moment chosen is shown until another is: the clock no longer moves
    // it, as after a turn by hand.
    if (followtheclock1->isChecked())
        FollowTheClock(false);
    SkyState1->SetInstant(dialog.Instant(), dialog.ChosenZone());
    // The zone chosen is kept with the place shown, for the next start.
    const std::string zone = dialog.ChosenZone().id().toStdString();
    if (zone != ReadSettings().Place().zone) {
        sky::Place place = SkyState1->Place();
        place.zone = zone;
        Keep([&place](TSettings &kept) { kept.place = place; });
    }
}

void TForm1::now1Click()
{
    SkyState1->SetInstant(SkyState1->Clock());
}

void TForm1::followtheclock1Click()
{
    FollowTheClock(followtheclock1->isChecked());
}

void TForm1::FollowTheClock(bool on, bool keep)
{
    if (on) {
        try {
            SkyState1->SetInstant(SkyState1->Clock());
        } catch (...) {
            followtheclock1->setChecked(false);
            throw;
        }
        ClockTimer->start();
    } else {
        ClockTimer->stop();
    }
    followtheclock1->setChecked(on);
    if (keep)
        Keep([on](TSettings &kept) { kept.followsClock = on; });
}

void TForm1::Keep(const std::function<void(TSettings &)> &change)
{
    TSettings kept = ReadSettings();
    change(kept);
    if (const QString why = WriteSettings(kept); !why.isEmpty()) {
        TMessageBox box(QMessageBox::Warning, kProgramCaption,
                        tr("The window shows your choice, but it could not be kept for the next "
                           "start: %1.")
                            .arg(why),
                        this);
        box.setObjectName("NotKeptBox");
        box.exec();
    }
}

void TForm1::ClockTimerTimer()
{
    SkyState1->SetInstant(SkyState1->Clock());
}

long double TForm1::TimeAngle() const
{
    return SkyState1->ChartTurn(RotateImage1->Angle());
}

void TForm1::SetTimeAngle(long double angle)
{
    RotateImage1->SetAngle(SkyState1->ChartTurn(angle));
    ChartMoved();
}

void TForm1::ChartMoved()
{
    ShowBodies();
    Remark();
    if (SkyList1 && SkyList1->isVisible() && !ListTimer->isActive())
        ListTimer->start();
}

void TForm1::MarkStar(const sky::Star *star)
{
    mMarked = star;
    mMarkedBody.reset();
    mMarkedPoint.reset();
    StarRing1->setVisible(star);
    if (!star)
        return;
    StarRing1->SetCentre(ClientPointOfSky(star->rightAscension, star->declination));
}

void TForm1::whatisup1Click()
{
    if (!SkyList1) {
        SkyList1 = new TSkyList(this);
        connect(SkyList1, &TSkyList::RowSelected, this, &TForm1::MarkRow);
        SkyList1->Model->Describe = [this](const TSkyListModel::Row &row) { return DescribeRow(row); };
    }
    FillSkyList();
    PlaceBeside(SkyList1, this);
    SkyList1->show();
    SkyList1->raise();
    SkyList1->activateWindow();
}

void TForm1::FillSkyList()
{
    if (!SkyList1)
        return;
    // With a moment set, altitudes and azimuths of date.
    const sky::SkyOfDate *ofDate = SkyState1->SkyOfTheInstant();
    std::vector<TSkyListModel::Row> rows = BodyRows();
    for (TSkyListModel::Row &row : DeepSkyRows())
        rows.push_back(std::move(row));
    SkyList1->Fill(sky::BuiltInCatalogue(), SkyState1->Place().latitude, SkyState1->SiderealTimeOf(TimeAngle()), ofDate,
                   std::move(rows));
}

std::vector<TSkyListModel::Row> TForm1::DeepSkyRows() const
{
    std::vector<TSkyListModel::Row> rows;
    for (const sky::DeepSkyObject &object : sky::DeepSkyObjects()) {
        const sky::Horizontal at = SkyState1->StarAt(object.rightAscension, object.declination, TimeAngle());
        // Sorted by magnitude after the stars, those with none last before the constellations.
        TSkyListModel::Row row{nullptr,
                               DeepSkyRowName(object),
                               DeepSkySearchText(object),
                               std::isnan(object.magnitude) ? 98 : object.magnitude,
                               at.altitude,
                               at.azimuth,
                               std::nullopt,
                               at.altitude > 0};
        row.deepSky = &object;
        // Found by name even while the chart does not show them.
        row.searchedOnly = !mDeepSky;
        rows.push_back(std::move(row));
    }
    return rows;
}

QString TForm1::PointerText(QPoint client) const
{
    // The pointer's pixel, by its centre, back through the turn as drawn.
    const QPointF pointer = RotateImage1->mapFrom(ClientArea, QPointF(client) + QPointF(0.5, 0.5));
    // The Sun, Moon and planets first: they stand in front of the stars.
    const TMomentSky *moment = SkyState1->MomentSky();
    if (moment)
        if (const std::optional<sky::Body> body = BodyLayer1->BodyAt(QPointF(client) + QPointF(0.5, 0.5)))
            return moment->DescribeBody(*body, *SkyState1->Instant()) + Doubt();
    const TPlanePoint picture = RotateImage1->PictureAt(ToPlane(pointer));
    const std::optional<sky::ChartFinding> found = SkyState1->Lookup().At(ChartPoint(picture, mPixelRatio), mDeepSky);
    if (!found)
        return {};
    const sky::SkyPosition position = found->position;
    const sky::Horizontal at = SkyState1->StarAt(position.rightAscension, position.declination, TimeAngle());
    if (found->deepSky)
        return DescribeDeepSky(*found->deepSky, at,
                               moment
                                   ? std::optional(moment->StarEventsOf(position.rightAscension, position.declination))
                                   : std::nullopt,
                               SkyState1->Zone()) +
               Doubt();
    QString said = FindingText(sky::BuiltInCatalogue(), *found, at);
    // A star's day, once a moment is set.
    if (found->star && moment)
        said += '\n' + moment->StarDay(position.rightAscension, position.declination);
    return said + Doubt();
}

QString TForm1::Doubt() const
{
    const std::optional<QDateTime> instant = SkyState1->Instant();
    const QString doubt = instant ? OutsideCheckedYears(*instant) : QString();
    return doubt.isEmpty() ? QString() : "\n(" + doubt + ")";
}

void TForm1::setVisible(bool visible)
{
    // The stored position is the window's outer corner: under a window
    // manager its frame's, so that the title bar is on the screen. The frame
    // is asked for before the window is first shown.
    if (visible && !mFramePlaced) {
        mFramePlaced = true;
        // The size settles first: a resize while showing would ask for the
        // client's position again.
        ensurePolished();
        layout()->activate();
        create();
        windowHandle()->setFramePosition(pos());
    }
    QMainWindow::setVisible(visible);
}

void TForm1::OpenMenu(QMenu *menu)
{
    activateWindow();
    menuBar()->setActiveAction(menu->menuAction());
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RotateImage1 && event->type() == QEvent::Paint) {
        if (mMomentPutOff)
            QTimer::singleShot(0, this, Guarded(this, &TForm1::ShowPutOffMoment));
        if (!std::exchange(mLargestSizeWanted, true))
            QTimer::singleShot(0, this, Guarded(this, &TForm1::FitSizeHints));
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool alt = key->key() == Qt::Key_Alt;
        if (event->type() == QEvent::KeyPress)
            mAltAlone = alt;
        else if (alt && mAltAlone && isActiveWindow() && !QApplication::activePopupWidget()) {
            mAltAlone = false;
            OpenMenu(File1);
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        mAltAlone = false;
        // A click on the title panel puts it away.
        if (auto *widget = qobject_cast<QWidget *>(watched);
            widget && ProPanel1->isVisible() && (widget == ProPanel1 || ProPanel1->isAncestorOf(widget))) {
            HideStartUpPanel();
            return true;
        }
    }
    if (watched != RotateImage1 || event->type() != QEvent::ToolTip)
        return QMainWindow::eventFilter(watched, event);
    // Off the star field the chart's own tooltip, the read-back, shows.
    const auto *help = static_cast<QHelpEvent *>(event);
    const QString said = PointerText(RotateImage1->mapTo(ClientArea, help->pos()));
    if (said.isEmpty())
        return false;
    // The tip goes as soon as the pointer moves, and the next one follows at once.
    QToolTip::showText(help->globalPos(), said, RotateImage1, QRect(help->pos(), QSize(1, 1)));
    return true;
}

// The start's pictures, made on a thread of their own; one request at a
// time.
struct TForm1::PicturesAhead {
    std::mutex guard;
    std::optional<PictureRequest> request;
    std::future<ChartPictures> pictures;
};

TForm1::PicturesAhead &TForm1::MadeAhead()
{
    static PicturesAhead ahead;
    return ahead;
}

void TForm1::StartMakingPictures(const sky::Place &place, double viewSize, bool night, bool deepSky)
{
    PicturesAhead &ahead = MadeAhead();
    const std::lock_guard lock(ahead.guard);
    if (ahead.request)
        return;
    // Before the window is shown its pixel ratio is the view size's.
    PictureRequest request{place.latitude, viewSize, night, deepSky, DateRingMonths()};
    ahead.pictures = std::async(std::launch::async, [request] { return MakeChartPictures(request); });
    ahead.request = std::move(request);
}

void TForm1::ForgetPicturesMadeAhead()
{
    PicturesAhead &ahead = MadeAhead();
    const std::lock_guard lock(ahead.guard);
    if (ahead.pictures.valid())
        ahead.pictures.wait();
    ahead.pictures = {};
    ahead.request.reset();
}

TForm1::ChartPictures TForm1::MakeChartPictures(const sky::Place &place, double ratio, bool night, bool deepSky)
{
    // In another language the date ring's months are its own.
    const PictureRequest request{place.latitude, ratio, night, deepSky, DateRingMonths()};
    {
        PicturesAhead &ahead = MadeAhead();
        const std::lock_guard lock(ahead.guard);
        if (ahead.pictures.valid()) {
            // Made ahead: taken. Else still waited for, so that the two
            // never draw the same kept chart at once.
            if (ahead.request == request) {
                ahead.request.reset();
                return ahead.pictures.get();
            }
            ahead.pictures.wait();
        }
    }
    return MakeChartPictures(request);
}

TForm1::ChartPictures TForm1::MakeChartPictures(const PictureRequest &request)
{
    ChartPictures pictures;
    const sky::Place place{"", "", request.latitude, 0};
    const double ratio = request.ratio;
    const bool deepSky = request.deepSky;
    const QStringList &months = request.months;
    if (IsDefaultChart(place) && ratio == 1 && !deepSky && months.isEmpty()) {
        pictures = {LoadAssetBitmap("chart.bmp"), LoadAssetBitmap("thumbnail.bmp")};
    } else {
        // Finer screens have pixels enough to need less supersampling; the
        // default chart's months alone drawn anew look as the built-in one.
        const int supersampling = ratio >= 2                                        ? 2
                                  : IsDefaultChart(place) && ratio == 1 && !deepSky ? chart::kBuiltInSupersampling
                                                                                    : chart::kRunTimeSupersampling;
        // Drawn once for a latitude and kept, so that the next start at a
        // saved place is as quick as the default one.
        const chart::DrawnChart drawn = chart::CachedChart(
            chart::ChartCacheFolder(), chart::ChartKey(place.latitude, ratio, supersampling, deepSky, months),
            chart::DrawnShape(ratio), [&] {
                QImage chart = chart::DrawChart(sky::Planisphere(place.latitude), sky::BuiltInCatalogue(),
                                                supersampling, nullptr, ratio, deepSky, months);
                return chart::DrawnChart{chart, chart::Thumbnail(chart, ratio)};
            });
        pictures = {BitmapFromImage(drawn.chart), BitmapFromImage(drawn.thumbnail)};
    }
    if (request.night)
        pictures = {NightBitmap(std::move(pictures.chart)), NightBitmap(std::move(pictures.thumbnail))};
    return pictures;
}

void TForm1::SetNightColours(bool on)
{
    if (on == NightColours())
        return;
    ChartPictures pictures = MakeChartPictures(SkyState1->Place(), mPixelRatio, on, mDeepSky);
    try {
        ShowChartPictures(std::move(pictures), mPixelRatio);
    } catch (...) {
        nightcolours1->setChecked(NightColours());
        throw;
    }
    ::SetNightColours(on);
    // Teal would turn a middling red under the panel's dark title: at night
    // the panel is a dim red with its title and credit line in the ink's red.
    ProPanel1->Client()->SetColor(on ? clSilver : clTeal);
    ProLabel1->SetLabelFont(ProLabel1->font(), on ? clWindowText : clBtnFace);
    nightcolours1->setChecked(on);
}

void TForm1::SetDeepSky(bool on)
{
    if (on == mDeepSky)
        return;
    ChartPictures pictures = MakeChartPictures(SkyState1->Place(), mPixelRatio, NightColours(), on);
    ShowChartPictures(std::move(pictures), mPixelRatio);
    mDeepSky = on;
    deepsky1->setChecked(on);
    // The list gains or loses the deep-sky objects.
    FillSkyList();
}

void TForm1::deepsky1Click()
{
    try {
        SetDeepSky(deepsky1->isChecked());
    } catch (...) {
        deepsky1->setChecked(mDeepSky);
        throw;
    }
    Keep([this](TSettings &kept) { kept.deepSky = mDeepSky; });
}

void TForm1::nightcolours1Click()
{
    SetNightColours(nightcolours1->isChecked());
    Keep([](TSettings &kept) { kept.night = NightColours(); });
}

void TForm1::ShowChartPictures(ChartPictures pictures, double ratio)
{
    RotateImage1->Picture().SetGraphic(std::move(pictures.chart));
    // The described panel shows the default chart's corner; a chosen
    // place's chart shows whole.
    Image1->SetPicture(*pictures.thumbnail, ratio, !IsDefaultChart(SkyState1->Place()));
}

void TForm1::UsePixelRatio(double screenRatio)
{
    if (!(screenRatio > 0))
        return;
    mScreenRatio = screenRatio;
    const double ratio = screenRatio * mViewSize;
    if (ratio == mPixelRatio)
        return;
    ChartPictures pictures = MakeChartPictures(SkyState1->Place(), ratio, NightColours(), mDeepSky);
    const double previous = mPixelRatio;
    RotateImage1->SetPixelRatio(ratio);
    try {
        ShowChartPictures(std::move(pictures), ratio);
    } catch (...) {
        RotateImage1->SetPixelRatio(previous);
        throw;
    }
    mPixelRatio = ratio;
    BodyLayer1->SetPixelRatio(mViewSize == 1 ? 0 : ratio);
    ShowBodies();
    Remark();
}

namespace {

QFont ScaledFont(QFont font, double size)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * size);
    else
        font.setPixelSize(qRound(font.pixelSize() * size));
    return font;
}

QFont MenuBarLetters(double size)
{
    return size == 1 ? QFont() : ScaledFont(QApplication::font("QMenuBar"), size);
}

} // namespace

void TForm1::SetViewSize(double size)
{
    if (std::find(std::begin(kViewSizes), std::end(kViewSizes), size) == std::end(kViewSizes) || size == mViewSize)
        return;
    const double previous = mViewSize;
    mViewSize = size;
    try {
        UsePixelRatio(mScreenRatio);
    } catch (...) {
        mViewSize = previous;
        throw;
    }
    QWidget *focused = QApplication::focusWidget();
    const bool focusInside = focused && ClientArea->isAncestorOf(focused);
    if (size == 1) {
        // The client area back in the window itself, as designed.
        QWidget *view = takeCentralWidget();
        ZoomView->scene()->items().constFirst()->setVisible(false);
        static_cast<QGraphicsProxyWidget *>(ZoomView->scene()->items().constFirst())->setWidget(nullptr);
        setCentralWidget(ClientArea);
        ClientArea->show();
        delete view;
        ZoomView = nullptr;
    } else {
        if (!ZoomView) {
            // The client area drawn through a scaling view: the same widgets
            // at the same designed pixels, each painted through the scale
            // (texts and lines at the screen's pixels, the pictures drawn
            // at the ratio they are shown at), input mapped back.
            takeCentralWidget();
            ZoomView = new QGraphicsView;
            ZoomView->setObjectName("ZoomView");
            ZoomView->setFrameShape(QFrame::NoFrame);
            ZoomView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            ZoomView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            ZoomView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            auto *scene = new QGraphicsScene(ZoomView);
            // At the scene's corner, not where it stood under the menu bar.
            ClientArea->move(0, 0);
            scene->addWidget(ClientArea)->setPos(0, 0);
            scene->setSceneRect(ClientArea->rect());
            ZoomView->setScene(scene);
            setCentralWidget(ZoomView);
            ClientArea->show();
        }
        ZoomView->setTransform(QTransform::fromScale(size, size));
        ZoomView->setFixedSize((QSizeF(ClientArea->size()) * size).toSize());
    }
    // The menu bar and its menus, and the tooltips, in letters to match.
    const QFont letters = MenuBarLetters(size);
    menuBar()->setFont(letters);
    for (QMenu *menu : menuBar()->findChildren<QMenu *>())
        menu->setFont(letters);
    static const QFont tipsAtOne = QToolTip::font();
    QToolTip::setFont(ScaledFont(tipsAtOne, size));
    // The window takes the menu bar's new height at once.
    menuBar()->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    FitSizeHints();
    if (focusInside)
        focused->setFocus();
    UpdateZoomItems();
}

void TForm1::UpdateZoomItems()
{
    zoomin1->setEnabled(mViewSize < LargestFittingViewSize());
    zoomout1->setEnabled(mViewSize != kViewSizes[0]);
}

void TForm1::StepViewSize(int step)
{
    const auto at = std::find(std::begin(kViewSizes), std::end(kViewSizes), mViewSize);
    auto index = std::clamp<std::ptrdiff_t>(at - std::begin(kViewSizes) + step, 0, std::size(kViewSizes) - 1);
    // Larger only while the whole window still fits the screen's free area.
    while (step > 0 && kViewSizes[index] > std::max(mViewSize, LargestFittingViewSize()))
        --index;
    if (mViewSizeBeforeMaximise) {
        // A zoom by keys ends the maximised state from where it stands.
        mViewSizeBeforeMaximise = 0;
        showNormal();
    }
    SetKeptViewSize(kViewSizes[index]);
    UpdateZoomItems();
}

void TForm1::SetKeptViewSize(double size)
{
    SetViewSize(size);
    Keep([this](TSettings &kept) { kept.viewSize = mViewSize; });
}

QSize TForm1::WindowSizeAt(double size) const
{
    // The menu bar's height in the letters of that size: its margins stay,
    // its line of text changes.
    const int menuBarHeight = menuBar()->sizeHint().height() - QFontMetrics(menuBar()->font()).height() +
                              QFontMetrics(MenuBarLetters(size)).height();
    return QSize(qRound(ClientArea->width() * size), qRound(ClientArea->height() * size) + menuBarHeight);
}

double TForm1::LargestFittingViewSize() const
{
    const QScreen *shown = screen();
    if (!shown)
        return kViewSizes[0];
    const QSize room = shown->availableGeometry().size();
    // The frame's edges as the window manager draws them; none known before
    // the window is first shown.
    const QSize frame = frameGeometry().size() - geometry().size();
    for (auto size = std::rbegin(kViewSizes); size != std::rend(kViewSizes); ++size)
        if (const QSize whole = WindowSizeAt(*size) + frame;
            whole.width() <= room.width() && whole.height() <= room.height())
            return *size;
    return kViewSizes[0];
}

void TForm1::FitSizeHints()
{
    // From the size shown (or the size before maximising) to the largest
    // that fits: the window manager offers maximising only when the two
    // differ, and takes the window to the largest at most, never beyond.
    // The increment keeps a drag by the frame's edges at the two ends.
    if (isMaximized())
        return;
    const double from = mViewSizeBeforeMaximise ? mViewSizeBeforeMaximise : mViewSize;
    const double to = mViewSizeBeforeMaximise ? mViewSize
                      : mLargestSizeWanted    ? std::max(from, LargestFittingViewSize())
                                              : from;
    // Each size lays out the menu bar: the same one once.
    const QSize low = WindowSizeAt(from);
    const QSize high = to == from ? low : WindowSizeAt(to);
    setMinimumSize(low);
    setMaximumSize(high);
    setBaseSize(low);
    setSizeIncrement(high == low
                         ? QSize()
                         : QSize(std::max(1, high.width() - low.width()), std::max(1, high.height() - low.height())));
    // Resized only when it must: a resize moves to the frameless position.
    // While restoring, the window manager brings the size and place back
    // itself; a resize before the window has heard of its place would move
    // it to the maximised one.
    if (!isMaximized() && !mRestoring && size() != low)
        resize(low);
}

void TForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // The maximise button (or the window manager's key) zooms to the largest
    // size that fits; restoring goes back to the size before. Done once the
    // window has heard of its state, which a change of size inside the state
    // change would undo.
    QTimer::singleShot(0, this, [this] {
        RunGuarded([this] {
            if (isMaximized() && !mViewSizeBeforeMaximise) {
                const double largest = LargestFittingViewSize();
                mViewSizeBeforeMaximise = mViewSize;
                SetKeptViewSize(largest);
            } else if (!isMaximized() && mViewSizeBeforeMaximise) {
                const double before = mViewSizeBeforeMaximise;
                mViewSizeBeforeMaximise = 0;
                mRestoring = true;
                const auto restored = qScopeGuard([this] { mRestoring = false; });
                SetKeptViewSize(before);
                // A window manager that leaves the size is shown the way back.
                BackToTheSizeShownSoon();
            }
        });
    });
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // A drag by the frame's edges goes back to the size shown: only the
    // view sizes are offered, by the zoom or by maximising. Looked at a
    // moment later: a maximised window may hear of its new size before it
    // hears of its new state.
    if (isVisible() && !isMaximized() && !mViewSizeBeforeMaximise && event->size() != minimumSize())
        BackToTheSizeShownSoon();
}

void TForm1::BackToTheSizeShownSoon()
{
    QTimer::singleShot(300, this, [this] {
        if (!isMaximized() && !mViewSizeBeforeMaximise && size() != minimumSize())
            resize(minimumSize());
    });
}

void TForm1::zoomin1Click()
{
    StepViewSize(+1);
}

void TForm1::zoomout1Click()
{
    StepViewSize(-1);
}

void TForm1::actualsize1Click()
{
    StepViewSize(-int(std::size(kViewSizes)));
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    UsePixelRatio(devicePixelRatioF());
    FitSizeHints();
    if (QWindow *window = windowHandle(); window && !mFollowsScreens) {
        mFollowsScreens = true;
        connect(window, &QWindow::screenChanged, this, [this] {
            RunGuarded([this] {
                UsePixelRatio(devicePixelRatioF());
                FitSizeHints();
            });
        });
    }
}

void TForm1::ShowPlace(const sky::Place &previous)
{
    // Everything new is made before anything changes.
    const sky::Place &place = SkyState1->Place();
    const sky::Planisphere &planisphere = SkyState1->Planisphere();
    ChartPictures pictures = MakeChartPictures(place, mPixelRatio, NightColours(), mDeepSky);
    QPolygonF horizon;
    if (!IsDefaultChart(place))
        for (const sky::Point &point : planisphere.HorizonInClient())
            horizon << ToQt(point);
    const long double timeAngle = sky::Planisphere(previous.latitude).TurnOfTimeAngle(RotateImage1->Angle());
    ShowChartPictures(std::move(pictures), mPixelRatio);
    try {
        // The instant shown stays; its sky depends on the new longitude.
        if (SkyState1->Instant())
            ShowInstant();
        else
            SetTimeAngle(timeAngle);
    } catch (...) {
        // The chart turns back to the previous place's picture as it was.
        ShowChartPictures(MakeChartPictures(previous, mPixelRatio, NightColours(), mDeepSky), mPixelRatio);
        throw;
    }
    if (horizon.isEmpty()) {
        Shape1->SetBounds(160, 80, 313, 273);
    } else {
        // The control's box holds the horizon's pixels, outline included.
        const QRect box = horizon.boundingRect().toAlignedRect().adjusted(0, 0, 1, 1);
        Shape1->SetBounds(box.x(), box.y(), box.width(), box.height());
        horizon.translate(-box.topLeft());
    }
    Shape1->SetPolygon(horizon);
    ShowMarksOfHemisphere(planisphere.South());
    ShowReadBack();
}

// In the south the hour marks trade places left to right (6PM on the right)
// and the compass reads N at the top, E on the left.
void TForm1::ShowMarksOfHemisphere(bool south)
{
    const int evening = 1, morning = 7, hours = 6; // 11PM ... 6PM, then 1AM ... 6AM
    for (int i = 0; i < int(std::size(kHourMarks)); ++i) {
        int shown = i;
        if (south && i >= evening && i < evening + hours)
            shown = i + hours;
        else if (south && i >= morning)
            shown = i - hours;
        HourLabels[i]->SetCaption(HourCaption(shown));
    }
    PlaceHourMarks();
    const int swapped[] = {3, 2, 1, 0}; // N, E, W, S read S, W, E, N
    for (int i = 0; i < int(std::size(kCompassMarks)); ++i)
        CompassLabels[i]->SetCaption(tr(kCompassMarks[south ? swapped[i] : i].caption));
}

namespace {

// Where a label's text puts ink, from the label's top-left corner: from its
// left (or centred in its box), its top at the ascent.
QRectF InkOf(const TLabel &label, Qt::Alignment alignment)
{
    const QFontMetrics metrics(label.font());
    const double left =
        alignment & Qt::AlignHCenter ? (label.Width() - metrics.horizontalAdvance(label.Caption())) / 2.0 : 0;
    return QRectF(metrics.tightBoundingRect(label.Caption())).translated(QPointF(left, metrics.ascent()));
}

} // namespace

void TForm1::PlaceHourMarks()
{
    const QPointF pivot(sky::kPivotInClient.x, sky::kPivotInClient.y);
    // Beyond the ring, with a pixel and a half of the window between.
    const double clear = TBodyLayer::kTwilightOuter + 2;
    std::vector<QRectF> inks;
    for (int i = 0; i < int(std::size(kHourMarks)); ++i) {
        TLabel *mark = HourLabels[i];
        // Measured once: the text's ink moves with its label.
        const QRectF ink = InkOf(*mark, Qt::AlignLeft);
        QPointF at = kHourMarks[i].box.topLeft();
        for (int step = 0; SkyState1->Instant() && step < 4; ++step) {
            // A boxed mark's white box would cut the ring too.
            const QRectF shown = mark->Clear() ? ink.translated(at) : QRectF(at, QSizeF(mark->size()));
            const QPointF nearest(std::clamp(pivot.x(), shown.left(), shown.right()),
                                  std::clamp(pivot.y(), shown.top(), shown.bottom()));
            const QPointF out = shown.center() - pivot;
            const double missing = clear - std::hypot(nearest.x() - pivot.x(), nearest.y() - pivot.y());
            if (missing <= 0)
                break;
            at += out / std::hypot(out.x(), out.y()) * (missing + 0.5);
        }
        const QPoint place(int(std::round(at.x())), int(std::round(at.y())));
        mark->SetBounds(place.x(), place.y(), mark->Width(), mark->Height());
        inks.push_back(ink.translated(place));
    }
    // The letters at the sides make room for a mark moved onto them, outward.
    for (int i = 0; i < int(std::size(kCompassMarks)); ++i) {
        TLabel *letter = CompassLabels[i];
        const QRectF ink = InkOf(*letter, Qt::AlignHCenter).adjusted(-3, -3, 3, 3);
        QPoint at = kCompassMarks[i].box.topLeft();
        const int outward = at.x() > pivot.x() ? 1 : at.x() < pivot.x() - 100 ? -1 : 0;
        for (int step = 0; outward && step < 20; ++step) {
            // A letter on its own white box hides what the box covers, so
            // with the marks moved the whole box makes room.
            const QRectF shown = SkyState1->Instant() && !letter->Clear()
                                     ? QRectF(at, QSizeF(letter->size())).adjusted(-1, -1, 1, 1)
                                     : ink.translated(at);
            if (std::none_of(inks.begin(), inks.end(), [&](const QRectF &ink) { return ink.intersects(shown); }))
                break;
            at.rx() += outward;
        }
        letter->SetBounds(at.x(), at.y(), letter->Width(), letter->Height());
    }
}

void TForm1::place1Click()
{
    TPlaceDialog dialog(SkyState1->Place(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    SkyState1->SetPlace(dialog.Place());
    // The default place is kept as none, so that it follows the system's zone.
    const sky::Place &place = SkyState1->Place();
    Keep([&place](TSettings &kept) { kept.place = IsDefaultPlace(place) ? std::nullopt : std::optional(place); });
}

void TForm1::close1Click()
{
    close();
}

void TForm1::print1Click()
{
    PrintKitWithDialog(this, *SkyState1);
}

void TForm1::exportkit1Click()
{
    ExportKitWithDialog(this, *SkyState1);
}

void TForm1::Timer1Timer()
{
    ++SplashTicks;
    if (SplashTicks == 10)
        HideStartUpPanel();
}

void TForm1::HideStartUpPanel()
{
    ProPanel1->hide();
    Timer1->stop();
    SplashTicks = 0;
    findChild<QShortcut *>("PutPanelAway")->setEnabled(false);
}

void TForm1::about1Click()
{
    // No parent, so that the box is centred on the screen; exec() makes it
    // modal to the whole program.
    TMessageBox box(QMessageBox::Information, tr("Information"),
                    tr("%1 (c) 2026 The Quorvel team").arg(kProgramCaption), screen());
    box.setObjectName("AboutBox");
    box.exec();
}

void TForm1::credits1Click()
{
    TMessageBox box(QMessageBox::Information, tr("credits and licences"), CreditsText(), this);
    box.setObjectName("CreditsBox");
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QPointF TForm1::ClientPointOfSky(double rightAscension, double declination) const
{
    const sky::Point picture = SkyState1->Planisphere().Project(rightAscension, declination);
    return RotateImage1->mapTo(ClientArea, ToQt(RotateImage1->ShownAt(PicturePixel(picture, mPixelRatio))));
}

void TForm1::ShowBodies()
{
    if (MomentWaits())
        return;
    // The sky window's tone follows the Sun's altitude at the moment shown.
    const std::optional<int> darkness = SkyState1->Darkness();
    Shape1->SetDarkness(darkness);
    const TMomentSky *moment = SkyState1->MomentSky();
    if (!moment) {
        BodyLayer1->hide();
        BodyLayer1->SetBodies({});
        BodyLayer1->SetDayStars({});
        BodyLayer1->SetTwilight({}, {}, {});
        return;
    }
    const sky::Planisphere &planisphere = SkyState1->Planisphere();
    // Which way is up in the sky at a point of the chart: the screen's
    // direction of north and east there, for the Moon's lit limb.
    const auto screenAngle = [this](double ra, double dec, double positionAngle) {
        const double step = 0.05; // degrees
        const QPointF centre = ClientPointOfSky(ra, dec);
        const QPointF north = ClientPointOfSky(ra, dec + step) - centre;
        const QPointF east = ClientPointOfSky(ra + step / 15 / std::cos(dec * M_PI / 180), dec) - centre;
        const double radians = positionAngle * M_PI / 180;
        const QPointF towards = north * std::cos(radians) + east * std::sin(radians);
        return std::atan2(towards.x(), -towards.y()) * 180 / M_PI;
    };
    std::vector<TBodyMark> marks;
    for (const sky::Body body : {sky::Body::Saturn, sky::Body::Jupiter, sky::Body::Mars, sky::Body::Mercury,
                                 sky::Body::Venus, sky::Body::Moon, sky::Body::Sun}) {
        const sky::Equatorial &chart = moment->Of(body).chart;
        // Only on the star field, where the chart shows the stars it is among,
        // and only what the sky's brightness leaves to be seen.
        if (!planisphere.OnStarField(chart.rightAscension, chart.declination) ||
            (darkness && !ShowsAtDarkness(body, moment->Of(body).magnitude, *darkness)))
            continue;
        TBodyMark mark{body, ClientPointOfSky(chart.rightAscension, chart.declination)};
        if (body == sky::Body::Moon) {
            mark.illuminated = moment->Of(body).illuminated;
            mark.brightLimb = screenAngle(chart.rightAscension, chart.declination, moment->Of(body).brightLimb);
        }
        marks.push_back(mark);
    }
    BodyLayer1->SetBodies(std::move(marks));
    // By day the veil hides the chart's stars; the brightest show faintly over it.
    std::vector<QPointF> dayStars;
    if (const sky::SkyOfDate *ofDate =
            darkness && AnyStarsOverTheVeil(*darkness) ? SkyState1->SkyOfTheInstant() : nullptr)
        for (const sky::Star *star : StarsOverTheVeil(*ofDate, *darkness))
            dayStars.push_back(ClientPointOfSky(star->rightAscension, star->declination));
    BodyLayer1->SetDayStars(std::move(dayStars));

    // The night by the hour ring: T hours after midnight stands 15 T degrees
    // from the bottom, toward 6AM on the right in the north, on the left in
    // the south.
    const double sense = planisphere.South() ? 1 : -1;
    const auto angleOf = [sense](double hours) { return 180 + sense * 15 * hours; };
    std::vector<TTwilightArc> arcs;
    for (const TMomentSky::RingStretch &stretch : moment->RingStretches())
        arcs.push_back({angleOf(stretch.startHours), sense * 15 * 24 * stretch.days, stretch.darkness});
    std::vector<TTimeMark> times;
    for (const double hours : moment->SunEdgeHours())
        times.push_back({angleOf(hours), TTimeMark::SunEdge});
    for (const double hours : moment->NightEdgeHours())
        times.push_back({angleOf(hours), TTimeMark::NightEdge});
    BodyLayer1->SetTwilight(QPointF(sky::kPivotInClient.x, sky::kPivotInClient.y), std::move(arcs), std::move(times));
    BodyLayer1->show();
}

void TForm1::MarkBody(std::optional<sky::Body> body)
{
    mMarkedBody = body;
    mMarked = nullptr;
    mMarkedPoint.reset();
    const TMomentSky *moment = SkyState1->MomentSky();
    bool shown = body && moment;
    if (shown) {
        // Rung only on the star field, where the chart shows it.
        const sky::Equatorial &chart = moment->Of(*body).chart;
        shown = SkyState1->Planisphere().OnStarField(chart.rightAscension, chart.declination);
        if (shown)
            StarRing1->SetCentre(ClientPointOfSky(chart.rightAscension, chart.declination));
    }
    StarRing1->setVisible(shown);
}

void TForm1::tonight1Click()
{
    const QDateTime instant = SkyState1->Instant().value_or(SkyState1->Clock());
    TTonight tonight(SkyState1->Place(), SkyState1->Zone(), instant, this);
    // Beside the chart, not over it.
    tonight.adjustSize();
    PlaceBeside(&tonight, this);
    tonight.exec();
}

std::vector<TSkyListModel::Row> TForm1::BodyRows() const
{
    std::vector<TSkyListModel::Row> rows;
    const TMomentSky *moment = SkyState1->MomentSky();
    if (!moment)
        return rows;
    for (const sky::Body body : sky::kBodies) {
        const sky::Horizontal &at = moment->Of(body).at;
        const QString name = BodyText(body);
        const QString kind = body == sky::Body::Sun ? tr("star") : body == sky::Body::Moon ? tr("moon") : tr("planet");
        // Found by its name in the language and in English.
        const QString search = name + ' ' + QString::fromUtf8(sky::BodyName(body)) + ' ' + kind;
        rows.push_back(
            {nullptr, name, search, moment->Of(body).magnitude, at.altitude, at.azimuth, body, at.altitude > 0});
    }
    return rows;
}

QString TForm1::DescribeRow(const TSkyListModel::Row &row) const
{
    const TMomentSky *moment = SkyState1->MomentSky();
    if (row.body && moment)
        return moment->DescribeBody(*row.body, *SkyState1->Instant()).replace('\n', QStringLiteral("; "));
    if (row.deepSky)
        return DescribeDeepSky(
                   *row.deepSky, {row.altitude, row.azimuth},
                   moment ? std::optional(moment->StarEventsOf(row.deepSky->rightAscension, row.deepSky->declination))
                          : std::nullopt,
                   SkyState1->Zone())
            .replace('\n', QStringLiteral("; "));
    QString said = tr("%1; %2").arg(row.name, PlaceInTheSky({row.altitude, row.azimuth}, row.up));
    if (!row.star || !moment)
        return said;
    const sky::Star &star = *row.star;
    said = tr("%1; %2").arg(said, moment->StarDay(star.rightAscension, star.declination));
    if (!row.up)
        if (const QString next = moment->StarRisesNext(star.rightAscension, star.declination, *SkyState1->Instant());
            !next.isEmpty())
            said = tr("%1; %2").arg(said, next);
    return said;
}

void TForm1::MarkPoint(std::optional<sky::SkyPosition> point)
{
    mMarkedPoint = point;
    mMarked = nullptr;
    mMarkedBody.reset();
    bool shown = point && SkyState1->Planisphere().OnStarField(point->rightAscension, point->declination);
    if (shown)
        StarRing1->SetCentre(ClientPointOfSky(point->rightAscension, point->declination));
    StarRing1->setVisible(shown);
}

void TForm1::MarkRow(const TSkyListModel::Row *row)
{
    if (row && row->body)
        MarkBody(row->body);
    else if (row && row->deepSky)
        MarkPoint(sky::SkyPosition{row->deepSky->rightAscension, row->deepSky->declination});
    else if (row && row->constellation)
        MarkPoint(sky::SkyPosition{row->constellation->label.rightAscension, row->constellation->label.declination});
    else
        MarkStar(row ? row->star : nullptr);
}

void TForm1::Remark()
{
    if (mMarkedBody)
        MarkBody(mMarkedBody);
    else if (mMarkedPoint)
        MarkPoint(mMarkedPoint);
    else
        MarkStar(mMarked);
}

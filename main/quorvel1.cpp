// Building the main window as its design stores it, and its handlers.
#include "quorvel1.h"

#include "Assets.h"
#include "Fonts.h"

#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>

namespace {

constexpr char kCaption[] = "Quorvel 0.1b";

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName("Form1");
    setWindowTitle(kCaption);
    setWindowIcon(ProgramIcon());

    ClientArea = new TWinControl(this);
    ClientArea->setObjectName("ClientArea");
    ClientArea->setFixedSize(630, 538);
    ClientArea->setFont(ArialCyr(11));
    ClientArea->SetColor(clBtnFace);
    setCentralWidget(ClientArea);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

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

    Button1 = new QPushButton("move 1 degree at a time", ClientArea);
    Button1->setObjectName("Button1");
    Button1->setGeometry(8, 8, 145, 25);
    Button1->setAutoDefault(true); // Enter clicks it while it has the focus
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    TrackBar1 = new TTrackBar(ClientArea);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setGeometry(480, 16, 137, 33);
    TrackBar1->setRange(0, 359);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    connect(TrackBar1, &TTrackBar::Change, this, &TForm1::TrackBar1Change);

    File1 = menuBar()->addMenu("File");
    File1->setObjectName("File1");
    close1 = File1->addAction("close");
    close1->setObjectName("close1");
    connect(close1, &QAction::triggered, this, &TForm1::close1Click);
    Help1 = menuBar()->addMenu("Help");
    Help1->setObjectName("Help1");
    about1 = Help1->addAction("about");
    about1->setObjectName("about1");
    connect(about1, &QAction::triggered, this, &TForm1::about1Click);

    setTabOrder(Button1, TrackBar1);
    Button1->setFocus();

    RotateImage1->EndLoading();
    move(16, -1);
}

void TForm1::Button1Click()
{
    if (RotateImage1->Angle() == 360)
        RotateImage1->SetAngle(0);
    RotateImage1->SetAngle(RotateImage1->Angle() + 1);
}

void TForm1::TrackBar1Change()
{
    RotateImage1->SetAngle(static_cast<long double>(TrackBar1->value()));
}

void TForm1::close1Click()
{
    close();
}

void TForm1::about1Click()
{
    // No parent, so that the box is centred on the screen; exec() makes it
    // modal to the whole program.
    QMessageBox box(QMessageBox::Information, "Information",
                    QString(kCaption) + " (c) 2026 The Quorvel team", QMessageBox::Ok);
    box.setObjectName("AboutBox");
    box.exec();
}

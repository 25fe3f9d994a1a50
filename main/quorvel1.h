// The main window: the turning chart, the button and slider that turn it, and
// the menu with the close command and the about box.
#pragma once

#include "GraphicControl.h"
#include "RotImg.h"
#include "TrackBar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The window's components, in creation order.
    TWinControl *ClientArea;
    TRotateImage *RotateImage1;
    QPushButton *Button1;
    TTrackBar *TrackBar1;
    QMenu *File1;
    QAction *close1;
    QMenu *Help1;
    QAction *about1;

    void Button1Click();
    void TrackBar1Change();
    void close1Click();
    void about1Click();
};

// The chart as screen readers meet it: a chart whose value is the date and
// hour at the marks (the moment and place once chosen), and whose children,
// read when a screen reader asks for them, say what is up in the window.
#pragma once

#include <QString>
#include <QStringList>

class QAccessibleInterface;
class QObject;
class TForm1;

// "15 February, 9 PM": the date against the 9PM mark at the chart's turn,
// with the place once one is chosen; the moment and place once a moment is
// set ("Berlin · Sun 15 Feb 2026 21:00 CET").
QString MomentInWords(const TForm1 &form);
// What is up in the window, brightest first after the Moon and the planets:
// "Jupiter, high in the south", "Sirius, low in the south-east".
QStringList WhatIsUpInWords(const TForm1 &form);
// How high and where, in words: "low in the south-east", "overhead".
QString HeightAndDirection(double altitude, double azimuth);

// Gives the main window's chart its accessible interface; installed once
// with QAccessible::installFactory.
QAccessibleInterface *ChartAccessibleFactory(const QString &className, QObject *object);

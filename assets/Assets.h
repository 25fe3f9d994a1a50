// The pictures built into the program; the running program opens no file.
#pragma once

#include "Graphics.h"

#include <QIcon>
#include <QString>

#include <memory>

// A bitmap embedded under :/assets/. Throws std::runtime_error when it is
// missing or unreadable, which only a broken build can cause.
std::unique_ptr<TBitmap> LoadAssetBitmap(const QString &name);
// Starts decoding the window's two pictures (chart.bmp, thumbnail.bmp) on a
// thread of their own; the next LoadAssetBitmap of each takes its picture.
void StartReadingWindowPictures();

QIcon ProgramIcon();

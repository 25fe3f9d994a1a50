// The pictures built into the program; the running program opens no file.
#pragma once

#include "Graphics.h"

#include <QIcon>
#include <QString>

#include <memory>

// A bitmap embedded under :/assets/. Throws std::runtime_error when it is
// missing or unreadable, which only a broken build can cause.
std::unique_ptr<TBitmap> LoadAssetBitmap(const QString &name);

QIcon ProgramIcon();

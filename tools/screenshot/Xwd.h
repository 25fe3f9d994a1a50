// Reading the X window dumps that xwd writes, for screenshots of the running
// program under a virtual X server.
#pragma once

#include <QByteArray>
#include <QImage>

// A 24- or 32-bit TrueColor dump as an RGB32 image; a null image for anything
// else.
QImage ReadXwd(const QByteArray &bytes);

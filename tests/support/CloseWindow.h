// Sends a window on an X display what a window manager's close box sends:
// WM_DELETE_WINDOW. Xlib stays inside CloseWindow.cpp, away from Qt's names.
#pragma once

#include <QByteArray>

// False when the display cannot be opened.
bool AskWindowToClose(const QByteArray &display, unsigned long window);

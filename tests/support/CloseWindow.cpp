/*
 * Posts one client message over an X connection opened just for this call, and returns without
 * waiting for the window to react.
 */
#include "CloseWindow.h"

#include <X11/Xlib.h>

bool AskWindowToClose(const QByteArray &display, unsigned long window)
{
    Display *connection = XOpenDisplay(display.constData());
    if (!connection)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(connection, window, False, NoEventMask, &event);
    // XSendEvent only queues the request; closing the connection flushes it to the server.
    XCloseDisplay(connection);
    return true;
}

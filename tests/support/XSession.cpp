/*
 * Opens the connection, claims the root window's redirection, then sends faked input and protocol
 * messages over it. Requests from other programs to map or configure windows are carried out only
 * while Ping runs, since it alone calls HandleEvents; a new window therefore stays unmapped until
 * the next Ping. Error() must be empty before anything else is called, as the other methods use
 * the connection untested.
 */
#include "XSession.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <chrono>

namespace {

// A global because Xlib's error handler is a plain function, with no argument to carry the
// session.
bool gRedirectRefused = false;

int NoteRefusal(Display *, XErrorEvent *error)
{
    // The server answers BadAccess when another client already holds the redirection.
    if (error->error_code == BadAccess)
        gRedirectRefused = true;
    return 0;
}

void SendClientMessage(Display *display, Window window, const char *protocol, long serial)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, protocol, False));
    event.xclient.data.l[1] = serial;
    event.xclient.data.l[2] = long(window);
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

XSession::XSession(const QByteArray &display)
{
    mDisplay = XOpenDisplay(display.constData());
    if (!mDisplay) {
        mError = "cannot open display " + display;
        return;
    }
    int event, error, major, minor;
    if (!XTestQueryExtension(mDisplay, &event, &error, &major, &minor)) {
        mError = "the display has no XTEST extension";
        return;
    }
    gRedirectRefused = false;
    const auto previous = XSetErrorHandler(NoteRefusal);
    XSelectInput(mDisplay, DefaultRootWindow(mDisplay), SubstructureRedirectMask | SubstructureNotifyMask);
    // The refusal arrives asynchronously; waiting for it here makes it reach NoteRefusal, not the
    // handler restored on the next line.
    XSync(mDisplay, False);
    XSetErrorHandler(previous);
    if (gRedirectRefused)
        mError = "another client manages the windows";
}

XSession::~XSession()
{
    if (mDisplay)
        XCloseDisplay(mDisplay);
}

void XSession::MoveTo(unsigned long window, int x, int y)
{
    int rootX = 0, rootY = 0;
    Window child;
    // XTEST takes positions on the screen, so the window's own are translated to the root's first.
    XTranslateCoordinates(mDisplay, window, DefaultRootWindow(mDisplay), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(mDisplay, DefaultScreen(mDisplay), rootX, rootY, CurrentTime);
    XFlush(mDisplay);
}

void XSession::Button(int button, bool down)
{
    XTestFakeButtonEvent(mDisplay, unsigned(button), down, CurrentTime);
    XFlush(mDisplay);
}

void XSession::Key(const char *key, bool down)
{
    // Only the key itself is pressed: "A" and "a" usually share one, so a capital needs Shift held
    // by a separate call.
    XTestFakeKeyEvent(mDisplay, XKeysymToKeycode(mDisplay, XStringToKeysym(key)), down, CurrentTime);
    XFlush(mDisplay);
}

std::optional<double> XSession::Ping(unsigned long window, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // A new number for each ping keeps a late answer to one that timed out from passing for this
    // one's.
    const long serial = ++mPingSerial;
    SendClientMessage(mDisplay, window, "_NET_WM_PING", serial);
    // Xlib may already have read the answer off the connection while
    // waiting for something else, so the socket is watched in short slices
    // and the queue checked after each.
    while (!HandleEvents(serial)) {
        if (Clock::now() - start >= std::chrono::milliseconds(timeoutMs))
            return std::nullopt;
        pollfd connection{ConnectionNumber(mDisplay), POLLIN, 0};
        poll(&connection, 1, 1);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool XSession::HandleEvents(long serial)
{
    bool answered = false;
    // The queue is emptied even after the answer is found, so that no request behind it is left
    // waiting.
    while (XPending(mDisplay)) {
        XEvent event;
        XNextEvent(mDisplay, &event);
        switch (event.type) {
        case MapRequest:
            XMapWindow(mDisplay, event.xmaprequest.window);
            break;
        case ConfigureRequest: {
            const XConfigureRequestEvent &request = event.xconfigurerequest;
            XWindowChanges changes{request.x,     request.y,     request.width, request.height, request.border_width,
                                   request.above, request.detail};
            // The value mask goes along, so only the fields the program asked to change take
            // effect.
            XConfigureWindow(mDisplay, request.window, unsigned(request.value_mask), &changes);
            break;
        }
        case ClientMessage:
            // Programs send the ping back with its data intact, so the serial tells which one is
            // answered.
            answered |= event.xclient.data.l[0] == long(XInternAtom(mDisplay, "_NET_WM_PING", False)) &&
                        event.xclient.data.l[1] == serial;
            break;
        default:
            break;
        }
    }
    XFlush(mDisplay);
    return answered;
}

// Gives None or PointerRoot, neither a real window, when no particular window has the focus.
unsigned long XSession::FocusWindow()
{
    Window focus = None;
    int revert;
    XGetInputFocus(mDisplay, &focus, &revert);
    return focus;
}

// Only a request: the program decides whether to close, and nothing here waits for it.
void XSession::AskToClose(unsigned long window)
{
    SendClientMessage(mDisplay, window, "WM_DELETE_WINDOW", CurrentTime);
}

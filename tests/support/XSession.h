// The test's own connection to an X display: real input through the XTEST
// extension, the close request a window manager's close box sends, and ping
// round trips that show when a program has handled what came before them.
//
// Programs answer _NET_WM_PING to the window manager, through the root
// window, so the session takes that part: it asks for substructure
// redirection on the root (there must be no other window manager) and passes
// every map and configure request on unchanged, so windows still
// open where they ask to. Xlib stays inside XSession.cpp, away from Qt's
// names.
#pragma once

#include <QByteArray>

#include <optional>

struct _XDisplay;

class XSession
{
public:
    explicit XSession(const QByteArray &display);
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // What kept the session from opening, or empty when it is open.
    const QByteArray &Error() const { return mError; }

    // Moves the pointer to (x, y) of `window`'s area.
    void MoveTo(unsigned long window, int x, int y);
    void Button(int button, bool down);
    // `key` is a key symbol's name: "Left", "Return", "space", ...
    void Key(const char *key, bool down);

    // Pings `window` and waits for the answer, passing window requests on
    // meanwhile: the round trip in milliseconds, or nothing after
    // `timeoutMs`.
    std::optional<double> Ping(unsigned long window, int timeoutMs);
    // The window holding the keyboard focus.
    unsigned long FocusWindow();
    void AskToClose(unsigned long window);

private:
    // Passes on the requests that arrived; true once the ping numbered
    // `serial` has come back.
    bool HandleEvents(long serial);

    _XDisplay *mDisplay = nullptr;
    QByteArray mError;
    long mPingSerial = 0;
};

// An X server of the test's own (Xvfb) on a display it picks free, for the
// real program and the tools that drive it; ended with the test.
#pragma once

#include <QProcess>
#include <QString>

class TVirtualScreen
{
public:
    ~TVirtualScreen() { Stop(); }

    // Starts the server with one screen of `screen` ("1024x768x24"): empty
    // once it listens, else what went wrong.
    QString Start(const QString &screen)
    {
        // Xvfb writes the number of the display it took to standard output.
        mServer.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"});
        if (!mServer.waitForStarted())
            return QStringLiteral("Xvfb is not installed: scripts/test installs it");
        if (!mServer.waitForReadyRead(15000))
            return QStringLiteral("Xvfb named no display within 15 s");
        const QString number = QString::fromLatin1(mServer.readLine()).trimmed();
        if (number.isEmpty())
            return QStringLiteral("Xvfb named no display");
        mDisplay = ':' + number;
        return {};
    }
    // ":7", for DISPLAY.
    const QString &Display() const { return mDisplay; }
    void Stop()
    {
        if (mServer.state() == QProcess::NotRunning)
            return;
        mServer.terminate();
        mServer.waitForFinished();
    }

private:
    QProcess mServer;
    QString mDisplay;
};

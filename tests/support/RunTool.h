// Runs a command-line tool (xdotool, xprop, xwininfo ...) in an environment,
// such as that of a virtual display.
#pragma once

#include <QDebug>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <optional>

// The tool's standard output, or nothing (with a warning saying why) when it
// fails or takes longer than `timeoutMs`.
inline std::optional<QString> RunTool(const QProcessEnvironment &environment, const QStringList &command,
                                      int timeoutMs = 10000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(timeoutMs) || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        qWarning() << command << "failed:" << process.readAllStandardError();
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The program's settings in a folder of the test's own, so that tests run
// side by side and none reads or writes a person's settings: from its
// construction, before the first QSettings, XDG_CONFIG_HOME points into a
// temporary folder and the application has the program's names.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

class TSettingsSandbox
{
public:
    // The settings home is the temporary folder itself, or the folder
    // `below` in it (where the folder holds other files as well).
    explicit TSettingsSandbox(const QString &below = {})
        : mHome(below.isEmpty() ? mFolder.path() : mFolder.filePath(below))
    {
        if (!mFolder.isValid())
            return;
        qputenv("XDG_CONFIG_HOME", mHome.toLocal8Bit());
        QCoreApplication::setOrganizationName("Quorvel");
        QCoreApplication::setApplicationName("Quorvel800x600");
    }

    bool IsValid() const { return mFolder.isValid(); }
    // What XDG_CONFIG_HOME names, for the program run as another process
    // too.
    const QString &Home() const { return mHome; }
    // A file in the temporary folder.
    QString FilePath(const QString &name) const { return mFolder.filePath(name); }
    QString Path() const { return mFolder.path(); }
    // The settings file the program reads and writes.
    QString File() const { return mHome + "/Quorvel/Quorvel800x600.conf"; }

private:
    QTemporaryDir mFolder;
    QString mHome;
};

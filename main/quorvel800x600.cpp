// The program's entry: one window, shown until it is closed.
#include "Assets.h"
#include "Failures.h"
#include "quorvel1.h"

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    // The X window class (Quorvel800x600) and the Wayland app id come from
    // these, so desktops match the window with its menu entry and icon.
    QApplication::setApplicationName("Quorvel800x600");
    QGuiApplication::setDesktopFileName("org.quorvel.quorvel800x600");
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setStyle("Fusion");
    TForm1 form;
    form.show();
    return app.exec();
}

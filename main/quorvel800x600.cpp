// The program's entry: one window, shown until it is closed.
#include "quorvel1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    TForm1 form;
    form.show();
    return app.exec();
}

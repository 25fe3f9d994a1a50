// The floor the program's start is held to: a bare Qt Widgets window of the
// program's client size under a two-menu bar, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("File")->addAction("close", &window, &QWidget::close);
    window.menuBar()->addMenu("Help")->addAction("about");
    auto *client = new QWidget;
    client->setFixedSize(630, 538);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}

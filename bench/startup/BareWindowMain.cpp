#include <QApplication>
#include <QMainWindow>

// The baseline of the start-up benchmark: a Qt program that shows one window.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.show();
    return app.exec();
}

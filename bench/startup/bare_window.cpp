#include <QApplication>
#include <QWidget>

// The yardstick of the start-up benchmark: the smallest Qt Widgets program
// that puts a window of the atelier's size on the screen.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(782, 600);
    window.show();
    return QApplication::exec();
}

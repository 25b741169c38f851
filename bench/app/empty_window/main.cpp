// The baseline for the program's start.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}

// The least a Qt 6 window program does: one empty window of the given size,
// shown at once. The window start benchmark measures the program against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    if (argc == 3) {
        window.setFixedSize(QString::fromLocal8Bit(argv[1]).toInt(),
                            QString::fromLocal8Bit(argv[2]).toInt());
    }
    window.show();
    return QApplication::exec();
}

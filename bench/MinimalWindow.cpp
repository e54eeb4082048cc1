// The least a Qt 6 window program does: one window of the given size that
// shows a line of text, shown at once. A window without text would load no
// fonts, which no window of the program can do without. The window start
// benchmark measures the program against it.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Lotrix"));
    if (argc == 3) {
        window.setFixedSize(QString::fromLocal8Bit(argv[1]).toInt(),
                            QString::fromLocal8Bit(argv[2]).toInt());
    }
    window.show();
    return QApplication::exec();
}

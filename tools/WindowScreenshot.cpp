// Saves a picture of the main window as the program opens it, for a visual
// check: window_screenshot OUTPUT.png [--dark]. --dark first gives the
// application the palette of a dark desktop theme; QT_SCALE_FACTOR=2 shows
// a high-density screen.
#include "app/ApplicationSetup.h"
#include "app/CMainDlg.h"
#include "support/TestDataDir.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>

using namespace lotrix;

namespace {

QPalette darkDesktop() {
    QPalette dark;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Base, QColor(0x23, 0x23, 0x23));
        dark.setColor(group, QPalette::Text, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Button, QColor(0x45, 0x45, 0x45));
        dark.setColor(group, QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Light, QColor(0x60, 0x60, 0x60));
        dark.setColor(group, QPalette::Dark, QColor(0x20, 0x20, 0x20));
    }
    return dark;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString output =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("lotrix-window.png");
    if (argc > 2 && QByteArray(argv[2]) == "--dark") {
        QApplication::setPalette(darkDesktop());
    }
    setUpApplication(app);
    CMainDlg window(test::appDirOf(test::freshDataDir("window-screenshot")));
    QTimer::singleShot(500, &window, [&window, output] {
        window.grab().save(output);
        window.reject();
    });
    window.exec();
    return 0;
}

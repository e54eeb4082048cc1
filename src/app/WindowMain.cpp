#include "app/WindowMain.h"

#include "app/CMainDlg.h"
#include "app/QtTranslation.h"
#include "resources/Pictures.h"
#include "storage/DataDirectory.h"

#include <QApplication>
#include <QPalette>

namespace lotrix {

namespace {

// Every dialog of the program draws black text on white.
QPalette whiteDialogs(QPalette palette) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, Qt::white);
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::ButtonText, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, Qt::white);
    return palette;
}

} // namespace

int runWindow(int argc, char** argv, const CommandLine& options) {
    QApplication app(argc, argv);
    installQtTranslation(app);
    QApplication::setPalette(whiteDialogs(QApplication::palette()));
    QApplication::setWindowIcon(programIcon());

    const DataDirectory::Choice data =
        DataDirectory::choose(DataDirectory::programFile(argv[0]), options.dataDir);
    CMainDlg window(data.appDir);
    // The window ends the program however it is closed; nothing is saved.
    window.exec();
    return 0;
}

} // namespace lotrix

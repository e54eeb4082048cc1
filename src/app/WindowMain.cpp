#include "app/WindowMain.h"

#include "ProgramInfo.h"
#include "app/CMainDlg.h"
#include "app/DataDirectoryLock.h"
#include "resources/Pictures.h"
#include "storage/DataDirectory.h"
#include "widgets/TextFields.h"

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
    // The names the desktop matches the running window with its entry by.
    QApplication::setApplicationName(qtText(std::string(windowClass)));
    QApplication::setDesktopFileName(qtText(std::string(desktopFileId)));
    QApplication::setPalette(whiteDialogs(QApplication::palette()));
    QApplication::setWindowIcon(programIcon());

    const DataDirectory::Choice data =
        DataDirectory::choose(DataDirectory::programFile(argv[0]), options.dataDir);
    DataDirectoryLock lock(data.appDir);
    const DataDirectoryLock::Access access = lock.acquire();
    if (access == DataDirectoryLock::Access::Quit) {
        return 0;
    }
    CMainDlg window(data.appDir);
    if (access == DataDirectoryLock::Access::ReadOnly) {
        window.openReadOnly();
    }
    // The window ends the program however it is closed; it saves only what
    // the user asks it to.
    window.exec();
    return 0;
}

} // namespace lotrix

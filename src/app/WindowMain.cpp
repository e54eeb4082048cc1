// The window program's window modes: the window, and the publishing modes
// in an event loop of their own.
#include "ProgramInfo.h"
#include "app/ApplicationSetup.h"
#include "app/CMainDlg.h"
#include "app/DataDirectoryLock.h"
#include "app/ProjectCommands.h"
#include "app/PublishModes.h"
#include "cli/ProgramStart.h"
#include "storage/DataDirectory.h"
#include "widgets/TextFields.h"

#include <QApplication>

namespace lotrix {

namespace {

int runWindow(int argc, char** argv, const CommandLine& options) {
    QApplication app(argc, argv);
    // The names the desktop matches the running window with its entry by.
    QApplication::setApplicationName(qtText(windowClass));
    QApplication::setDesktopFileName(qtText(desktopFileId));
    setUpApplication(app);

    const DataDirectory::Choice data =
        DataDirectory::choose(DataDirectory::programFile(argv[0]), options.dataDir);
    DataDirectoryLock lock(data.appDir);
    // Nothing the window does while it is built harms a window that holds
    // the lock; whether to open is asked before it shows.
    lock.startTaking();
    CMainDlg window(data.appDir, options.project ? qtText(*options.project) : QString());
    const DataDirectoryLock::Access access = lock.acquire();
    if (access == DataDirectoryLock::Access::Quit) {
        return 0;
    }
    if (access == DataDirectoryLock::Access::ReadOnly) {
        window.openReadOnly();
    }
    // The window ends the program however it is closed; it saves only what
    // the user asks it to.
    window.exec();
    return 0;
}

} // namespace

bool handsPublishingOver() {
    return false;
}

int runWindowModes(const CommandLine& options, int argc, char** argv) {
    if (options.mode == CommandLine::Mode::Publishing) {
        return publish::runPublishModes(options, argc, argv);
    }
    return runWindow(argc, argv, options);
}

} // namespace lotrix

#include "app/WindowMain.h"

#include "app/ApplicationSetup.h"
#include "app/CMainDlg.h"
#include "storage/DataDirectory.h"

#include <QApplication>

namespace lotrix {

int runWindow(int argc, char** argv, const CommandLine& options) {
    QApplication app(argc, argv);
    setUpApplication(app);

    const DataDirectory::Choice data =
        DataDirectory::choose(DataDirectory::programFile(argv[0]), options.dataDir);
    CMainDlg window(data.appDir);
    // The window ends the program however it is closed; nothing is saved.
    window.exec();
    return 0;
}

} // namespace lotrix

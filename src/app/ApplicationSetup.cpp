#include "app/ApplicationSetup.h"

#include "app/ProgramPalette.h"
#include "app/QtTranslation.h"
#include "app/SessionBus.h"
#include "resources/Pictures.h"
#include "storage/FileSystem.h"
#include "widgets/DropDownList.h"

#include <QApplication>

namespace lotrix {

void setUpApplication(QApplication& app) {
    installQtTranslation(app);
    useListPopups();
    QApplication::setPalette(programPalette(QApplication::palette()));
    QApplication::setWindowIcon(programIcon());
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a session bus no global menu can take the menu bar, and Qt's
    // search for one (it tries to start a bus) would delay the window.
    if (!hasSessionBus(os::environmentValue("DBUS_SESSION_BUS_ADDRESS"),
                       os::environmentValue("XDG_RUNTIME_DIR"))) {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    }
#endif
}

} // namespace lotrix

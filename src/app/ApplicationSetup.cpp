#include "app/ApplicationSetup.h"

#include "app/ProgramPalette.h"
#include "app/QtTranslation.h"
#include "resources/Pictures.h"

#include <QApplication>

namespace lotrix {

void setUpApplication(QApplication& app) {
    installQtTranslation(app);
    QApplication::setPalette(programPalette(QApplication::palette()));
    QApplication::setWindowIcon(programIcon());
}

} // namespace lotrix

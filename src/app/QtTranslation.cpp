/*
 * Loads the Polish texts of Qt's base libraries from Qt's own translations folder and installs
 * them in the application.
 */
#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lotrix {

bool installQtTranslation(QCoreApplication& app) {
    // The application keeps only a pointer to an installed translator, so it must outlive this
    // call; its parent deletes it.
    auto* translator = new QTranslator(&app);
    // The program is Polish whatever the desktop's language.
    if (!translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace lotrix

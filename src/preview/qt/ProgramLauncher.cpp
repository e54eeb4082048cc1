#include "preview/qt/ProgramLauncher.h"

#include <QDesktopServices>
#include <QProcess>

namespace lotrix {

bool DesktopLauncher::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool DesktopLauncher::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace lotrix

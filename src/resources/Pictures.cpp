#include "resources/Pictures.h"

#include "form/ControlIds.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QString>

// The resource initialiser lives outside any namespace; calling it keeps the
// linker from dropping the pictures out of the static library.
static void initPictures() {
    Q_INIT_RESOURCE(lotrix);
}

namespace lotrix {

namespace {

void ensurePictures() {
    static const bool done = (initPictures(), true);
    (void)done;
}

} // namespace

QString picturePath(int number) {
    return QStringLiteral(":/pictures/%1.png").arg(number);
}

// QIcon finds the "@2x" file beside the named one by itself.
QIcon pictureIcon(int number) {
    ensurePictures();
    return QIcon(picturePath(number));
}

QPixmap picture(int number) {
    ensurePictures();
    const QSize size = QImageReader(picturePath(number)).size();
    return pictureIcon(number).pixmap(size, qApp != nullptr ? qApp->devicePixelRatio() : 1.0);
}

QIcon programIcon() {
    ensurePictures();
    QIcon icon;
    for (const int size : {32, 48}) {
        icon.addFile(
            QStringLiteral(":/pictures/%1-%2.png").arg(ids::pictures::kProgramIcon).arg(size),
            QSize(size, size));
    }
    return icon;
}

} // namespace lotrix

#include "resources/Pictures.h"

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

QPixmap picture(int number) {
    ensurePictures();
    return QPixmap(QStringLiteral(":/pictures/%1.png").arg(number));
}

QIcon programIcon() {
    ensurePictures();
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/822-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/pictures/822-48.png"), QSize(48, 48));
    return icon;
}

} // namespace lotrix

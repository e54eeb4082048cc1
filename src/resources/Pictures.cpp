#include "resources/Pictures.h"

#include "resources/PictureNumbers.h"

#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPointer>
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

// Each picture is read once: a QIcon reads its file when it is made, and
// the window shows some pictures many times. The application owns the
// cache, so no picture outlives it.
class PictureCache final : public QObject {
public:
    using QObject::QObject;

    QHash<int, QIcon> icons;
    QIcon program;
};

PictureCache& pictureCache() {
    static QPointer<PictureCache> cache;
    if (cache.isNull()) {
        ensurePictures();
        cache = new PictureCache(qApp);
    }
    return *cache;
}

// The file ":/pictures/NAME.png", and on denser screens its "@2x" file beside.
void addPicture(QIcon& icon, const QString& name) {
    const QString stem = QStringLiteral(":/pictures/") + name;
    icon.addPixmap(pngFile(stem + QStringLiteral(".png")));
    if (qApp != nullptr && qApp->devicePixelRatio() > 1.0) {
        icon.addPixmap(pngFile(stem + QStringLiteral("@2x.png")));
    }
}

} // namespace

QPixmap pngFile(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QString picturePath(int number) {
    return QStringLiteral(":/pictures/%1.png").arg(number);
}

QIcon pictureIcon(int number) {
    QHash<int, QIcon>& icons = pictureCache().icons;
    auto found = icons.find(number);
    if (found == icons.end()) {
        QIcon icon;
        addPicture(icon, QString::number(number));
        found = icons.insert(number, icon);
    }
    return *found;
}

QPixmap picture(int number) {
    const QIcon icon = pictureIcon(number);
    // The picture's own size is its smallest file's: the denser files are
    // read only for denser screens.
    QSize size;
    for (const QSize available : icon.availableSizes()) {
        if (!size.isValid() || available.width() < size.width()) {
            size = available;
        }
    }
    return icon.pixmap(size, qApp != nullptr ? qApp->devicePixelRatio() : 1.0);
}

QIcon programIcon() {
    QIcon& icon = pictureCache().program;
    if (icon.isNull()) {
        for (const int size : {32, 48}) {
            addPicture(icon, QStringLiteral("%1-%2").arg(ids::pictures::kProgramIcon).arg(size));
        }
    }
    return icon;
}

} // namespace lotrix

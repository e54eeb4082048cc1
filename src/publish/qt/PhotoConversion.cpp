/*
 * Turns a local file into photo bytes ready for upload. The file is read once; bytes of a
 * recognised type that already fit the limits go out unchanged, while the rest is decoded, scaled
 * when a side is too long and encoded again. A failure returns early with photo.error set to a
 * Polish reason and no bytes.
 */
#include "publish/qt/PhotoConversion.h"

#include "storage/FileFailure.h"
#include "storage/FileSystem.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace lotrix::publish {

namespace {

// The site's limits: about 26 MB a photo, at most 2560 px a side.
constexpr std::uint64_t kMaxPhotoBytes = std::uint64_t{26} << 20;
constexpr int kMaxSide = 2560;
// One value serves both formats; PNG is lossless, so there it affects compression and not the look
// of the picture.
constexpr int kJpegQuality = 90;

std::string encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, kJpegQuality);
    return bytes.toStdString();
}

} // namespace

PreparedPhoto PhotoConversion::prepare(const std::string& path) {
    PreparedPhoto photo;
    // Reading allows four times the upload limit, 104 MiB, because a file too big to send as it is
    // may still fit after scaling and encoding.
    os::FileRead read = os::readRegularFile(path, kMaxPhotoBytes * 4);
    switch (read.outcome) {
    case os::FileRead::Outcome::Read:
        break;
    case os::FileRead::Outcome::Missing:
        photo.error = "nie ma takiego pliku";
        return photo;
    case os::FileRead::Outcome::NotRegularFile:
        photo.error = "to nie jest zwykły plik";
        return photo;
    case os::FileRead::Outcome::TooLarge:
        photo.error = "plik jest za duży";
        return photo;
    case os::FileRead::Outcome::Unreadable:
        photo.error = os::reasonText(read.failure);
        return photo;
    }
    const QByteArray data = QByteArray::fromStdString(read.bytes);
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    // The reader takes the size from the header without decoding the pixels. Formats that don't
    // tell it give an invalid size and go through the full decode below.
    const QSize size = reader.size();
    photo.mediaType = uploadMediaType(read.bytes);
    if (!photo.mediaType.empty() && size.isValid() &&
        std::max(size.width(), size.height()) <= kMaxSide && read.bytes.size() <= kMaxPhotoBytes) {
        photo.longerSide = std::max(size.width(), size.height());
        photo.bytes = std::move(read.bytes);
        return photo;
    }
    QImage image = QImage::fromData(data);
    if (image.isNull()) {
        photo.error = "to nie jest obraz w znanym formacie";
        return photo;
    }
    // Keeps the proportions: 4000 x 3000 becomes 2560 x 1920. A picture that came here for its
    // byte size or format alone keeps its dimensions.
    if (std::max(image.width(), image.height()) > kMaxSide) {
        image = image.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    photo.longerSide = std::max(image.width(), image.height());
    // PNG stays PNG, which keeps transparency. An oversized WebP ends up as JPEG, so mediaType has
    // to change along with the bytes; JPEG has no alpha channel, hence RGB32.
    if (photo.mediaType == "image/png") {
        photo.bytes = encoded(image, "PNG");
    } else {
        photo.mediaType = "image/jpeg";
        photo.bytes = encoded(image.convertToFormat(QImage::Format_RGB32), "JPEG");
    }
    return photo;
}

} // namespace lotrix::publish

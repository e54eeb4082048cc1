#include "sectioneditor/PhotoView.h"

#include "description/MarketplaceTexts.h"
#include "widgets/TextFields.h"

#include <QBuffer>
#include <QImageReader>
#include <QUrl>

namespace lotrix {

namespace {

namespace t = marketplace::texts;

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;
// A photo larger than this is not one the site would take.
constexpr std::size_t kMaxPhotoBytes = std::size_t{20} * 1024 * 1024;
// Image hosts send a photo on through a redirect or two.
constexpr int kMaxRedirects = 5;

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QImage readImage(QImageReader& reader, QString& reason) {
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid()) {
        reader.setScaledSize(size.scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        reason = reader.errorString();
    }
    return image;
}

} // namespace

PhotoView::PhotoView(net::Transport& transport, QWidget* parent)
    : QLabel(parent), m_transport(transport) {
    setAlignment(Qt::AlignCenter);
    setMinimumSize(kPictureWidth / 2, kPictureHeight / 2);
    setFrameShape(QFrame::StyledPanel);
    setWordWrap(true);
}

void PhotoView::showPhoto(const QString& source, bool localFile) {
    ++m_shown;
    if (source.isEmpty()) {
        showPlaceholder(qtText(t::kNoPhotoChosen));
        return;
    }
    if (localFile) {
        QImageReader reader(source);
        QString reason;
        const QImage image = readImage(reader, reason);
        if (image.isNull()) {
            showPlaceholder(qtText(t::kPhotoNotShown).arg(reason));
        } else {
            showPicture(image);
        }
        return;
    }
    showPlaceholder(qtText(t::kPhotoLoading));
    fetch(coreText(source), 0);
}

void PhotoView::fetch(const std::string& url, int redirects) {
    m_transport.send({"GET", url, {}, {}}, m_lifeline.guard([this, url, redirects, shown = m_shown](
                                                                const net::HttpResponse& answer) {
        if (shown == m_shown) {
            loaded(url, redirects, answer);
        }
    }));
}

void PhotoView::loaded(const std::string& url, int redirects, const net::HttpResponse& answer) {
    if (isRedirect(answer.status) && redirects < kMaxRedirects) {
        if (const auto location = net::headerValue(answer.headers, "Location")) {
            const QUrl next = QUrl(qtText(url)).resolved(QUrl(qtText(*location)));
            fetch(coreText(next.toString()), redirects + 1);
            return;
        }
    }
    if (answer.status != 200) {
        showPlaceholder(qtText(t::kPhotoNotShown)
                            .arg(answer.status == 0
                                     ? qtText(answer.error)
                                     : QStringLiteral("HTTP %1").arg(answer.status)));
        return;
    }
    if (answer.body.size() > kMaxPhotoBytes) {
        showPlaceholder(qtText(t::kPhotoNotShown).arg(qtText(t::kPhotoTooLarge)));
        return;
    }
    QByteArray bytes =
        QByteArray::fromRawData(answer.body.data(), static_cast<qsizetype>(answer.body.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    QString reason;
    const QImage image = readImage(reader, reason);
    if (image.isNull()) {
        showPlaceholder(qtText(t::kPhotoNotShown).arg(reason));
    } else {
        showPicture(image);
    }
}

void PhotoView::showPicture(const QImage& image) {
    m_showsPicture = true;
    setPixmap(QPixmap::fromImage(image));
    setToolTip({});
}

void PhotoView::showPlaceholder(const QString& text) {
    m_showsPicture = false;
    setPixmap({});
    setText(text);
    setToolTip(text);
}

} // namespace lotrix

#include "sectioneditor/PhotoLoader.h"

#include "description/MarketplaceTexts.h"
#include "widgets/TextFields.h"

#include <QBuffer>
#include <QImageReader>
#include <QUrl>

namespace lotrix {

namespace {

namespace t = marketplace::texts;

// A photo larger than this is not one the site would take.
constexpr std::size_t kMaxPhotoBytes = std::size_t{20} * 1024 * 1024;
// Image hosts send a photo on through a redirect or two.
constexpr int kMaxRedirects = 5;

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

PhotoLoader::PhotoLoader(net::Transport& transport, QSize bound)
    : m_transport(transport), m_bound(bound) {}

QImage PhotoLoader::read(QImageReader& reader, QString& reason) const {
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Smaller, never larger than the photo is.
    if (size.isValid() && (size.width() > m_bound.width() || size.height() > m_bound.height())) {
        reader.setScaledSize(size.scaled(m_bound, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        reason = reader.errorString();
    }
    return image;
}

void PhotoLoader::load(const QString& source, bool localFile, Done done) {
    if (localFile) {
        QImageReader reader(source);
        QString reason;
        const QImage image = read(reader, reason);
        done(image, reason);
        return;
    }
    fetch(coreText(source), 0, std::move(done));
}

void PhotoLoader::fetch(const std::string& url, int redirects, Done done) {
    m_transport.send({"GET", url, {}, {}},
                     m_lifeline.guard([this, url, redirects,
                                       done = std::move(done)](const net::HttpResponse& answer) {
                         loaded(url, redirects, answer, done);
                     }));
}

void PhotoLoader::loaded(const std::string& url, int redirects, const net::HttpResponse& answer,
                         Done done) {
    if (isRedirect(answer.status) && redirects < kMaxRedirects) {
        if (const auto location = net::headerValue(answer.headers, "Location")) {
            const QUrl next = QUrl(qtText(url)).resolved(QUrl(qtText(*location)));
            fetch(coreText(next.toString()), redirects + 1, std::move(done));
            return;
        }
    }
    if (answer.status != 200) {
        done({}, answer.status == 0 ? qtText(answer.error)
                                    : QStringLiteral("HTTP %1").arg(answer.status));
        return;
    }
    if (answer.body.size() > kMaxPhotoBytes) {
        done({}, qtText(t::kPhotoTooLarge));
        return;
    }
    QByteArray bytes =
        QByteArray::fromRawData(answer.body.data(), static_cast<qsizetype>(answer.body.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    QString reason;
    const QImage image = read(reader, reason);
    done(image, reason);
}

} // namespace lotrix

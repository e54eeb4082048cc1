#include "sectioneditor/PhotoLoader.h"

#include "description/MarketplaceTexts.h"
#include "sectioneditor/BackgroundWork.h"
#include "sectioneditor/PhotoTexts.h"
#include "storage/FileSystem.h"
#include "widgets/TextFields.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QUrl>
#include <QtConcurrent>
#include <algorithm>

namespace lotrix {

namespace {

namespace t = marketplace::texts;
namespace p = phototexts;

// A photo larger than this is not one the site would take.
constexpr std::size_t kMaxPhotoBytes = std::size_t{20} * 1024 * 1024;
// Nor one of more pixels than a camera's largest photo, which decoded takes
// four bytes a pixel. Checked here from the header, not by the reader's
// allocation limit, which is one for the whole program.
constexpr std::int64_t kMaxPhotoMegapixels = 64;
constexpr std::int64_t kMaxPhotoPixels = kMaxPhotoMegapixels * 1000 * 1000;
// A web photo ends after this long with no byte coming, and after this
// long in all, its redirects included.
constexpr std::int64_t kSilenceMs = 20'000;
constexpr std::int64_t kDeadlineMs = 60'000;
// Image hosts send a photo on through a redirect or two.
constexpr int kMaxRedirects = 5;

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

PhotoLoader::PhotoLoader(net::Transport& transport, QSize bound)
    : m_transport(transport), m_bound(bound) {}

PhotoLoader::Picture PhotoLoader::decoded(const std::string& bytes, QSize bound) {
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The header first: a small file may claim a picture no memory holds.
    const QSize size = reader.size();
    if (!size.isValid()) {
        return {{}, qtText(p::kNotAPicture)};
    }
    if (std::int64_t{size.width()} * size.height() > kMaxPhotoPixels) {
        return {{},
                qtText(p::kTooManyPixels)
                    .arg(size.width())
                    .arg(size.height())
                    .arg(kMaxPhotoMegapixels)};
    }
    // Smaller, never larger than the photo is.
    if (size.width() > bound.width() || size.height() > bound.height()) {
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return {{}, qtText(p::kNotAPicture)};
    }
    return {std::move(image), {}};
}

PhotoLoader::Picture PhotoLoader::readFile(const std::string& path, QSize bound) {
    const os::FileRead read = os::readRegularFile(path, kMaxPhotoBytes);
    switch (read.outcome) {
    case os::FileRead::Outcome::Read:
        break;
    case os::FileRead::Outcome::Missing:
        return {{}, qtText(p::kNoSuchFile)};
    case os::FileRead::Outcome::NotRegularFile:
        return {{}, qtText(p::kNotRegularFile)};
    case os::FileRead::Outcome::TooLarge:
        return {{}, qtText(t::kPhotoTooLarge)};
    case os::FileRead::Outcome::Unreadable:
        return {{}, qtText(os::reasonText(read.failure))};
    }
    return decoded(read.bytes, bound);
}

void PhotoLoader::inBackground(std::function<Picture()> work, Done done) {
    // The watcher goes with the loader, and with it an answer still to come.
    auto* watcher = new QFutureWatcher<Picture>(&m_pictures);
    QObject::connect(watcher, &QFutureWatcherBase::finished, &m_pictures,
                     [watcher, done = std::move(done)] {
                         const Picture picture = watcher->result();
                         watcher->deleteLater();
                         done(picture.image, picture.reason);
                     });
    watcher->setFuture(QtConcurrent::run(&backgroundWork(), std::move(work)));
}

void PhotoLoader::load(const QString& source, bool localFile, Done done) {
    if (localFile) {
        inBackground([path = coreText(source), bound = m_bound] { return readFile(path, bound); },
                     std::move(done));
        return;
    }
    fetch(coreText(source), 0, m_transport.nowMs(), std::move(done));
}

void PhotoLoader::fetch(const std::string& url, int redirects, std::int64_t startedMs, Done done) {
    const std::int64_t left =
        std::max<std::int64_t>(1, kDeadlineMs - (m_transport.nowMs() - startedMs));
    m_transport.send({"GET", url, {}, {}, {kMaxPhotoBytes, kSilenceMs, left}},
                     m_lifeline.guard([this, url, redirects, startedMs,
                                       done = std::move(done)](net::HttpResponse answer) {
                         loaded(url, redirects, startedMs, std::move(answer), done);
                     }));
}

void PhotoLoader::loaded(const std::string& url, int redirects, std::int64_t startedMs,
                         net::HttpResponse answer, Done done) {
    if (isRedirect(answer.status) && redirects < kMaxRedirects) {
        if (const auto location = net::headerValue(answer.headers, "Location")) {
            const QUrl next = QUrl(qtText(url)).resolved(QUrl(qtText(*location)));
            fetch(coreText(next.toString()), redirects + 1, startedMs, std::move(done));
            return;
        }
    }
    switch (answer.failure) {
    case net::HttpResponse::Failure::TooLarge:
        done({}, qtText(t::kPhotoTooLarge));
        return;
    case net::HttpResponse::Failure::TooSlow:
        done({}, qtText(p::kTooSlow));
        return;
    case net::HttpResponse::Failure::None:
    case net::HttpResponse::Failure::NoAnswer:
    case net::HttpResponse::Failure::Refused:
        break;
    }
    if (answer.status != 200) {
        done({}, answer.status == 0 ? qtText(answer.error)
                                    : QStringLiteral("HTTP %1").arg(answer.status));
        return;
    }
    inBackground(
        [bytes = std::move(answer.body), bound = m_bound] { return decoded(bytes, bound); },
        std::move(done));
}

} // namespace lotrix

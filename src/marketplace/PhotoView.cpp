/*
 * Shows a photo scaled to a small box, or a placeholder text when there is none to show. A local
 * file is decoded within showPhoto(), while a web photo arrives later in loaded(); both go through
 * readImage() and end in showPicture() or showPlaceholder(). m_reply names the load that belongs
 * to the current photo, and a new photo or the end of the view aborts it.
 */
#include "marketplace/PhotoView.h"

#include "marketplace/MarketplaceTexts.h"
#include "widgets/TextFields.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace lotrix {

namespace {

namespace t = marketplace::texts;

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;
// A photo larger than this is not one the site would take.
constexpr qint64 kMaxPhotoBytes = qint64{20} * 1024 * 1024;
constexpr int kLoadTimeoutMs = 15000;

QImage readImage(QImageReader& reader, QString& reason) {
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The size is set before reading so the decoder delivers the small picture directly: 1600 by
    // 800 becomes 320 by 160. If the format does not tell its size beforehand, the picture is read
    // at full size.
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

PhotoView::PhotoView(QNetworkAccessManager& network, QWidget* parent)
    : QLabel(parent), m_network(network) {
    setAlignment(Qt::AlignCenter);
    setMinimumSize(kPictureWidth / 2, kPictureHeight / 2);
    setFrameShape(QFrame::StyledPanel);
    setWordWrap(true);
}

PhotoView::~PhotoView() {
    if (m_reply) {
        m_reply->abort();
    }
}

void PhotoView::showPhoto(const QString& source, bool localFile) {
    // abort() emits finished at once, so this must come before the new photo is shown; otherwise
    // the old load's message could cover it.
    if (m_reply) {
        m_reply->abort();
    }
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
    QNetworkRequest request{QUrl(source)};
    request.setTransferTimeout(kLoadTimeoutMs);
    // Follows redirects, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    showPlaceholder(qtText(t::kPhotoLoading));
    m_reply = m_network.get(request);
    // The handlers capture this plain pointer, because m_reply may point to a later request by the
    // time they run.
    QNetworkReply* reply = m_reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        // Counts the bytes that really arrive, so an oversized photo is cut off during the
        // transfer whatever length the server announced.
        if (received > kMaxPhotoBytes) {
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { loaded(reply); });
}

void PhotoView::loaded(QNetworkReply* reply) {
    // The reply is still emitting its signal, so it may only be deleted later; its data stays
    // readable until this function returns.
    reply->deleteLater();
    // Going over the size limit also ends in this error, but for the current reply, and that case
    // has to reach the message below.
    if (reply->error() == QNetworkReply::OperationCanceledError && reply != m_reply) {
        return; // replaced by another photo
    }
    if (reply->error() != QNetworkReply::NoError) {
        showPlaceholder(qtText(t::kPhotoNotShown).arg(reply->errorString()));
        return;
    }
    QByteArray bytes = reply->readAll();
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
    // QLabel holds either a picture or a text, and setting one clears the other, so the text has
    // to come last.
    setPixmap({});
    setText(text);
    setToolTip(text);
}

} // namespace lotrix

#include "net/qt/QtTransport.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <memory>

namespace lotrix::net {

namespace {

// Qt's timers take an int of milliseconds: longer asks are cut to that,
// never wrapped round.
int timerMs(std::int64_t ms) {
    return static_cast<int>(std::clamp<std::int64_t>(ms, 0, std::numeric_limits<int>::max()));
}

// At most this much waits in a reply for the event loop to take it: the
// network's thread reads on only as it is taken, so a busy window never
// lets an endless answer pile up.
constexpr qint64 kReplyBuffer = qint64{1} << 20;

// An error that ended the transfer itself, not an HTTP status the server
// sent: the answer, if one began, is cut short.
bool cutShort(QNetworkReply::NetworkError error) {
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
}

// What a reply has taken so far, and why it was ended early if it was.
struct Reading {
    QByteArray body;
    HttpResponse::Failure failure = HttpResponse::Failure::None;
};

} // namespace

QtTransport::QtTransport() {
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

void QtTransport::send(HttpRequest request, std::function<void(HttpResponse)> done) {
    QNetworkRequest qrequest(QUrl(QString::fromStdString(request.url), QUrl::StrictMode));
    for (const auto& [name, value] : request.headers) {
        qrequest.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    const AnswerBounds bounds = request.bounds;
    if (bounds.silenceMs > 0) {
        qrequest.setTransferTimeout(timerMs(bounds.silenceMs));
    }
    const QByteArray body = QByteArray::fromStdString(request.body);
    QNetworkReply* reply =
        m_network.sendCustomRequest(qrequest, QByteArray::fromStdString(request.method), body);
    reply->setReadBufferSize(kReplyBuffer);
    auto reading = std::make_shared<Reading>();
    const auto endWith = [reply, reading](HttpResponse::Failure failure) {
        if (reading->failure == HttpResponse::Failure::None) {
            reading->failure = failure;
        }
        reply->abort();
    };
    // Taken in pieces as they come, so an answer past the cap never fills memory.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, bounds, endWith] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (bounds.maxBytes > 0 && length.isValid() &&
            length.toULongLong() > static_cast<qulonglong>(bounds.maxBytes)) {
            endWith(HttpResponse::Failure::TooLarge);
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, bounds, reading, endWith] {
        reading->body += reply->readAll();
        if (bounds.maxBytes > 0 &&
            static_cast<std::size_t>(reading->body.size()) > bounds.maxBytes) {
            reading->body.clear();
            endWith(HttpResponse::Failure::TooLarge);
        }
    });
    if (bounds.deadlineMs > 0) {
        // A timer of the reply's own ends with it: a run of thousands of
        // requests does not keep each answer until its deadline.
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, reply,
                         [endWith] { endWith(HttpResponse::Failure::TooSlow); });
        deadline->start(timerMs(bounds.deadlineMs));
    }
    QObject::connect(
        reply, &QNetworkReply::finished, reply, [reply, bounds, reading, done = std::move(done)] {
            reply->deleteLater();
            // An aborted reply is closed, with nothing more to take.
            if (reply->isOpen()) {
                reading->body += reply->readAll();
            }
            if (bounds.maxBytes > 0 &&
                static_cast<std::size_t>(reading->body.size()) > bounds.maxBytes) {
                reading->failure = HttpResponse::Failure::TooLarge;
            }
            HttpResponse answer;
            if (reading->failure != HttpResponse::Failure::None) {
                answer.failure = reading->failure;
                answer.error = reply->errorString().toStdString();
                done(std::move(answer));
                return;
            }
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status == 0 || cutShort(reply->error())) {
                // Half an answer is none: a photo or a JSON cut off is never taken whole.
                answer.failure = reply->error() == QNetworkReply::OperationCanceledError ||
                                         reply->error() == QNetworkReply::TimeoutError
                                     ? HttpResponse::Failure::TooSlow
                                     : HttpResponse::Failure::NoAnswer;
                answer.error = reply->errorString().toStdString();
                done(std::move(answer));
                return;
            }
            answer.status = status;
            for (const auto& [name, value] : reply->rawHeaderPairs()) {
                answer.headers.emplace_back(name.toStdString(), value.toStdString());
            }
            answer.body = reading->body.toStdString();
            done(std::move(answer));
        });
}

void QtTransport::after(std::int64_t ms, std::function<void()> then) {
    QTimer::singleShot(timerMs(ms), &m_timers, std::move(then));
}

std::int64_t QtTransport::nowMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace lotrix::net

#include "net/qt/QtTransport.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace lotrix::net {

namespace {
// A request that gets no answer in this time fails instead of waiting on.
constexpr int kTransferTimeoutMs = 60'000;
} // namespace

QtTransport::QtTransport() {
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_network.setTransferTimeout(kTransferTimeoutMs);
}

void QtTransport::send(HttpRequest request, std::function<void(HttpResponse)> done) {
    QNetworkRequest qrequest(QUrl(QString::fromStdString(request.url), QUrl::StrictMode));
    for (const auto& [name, value] : request.headers) {
        qrequest.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    const QByteArray body = QByteArray::fromStdString(request.body);
    QNetworkReply* reply =
        m_network.sendCustomRequest(qrequest, QByteArray::fromStdString(request.method), body);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        reply->deleteLater();
        HttpResponse answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        for (const auto& [name, value] : reply->rawHeaderPairs()) {
            answer.headers.emplace_back(name.toStdString(), value.toStdString());
        }
        answer.body = reply->readAll().toStdString();
        if (answer.status == 0) {
            answer.error = reply->errorString().toStdString();
        }
        done(std::move(answer));
    });
}

void QtTransport::after(std::int64_t ms, std::function<void()> then) {
    QTimer::singleShot(static_cast<int>(std::max<std::int64_t>(ms, 0)), &m_timers, std::move(then));
}

std::int64_t QtTransport::nowMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace lotrix::net

#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtGlobal>
#include <string>

namespace lotrix::test {

// A web server on the loopback interface that answers every request
// badly. It writes on only as the client takes its bytes, so it holds
// little itself, and goes with the test.
class BadPhotoHost final {
public:
    enum class Answer {
        Endless,   // a 200 and a body without end, no length told
        Announced, // a 200 that says it has 10 GB, then that body
        Silent,    // not a byte
        Stalled,   // a 200 of a kilobyte that stops after ten bytes
        Trickle,   // a 200 and a byte of its body every 50 ms, without end
    };

    explicit BadPhotoHost(Answer answer) : m_answer(answer) {
        if (!m_server.listen(QHostAddress::LocalHost)) {
            qFatal("no loopback port");
        }
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++m_open;
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                    --m_open;
                    socket->deleteLater();
                });
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { respond(*socket); });
                QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                                 [this, socket] { more(*socket); });
            }
        });
    }

    std::string url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + path;
    }
    // Connections not yet closed by the client.
    int open() const { return m_open; }
    // The body's bytes sent so far, over all connections.
    qint64 sent() const { return m_sent; }

private:
    static constexpr qint64 kPiece = qint64{64} << 10;
    static constexpr qint64 kQueued = qint64{256} << 10;
    static constexpr int kDripMs = 50;

    void respond(QTcpSocket& socket) {
        if (!socket.readAll().contains("\r\n\r\n") || socket.property("answered").toBool()) {
            return;
        }
        socket.setProperty("answered", true);
        switch (m_answer) {
        case Answer::Endless:
            socket.write(
                "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nConnection: close\r\n\r\n");
            more(socket);
            break;
        case Answer::Announced:
            socket.write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\n"
                         "Content-Length: 10000000000\r\n\r\n");
            more(socket);
            break;
        case Answer::Silent:
            break;
        case Answer::Stalled:
            socket.write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\n"
                         "Content-Length: 1000\r\n\r\n0123456789");
            break;
        case Answer::Trickle: {
            socket.write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\n\r\n");
            auto* drip = new QTimer(&socket);
            QObject::connect(drip, &QTimer::timeout, &socket, [this, &socket] {
                socket.write("\xff");
                ++m_sent;
            });
            drip->start(kDripMs);
            break;
        }
        }
    }

    void more(QTcpSocket& socket) {
        if (m_answer != Answer::Endless && m_answer != Answer::Announced) {
            return;
        }
        const QByteArray piece(kPiece, '\xff');
        while (socket.state() == QAbstractSocket::ConnectedState &&
               socket.bytesToWrite() < kQueued) {
            socket.write(piece);
            m_sent += kPiece;
        }
    }

    Answer m_answer;
    int m_open = 0;
    qint64 m_sent = 0;
    QTcpServer m_server; // last: its sockets go first, and count as they go
};

} // namespace lotrix::test

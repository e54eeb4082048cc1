#include "net/qt/QtTransport.h"
#include "support/BadPhotoHost.h"
#include "support/HangGuard.h"

#include <QElapsedTimer>
#include <QtTest>
#include <optional>

using lotrix::test::BadPhotoHost;
namespace net = lotrix::net;
using Failure = net::HttpResponse::Failure;

Q_DECLARE_METATYPE(BadPhotoHost::Answer)
Q_DECLARE_METATYPE(net::HttpResponse::Failure)

// The bounds of a request kept by the transport itself while it reads.
class TransportTest final : public QObject {
    Q_OBJECT

private slots:
    void aBadAnswerEndsAtItsBound_data() {
        QTest::addColumn<BadPhotoHost::Answer>("answer");
        QTest::addColumn<qulonglong>("maxBytes");
        QTest::addColumn<qlonglong>("silenceMs");
        QTest::addColumn<qlonglong>("deadlineMs");
        QTest::addColumn<Failure>("failure");
        using A = BadPhotoHost::Answer;
        constexpr qulonglong kMiB = 1 << 20;
        QTest::newRow("endless body past the cap")
            << A::Endless << 4 * kMiB << 0LL << 0LL << Failure::TooLarge;
        // Never silent long, never done.
        QTest::newRow("trickling body past the deadline")
            << A::Trickle << 0ULL << 200LL << 500LL << Failure::TooSlow;
        QTest::newRow("length told past the cap")
            << A::Announced << 4 * kMiB << 0LL << 0LL << Failure::TooLarge;
        QTest::newRow("silent past the deadline")
            << A::Silent << 0ULL << 0LL << 300LL << Failure::TooSlow;
        QTest::newRow("silent past the silence")
            << A::Silent << 0ULL << 300LL << 0LL << Failure::TooSlow;
        // Headers and ten bytes of the body: half an answer is none.
        QTest::newRow("stalled body past the silence")
            << A::Stalled << 0ULL << 300LL << 0LL << Failure::TooSlow;
        QTest::newRow("stalled body past the deadline")
            << A::Stalled << 0ULL << 0LL << 300LL << Failure::TooSlow;
    }

    void aBadAnswerEndsAtItsBound() {
        QFETCH(BadPhotoHost::Answer, answer);
        QFETCH(qulonglong, maxBytes);
        QFETCH(qlonglong, silenceMs);
        QFETCH(qlonglong, deadlineMs);
        QFETCH(Failure, failure);
        const lotrix::test::HangGuard guard;
        BadPhotoHost host(answer);
        net::QtTransport transport;
        std::optional<net::HttpResponse> got;
        QElapsedTimer clock;
        clock.start();
        transport.send({"GET",
                        host.url("/zdjecie.jpg"),
                        {},
                        {},
                        {static_cast<std::size_t>(maxBytes), silenceMs, deadlineMs}},
                       [&got](net::HttpResponse response) { got = std::move(response); });
        QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), 8000);
        QCOMPARE(got->failure, failure);
        QCOMPARE(got->status, 0);
        QVERIFY(got->body.empty());
        const qint64 bound = deadlineMs > 0 ? deadlineMs : silenceMs;
        QVERIFY2(clock.elapsed() >= bound, qPrintable(QString::number(clock.elapsed())));
        // Within the bound and what a loopback line takes to carry the cap.
        QVERIFY2(clock.elapsed() < bound + 3000, qPrintable(QString::number(clock.elapsed())));
        // The connection closed: the server stops, nothing more is read.
        QTRY_COMPARE_WITH_TIMEOUT(host.open(), 0, 3000);
        if (maxBytes > 0 && deadlineMs == 0) {
            // Besides the cap, only what the reply's buffer and the sockets' hold.
            QVERIFY2(host.sent() < static_cast<qint64>(maxBytes) + (qint64{16} << 20),
                     qPrintable(QString::number(host.sent())));
        }
    }
};

QTEST_MAIN(TransportTest)
#include "TransportTest.moc"

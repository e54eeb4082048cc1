#include "sectioneditor/OfferPhotoPicker.h"

#include "StandInServer.h"
#include "net/qt/QtTransport.h"
#include "publish/SignIn.h"
#include "publish/SiteSettings.h"
#include "publish/qt/KeychainStore.h"
#include "support/DialogControl.h"
#include "support/RecordingMessageSink.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace lotrix {

namespace {

// Photos of a few colours on the loopback interface, one a path.
class PhotoHost final {
public:
    // Listening without a port number lets the system pick a free one, which url() reads back.
    // Without a port no picture could be served, so the program stops here.
    PhotoHost() {
        if (!m_server.listen(QHostAddress::LocalHost)) {
            qFatal("no loopback port");
        }
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                const QByteArray request = socket->readAll();
                // The path alone picks the colour: czerwone.png gives red and other paths give
                // blue, so a test can tell which address a thumbnail came from.
                const bool red = request.startsWith("GET /original/czerwone.png");
                QImage picture(300, 200, QImage::Format_RGB32);
                picture.fill(red ? Qt::darkRed : Qt::darkBlue);
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                picture.save(&buffer, "PNG");
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                              QByteArray::number(png.size()) + "\r\nConnection: close\r\n\r\n" +
                              png);
                // Qt closes the socket after the pending bytes are written, so the picture is not
                // cut short.
                socket->disconnectFromHost();
            });
        });
    }
    std::string url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + path;
    }

private:
    QTcpServer m_server;
};

// Signs in to the stand-in the environment names, keeping the keys where the
// program keeps them.
bool signIn() {
    // Without settings in the environment there is no site to sign in to, and the answer is false
    // before anything is sent.
    const std::optional<publish::SiteSettings> settings =
        publish::siteSettingsFromEnvironment(publish::Environment::Production);
    if (!settings) {
        return false;
    }
    test::RecordingMessageSink sink;
    net::QtTransport transport;
    publish::KeychainStore store(settings->site.environment, sink);
    publish::Session session(settings->site, transport, store, sink);
    // Three states are needed: empty while the flow is running, then true or false once it has
    // ended.
    std::optional<bool> signedIn;
    publish::SignInEvents events;
    // The code is answered within the call, so the flow runs through without anyone typing.
    events.askCode = [](const std::string&,
                        const std::function<void(std::optional<std::string>)>& answer) {
        answer(std::string("CODE42"));
    };
    events.showCode = [](const publish::DeviceCode&) {};
    events.say = [](const std::string&) {};
    events.done = [&signedIn](bool ok) { signedIn = ok; };
    // The flow is declared last and therefore destroyed first, while the session, store and
    // transport it works with still exist.
    publish::SignIn flow(session, settings->softwareStatementId, settings->developerKeys,
                         std::move(events));
    // The flow starts from the load callback, after the session has looked for kept keys. What
    // load found is ignored, since a new sign-in is made either way.
    session.load([&flow](bool) { flow.start(); });
    // Waiting runs the event loop that the network answers need. On a time-out the left side is
    // false, so the empty optional is not read.
    return QTest::qWaitFor([&signedIn] { return signedIn.has_value(); }, 8000) && *signedIn;
}

} // namespace

class OfferPhotoPickerTest : public QObject {
    Q_OBJECT

private slots:
    // The gallery as thumbnails; the one chosen is the answer.
    void showsTheGalleryAndGivesTheChosenPhoto() {
        // The host is declared before the picker and so outlives it, staying reachable for as long
        // as the dialog may fetch.
        PhotoHost host;
        net::QtTransport transport;
        OfferPhotoPicker picker(transport);
        const std::vector<std::string> images = {host.url("/original/niebieskie.png"),
                                                 host.url("/original/czerwone.png")};
        // Handing over a ready answer leaves out the session and the site; just the thumbnails are
        // fetched.
        picker.showPhotos({true, images, {}});
        picker.show();
        auto* list = test::namedControl<QListWidget>(&picker, "offerPhotoList");
        auto* choose = test::namedControl<QPushButton>(&picker, "offerPhotoChoose");
        QCOMPARE(list->count(), 2);
        // Two rows are listed but none is selected yet, so there is nothing to choose.
        QVERIFY(!choose->isEnabled());
        const auto thumbnail = [list](int row) {
            // QIcon may return a pixmap smaller than asked for. The 300 by 200 picture fitted to a
            // width of 160 has a height of 200 * 160 / 300 = 106.67, which becomes 106.
            return list->item(row)->icon().pixmap(QSize(160, 160)).toImage();
        };
        // The rows exist at once, while their icons come later over the loopback connection.
        QTRY_VERIFY_WITH_TIMEOUT(!thumbnail(0).isNull() && !thumbnail(1).isNull(), 5000);
        // Scaled into the thumbnail, its side ratio kept.
        QCOMPARE(thumbnail(1).size(), QSize(160, 106));
        // Row 1 must be red and row 0 blue, which would fail if pictures were placed by the order
        // in which the answers arrive.
        QCOMPARE(thumbnail(1).pixelColor(5, 5), QColor(Qt::darkRed));
        QCOMPARE(thumbnail(0).pixelColor(5, 5), QColor(Qt::darkBlue));
        QVERIFY(picker.chosen().empty());

        // The spy has to be connected before the click, as it records just the signals sent after
        // its creation.
        QSignalSpy accepted(&picker, &QDialog::accepted);
        list->setCurrentRow(1);
        QVERIFY(choose->isEnabled());
        choose->click();
        QCOMPARE(accepted.count(), 1);
        // The answer is the full address as it was handed in, not the thumbnail or the row number.
        QCOMPARE(picker.chosen(), images[1]);
    }

    // Signed in, the picker shows the offer's gallery from the site, its
    // photo of a foreign host left out.
    void signedInShowsTheOffersGallery() {
        // The picture is built in memory and passed to the site as base64, because JSON text
        // cannot carry the raw PNG bytes.
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
        // Offer 1001 mixes a foreign photo with one of the site's own, and offer 1002 belongs to a
        // different seller from the account signed in.
        const nlohmann::json offers = {
            {{"id", "1001"},
             {"name", "Rower"},
             {"seller", "seller-1"},
             {"images", {"https://obce.example/rower.png", "/original/rower.png"}}},
            {{"id", "1002"},
             {"name", "Kask"},
             {"seller", "seller-2"},
             {"images", nlohmann::json::array()}}};
        test::StandInServer site(
            "offer-photo-gallery",
            {{"offers", offers},
             {"photos", {{"/original/rower.png", png.toBase64().toStdString()}}}});
        QVERIFY(signIn());
        net::QtTransport transport;
        OfferPhotoPicker picker(transport);
        picker.read("1001");
        auto* list = test::namedControl<QListWidget>(&picker, "offerPhotoList");
        // Two images are in the offer and one row is expected: the foreign address is dropped
        // before it reaches the list.
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 5000);
        // The row carries the photo's address as user data, with the relative path completed by
        // the site's base.
        QCOMPARE(list->item(0)->data(Qt::UserRole).toString().toStdString(),
                 site.base() + "/original/rower.png");
        QTRY_VERIFY_WITH_TIMEOUT(!list->item(0)->icon().isNull(), 5000);
        QCOMPARE(list->item(0)->icon().pixmap(QSize(64, 48)).toImage().pixelColor(5, 5),
                 QColor(Qt::darkGreen));

        // Another seller's offer is no gallery of this one.
        OfferPhotoPicker other(transport);
        other.read("1002");
        auto* status = test::namedControl<QLabel>(&other, "offerPhotoStatus");
        QTRY_COMPARE_WITH_TIMEOUT(
            status->text(), QStringLiteral("Oferta 1002 nie należy do zalogowanego konta."), 5000);
    }

    // Without the kept sign-in it asks the site nothing and says how to sign in.
    void withoutASignInSaysWhereToSignIn() {
        // The offer exists and has a photo, so an empty list below comes from the missing sign-in
        // and not from an empty gallery.
        test::StandInServer site("offer-photo-picker", {{"offers",
                                                         {{{"id", "1001"},
                                                           {"name", "Rower"},
                                                           {"seller", "seller-1"},
                                                           {"images", {"/original/rower.png"}}}}}});
        net::QtTransport transport;
        OfferPhotoPicker picker(transport);
        picker.read("1001");
        auto* status = test::namedControl<QLabel>(&picker, "offerPhotoStatus");
        QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QStringLiteral("„Wyślij do oferty…”")),
                                 5000);
        QCOMPARE(test::namedControl<QListWidget>(&picker, "offerPhotoList")->count(), 0);
        QVERIFY(!test::namedControl<QPushButton>(&picker, "offerPhotoChoose")->isEnabled());
        // The empty request log shows that the picker stopped before contacting the site, not
        // after a refusal.
        QVERIFY(site.state()["log"].empty());
    }
};

} // namespace lotrix

// The macro supplies main() with the application object the widgets need. The .moc file is
// included because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(lotrix::OfferPhotoPickerTest)
#include "OfferPhotoPickerTest.moc"

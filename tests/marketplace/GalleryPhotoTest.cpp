#include "app/ProjectCommands.h"
#include "app/WindowTestSupport.h"
#include "description/MarketplaceDescription.h"
#include "sectioneditor/CMarketplaceDlg.h"
#include "sectioneditor/OfferPhotoPicker.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace lotrix;
using lotrix::test::WindowFixture;
namespace mp = lotrix::marketplace;

// A photo of the offer's gallery in a photo item.
class GalleryPhotoTest final : public QObject {
    Q_OBJECT

private slots:
    // The address of a photo on the site's photo host is a web photo: no
    // error, among the offer's photos, and fetched to be shown. The fetch
    // goes to a proxy on the loopback interface, so it leaves no machine.
    void aPastedSitePhotoAddressIsAWebPhoto() {
        QTcpServer proxy;
        QVERIFY(proxy.listen(QHostAddress::LocalHost));
        QByteArray asked;
        connect(&proxy, &QTcpServer::newConnection, &proxy, [&] {
            QTcpSocket* socket = proxy.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &asked] {
                asked += socket->readAll();
                socket->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
                socket->disconnectFromHost();
            });
        });
        QNetworkProxy::setApplicationProxy(QNetworkProxy(
            QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.serverPort()));

        WindowFixture fixture("gallery-paste");
        mp::MarketplaceDescription stored;
        stored.sections = {{{mp::Item::image({}), mp::Item::text("<p>Rower</p>")}}};
        fixture.window->setMarketplaceDescription(stored);
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        auto* address = dialog->findChild<QLineEdit*>(QStringLiteral("marketplaceImageUrl0"));
        const std::string url = "https://a.allegroimg.com/original/11a2b3/rower-przod.jpg";
        address->setText(QString::fromStdString(url));
        emit address->editingFinished();

        const mp::Item photo = dialog->description().sections.at(0).items.at(0);
        QCOMPARE(photo, mp::Item::image(url));
        QCOMPARE(dialog->description().images, std::vector<std::string>{url});
        for (const mp::Finding& finding : mp::checkDescription(dialog->description())) {
            QVERIFY2(finding.level != mp::Finding::Level::Error, finding.message.c_str());
        }
        QTRY_VERIFY_WITH_TIMEOUT(asked.contains("CONNECT a.allegroimg.com:443"), 5000);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    }

    // With the project's offer the picker opens for it; not signed in, it
    // says where to sign in; a photo chosen in it is the item's photo, one
    // step of the history named for it.
    void aPhotoChosenInTheGalleryIsOneStep() {
        WindowFixture fixture("gallery-offer");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(fixture.path("config").string()));
        fixture.window->projects().setOffer("12345678901");
        mp::MarketplaceDescription stored;
        stored.sections = {{{mp::Item::text("<p>Rower</p>"), mp::Item::image({})}}};
        fixture.window->setMarketplaceDescription(stored);
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        dialog->findChild<QPushButton*>(QStringLiteral("marketplaceImageGallery1"))->click();
        auto* picker = dialog->findChild<OfferPhotoPicker*>(QStringLiteral("offerPhotoPicker"));
        QVERIFY(picker != nullptr && picker->isVisible());
        auto* status = picker->findChild<QLabel*>(QStringLiteral("offerPhotoStatus"));
        QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QStringLiteral("„Wyślij do oferty…”")),
                                 5000);
        QVERIFY(fixture.prompter.messages.empty());

        const std::string url = "https://a.allegroimg.com/original/11a2b3/rower-tyl.jpg";
        picker->showPhotos({true, {url}, {}});
        picker->findChild<QListWidget*>(QStringLiteral("offerPhotoList"))->setCurrentRow(0);
        picker->findChild<QPushButton*>(QStringLiteral("offerPhotoChoose"))->click();
        QCOMPARE(dialog->description().sections.at(0).items.at(1), mp::Item::image(url));
        auto* undo = dialog->findChild<QAction*>(QStringLiteral("marketplaceUndo"));
        QCOMPARE(undo->text(), QStringLiteral("Cofnij: zdjęcie z galerii oferty"));
        undo->trigger();
        QCOMPARE(dialog->description().sections.at(0).items.at(1), mp::Item::image({}));
    }

    // With no offer chosen for the project there is no gallery: the button
    // says where to choose one, and the photo stays.
    void withoutAnOfferTheGallerySaysWhy() {
        WindowFixture fixture("gallery-no-offer");
        mp::MarketplaceDescription stored;
        stored.sections = {{{mp::Item::image({}), mp::Item::text("<p>Rower</p>")}}};
        fixture.window->setMarketplaceDescription(stored);
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        auto* gallery = dialog->findChild<QPushButton*>(QStringLiteral("marketplaceImageGallery0"));
        QVERIFY(gallery != nullptr && gallery->isVisible());
        QCOMPARE(gallery->text(), QStringLiteral("Z galerii oferty…"));
        gallery->click();
        QCOMPARE(fixture.prompter.messages.size(), std::size_t{1});
        QVERIFY(fixture.prompter.messages[0].text.contains(QStringLiteral("„Wyślij do oferty…”")));
        QVERIFY(dialog->findChild<QDialog*>(QStringLiteral("offerPhotoPicker")) == nullptr);
        QCOMPARE(dialog->description().sections.at(0).items.at(0), mp::Item::image({}));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The site at a closed loopback port and no desktop secret store: the
    // keys are the test's own file, and nothing is asked of the network.
    qputenv("LOTRIX_ALLEGRO_BASE_URL", "http://127.0.0.1:9");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QApplication app(argc, argv);
    GalleryPhotoTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GalleryPhotoTest.moc"

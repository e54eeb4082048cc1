#include "app/WindowTestSupport.h"
#include "description/MarketplaceDescription.h"
#include "sectioneditor/CMarketplaceDlg.h"

#include <QApplication>
#include <QLineEdit>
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
    QApplication app(argc, argv);
    GalleryPhotoTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GalleryPhotoTest.moc"

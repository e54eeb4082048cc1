/*
 * Opens the marketplace editor over a main window on an offscreen 1366x768 screen and checks what
 * the user sees: panel sizes, the status line, the preview, drops and the kept geometry. The
 * preview and drop tests first store a description in the main window and then open the editor,
 * which has to show it. The preview fills in later through the event loop, so its contents are
 * polled with a time limit instead of being read at once. The screen comes from main, which has to
 * choose the platform before the application object exists.
 */
#include "app/WindowTestSupport.h"
#include "description/MarketplaceExport.h"
#include "description/StoredDescription.h"
#include "sectioneditor/CMarketplaceDlg.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

using namespace lotrix;
using lotrix::test::WindowFixture;
namespace mp = lotrix::marketplace;

namespace {

// Every panel wide and tall enough to read a line of it.
constexpr int kReadableWidth = 240;
constexpr int kReadableHeight = 60;

// Gives null when no child at any depth has the name, so a caller checks the result before using
// it.
QWidget* named(CMarketplaceDlg* dialog, const char* name) {
    return dialog->findChild<QWidget*>(QString::fromLatin1(name));
}

} // namespace

// The editor on a 1366x768 laptop screen beside the main window.
class EditorWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void everyPanelIsReadableAt1366x768() {
        WindowFixture fixture("editor-window");
        fixture.window->show();
        // Sizes and positions count once the window is exposed; before that the layout may not
        // have run.
        QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QRect area = dialog->screen()->availableGeometry();
        // Checks the premise of the test: on a larger screen the sizes below would prove nothing
        // about a laptop.
        QCOMPARE(area.size(), QSize(1366, 768));
        // The frame is included, so the title bar and borders have to fit on the screen as well.
        QVERIFY(area.contains(dialog->frameGeometry()));
        QVERIFY2(dialog->width() >= 1000 && dialog->height() >= 700,
                 qPrintable(QStringLiteral("%1x%2").arg(dialog->width()).arg(dialog->height())));
        for (const char* panel :
             {"marketplaceSections", "marketplaceSectionEditor", "marketplaceFindings",
              "marketplaceLeftOut", "marketplacePhotos", "marketplacePreview"}) {
            const QWidget* widget = named(dialog, panel);
            // The null check has to come first, since a renamed panel would otherwise crash the
            // test instead of naming the panel.
            QVERIFY2(widget != nullptr && widget->isVisible(), panel);
            QVERIFY2(widget->width() >= kReadableWidth, panel);
            QVERIFY2(widget->height() >= kReadableHeight, panel);
        }
        // The preview shows a good part of the description, not a line.
        QVERIFY(named(dialog, "marketplacePreview")->height() >= 240);
        // Every button whole inside the window.
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            // Hidden buttons are passed over, as their position need not have been laid out.
            if (button->isVisible()) {
                // Takes the button's top left corner into the dialog's coordinates, so a button
                // deep inside nested panels can be compared with the dialog's own rectangle.
                const QRect shown(button->mapTo(dialog, QPoint()), button->size());
                QVERIFY2(dialog->rect().contains(shown), qPrintable(button->objectName()));
            }
        }
    }

    // What copy and export say shows in the editor too: the main window's
    // status line may be under it.
    void itCarriesItsOwnStatusLine() {
        WindowFixture fixture("editor-status");
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        dialog->findChild<QPushButton*>(QStringLiteral("marketplaceCopy"))->click();
        // Without this, two empty status lines would count as equal and the comparison below would
        // pass with nothing shown.
        QVERIFY(!fixture.status().isEmpty());
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("marketplaceStatus"))->text(),
                 fixture.status());
    }

    // A section of a photo and a text: side by side on a computer, one under
    // the other on a phone, each photo as wide as its column, in order.
    void thePreviewLaysOutForAComputerAndAPhone() {
        WindowFixture fixture("editor-preview");
        const std::string file = fixture.path("rama.png").string();
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // The file has to exist before the editor opens, because the preview reads the photo from
        // this path.
        QVERIFY(picture.save(QString::fromStdString(file)));
        mp::MarketplaceDescription stored;
        stored.sections = {{{mp::Item::text("<p>Pierwsza</p>")}},
                           {{mp::Item::localImage(file), mp::Item::text("<p>Obok zdjęcia</p>")}}};
        mp::followPhotos(stored);
        fixture.window->setMarketplaceDescription(stored);
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        auto* preview = dialog->findChild<QTextBrowser*>(QStringLiteral("marketplacePreview"));
        // The preview is filled through the event loop, so the text is awaited and not read
        // straight after opening.
        QTRY_VERIFY_WITH_TIMEOUT(preview->toPlainText().contains(QStringLiteral("Obok")), 2000);

        // Where the marked blocks lie, in coordinates of the document. A block that was not found
        // leaves its rectangle empty.
        struct Drawn {
            QRectF text;
            QRectF photo;
            double photoWidth = 0;
            QRectF first;
        };
        // Reads the document afresh at each call, so it measures the computer layout first and the
        // phone layout after the switch.
        const auto drawn = [preview] {
            Drawn out;
            QTextDocument* document = preview->document();
            QAbstractTextDocumentLayout* layout = document->documentLayout();
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                const QRectF rect = layout->blockBoundingRect(block);
                if (block.text().contains(QStringLiteral("Pierwsza"))) {
                    out.first = rect;
                } else if (block.text().contains(QStringLiteral("Obok"))) {
                    out.text = rect;
                }
                // A picture is a fragment inside a block and does not show in the block's text, so
                // the fragments are looked through one by one.
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    if (it.fragment().charFormat().isImageFormat()) {
                        out.photo = rect;
                        // The width comes from the image format, because the rectangle of the
                        // block can be wider than the picture in it.
                        out.photoWidth = it.fragment().charFormat().toImageFormat().width();
                    }
                }
            }
            return out;
        };
        // The photo from its pixels, not a box with its path, once it is read
        // off the window's thread.
        const auto shown = [preview, &file] {
            return preview
                ->loadResource(QTextDocument::ImageResource,
                               QUrl::fromLocalFile(QString::fromStdString(file)))
                .value<QImage>()
                .size();
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QSize(400, 300), 5000);
        const Drawn computer = drawn();
        QVERIFY(computer.first.bottom() <= computer.photo.top());
        const int half = mp::kComputerPage.width / 2;
        // Two items share the page, so a column is half of it, less the padding on both sides of
        // the photo.
        QCOMPARE(computer.photoWidth, double(half - 2 * mp::kItemPadding));
        QVERIFY(computer.text.left() >= computer.photo.left() + computer.photoWidth);
        // Layout positions are floating point numbers, so the tops may differ by less than one
        // pixel.
        QVERIFY(qAbs(computer.text.top() - computer.photo.top()) < 1);

        dialog->findChild<QPushButton*>(QStringLiteral("marketplacePreviewPhone"))->click();
        // Measured with no wait after the click: the switch to the phone page has to be laid out
        // by the time click() returns.
        const Drawn phone = drawn();
        // On the phone the photo has the whole page width, less the padding on both sides, and the
        // text starts below it at the same left edge.
        QCOMPARE(phone.photoWidth, double(mp::kPhonePage.width - 2 * mp::kItemPadding));
        QVERIFY(phone.first.bottom() <= phone.photo.top());
        QVERIFY(phone.text.top() >= phone.photo.bottom());
        QVERIFY(qAbs(phone.text.left() - phone.photo.left()) < 1);

        // A click in a section of the preview selects it in the list.
        QTextCursor second = preview->document()->find(QStringLiteral("Obok"));
        QVERIFY(!second.isNull());
        // cursorRect gives viewport coordinates, so the click is sent to the viewport and not to
        // the browser around it.
        QTest::mouseClick(preview->viewport(), Qt::LeftButton, {},
                          preview->cursorRect(second).center());
        // Sections count from 0, so 1 is the section with the photo and the text.
        QCOMPARE(dialog->currentSection(), std::size_t(1));
    }

    // A photo from the web: a placeholder at once, its pixels once loaded.
    void thePreviewLoadsWebPhotosInTheBackground() {
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
        QTcpServer server;
        // No port is given, so the system picks a free one; the address below can be built once
        // this has succeeded.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int served = 0;
        // The server lives on the test's own thread, so it answers while the polls below run the
        // event loop. A plain blocking wait would leave the request unanswered.
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &png, &served] {
                // The request is read and ignored: whatever path is asked for, the answer is the
                // picture.
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                              QByteArray::number(png.size()) + "\r\nConnection: close\r\n\r\n" +
                              png);
                // Closes after the waiting bytes have been sent, so the picture is not cut short.
                socket->disconnectFromHost();
                ++served;
            });
        });
        const QString url = QStringLiteral("http://127.0.0.1:%1/rama.png").arg(server.serverPort());

        WindowFixture fixture("editor-preview-web");
        mp::MarketplaceDescription stored;
        stored.sections = {{{mp::Item::text("<p>Pierwsza</p>")}},
                           {{mp::Item::image(url.toStdString())}}};
        mp::followPhotos(stored);
        fixture.window->setMarketplaceDescription(stored);
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        auto* preview = dialog->findChild<QTextBrowser*>(QStringLiteral("marketplacePreview"));
        QTRY_VERIFY_WITH_TIMEOUT(preview->toPlainText().contains(QStringLiteral("Pierwsza")), 2000);
        const auto shown = [preview, url] {
            return preview->loadResource(QTextDocument::ImageResource, QUrl(url)).value<QImage>();
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown().size(), QSize(200, 100), 5000);
        // PNG keeps colours exactly, so the pixel can be compared without a tolerance.
        QCOMPARE(shown().pixelColor(10, 10), QColor(Qt::darkRed));
        // The polling asked for the picture several times over or at least twice, yet the server
        // may see one request: later calls have to use what was already loaded.
        QCOMPARE(served, 1);
    }

    // A file dragged from a file manager onto a photo becomes that photo.
    void aFileDroppedOnAPhotoIsUsed() {
        WindowFixture fixture("editor-drop");
        const QString file = QString::fromStdString(fixture.path("koło.png").string());
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        QVERIFY(picture.save(file));
        mp::MarketplaceDescription stored;
        // The photo starts with an empty value, so the path found later can have come from nothing
        // but the drop.
        stored.sections = {{{mp::Item::image({}), mp::Item::text("<p>Koło</p>")}}};
        fixture.window->setMarketplaceDescription(stored);
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        // The drop is taken by the widget around the picture, so the events go to the parent of
        // the named one.
        QWidget* cell =
            dialog->findChild<QWidget*>(QStringLiteral("marketplaceImage0"))->parentWidget();
        QMimeData mime;
        // The web address comes first on purpose of the check: the expected result is the local
        // file behind it, so taking the first address blindly would fail.
        mime.setUrls(
            {QUrl(QStringLiteral("https://example.invalid/a.jpg")), QUrl::fromLocalFile(file)});
        const QPointF at = QRectF(cell->rect()).center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
        // Events are built by hand and sent straight to the cell, without a real drag. The enter
        // event comes first, as in a drag, and has to be accepted.
        QApplication::sendEvent(cell, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(cell, &drop);
        const mp::Item photo = dialog->description().sections.at(0).items.at(0);
        QVERIFY(photo.localFile);
        // The file name has a Polish letter, so this also checks that the path survives the trip
        // through UTF-8.
        QCOMPARE(QString::fromStdString(photo.value), QFileInfo(file).absoluteFilePath());

        // Text alone is not a photo.
        QMimeData text;
        text.setText(QStringLiteral("rama"));
        QDragEnterEvent refused(at.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(cell, &refused);
        QVERIFY(!refused.isAccepted());
    }

    void itKeepsItsPlaceAndSizeForTheNextRun() {
        // Both are declared outside the block because they have to outlive the first fixture,
        // which is gone before the second one starts.
        QRect kept;
        std::filesystem::path dir;
        {
            WindowFixture fixture("editor-kept");
            dir = fixture.dir;
            CMarketplaceDlg* dialog = fixture.openMarketplace();
            QVERIFY(dialog != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            // Ends at 1160 across and 760 down, inside the 1366x768 screen, so there is no need to
            // move or shrink it when it is restored.
            dialog->setGeometry(QRect(120, 60, 1040, 700));
            // Read back from the window instead of repeating the numbers, so the comparison is
            // with what the window really had.
            kept = dialog->geometry();
            // Closed before the fixture goes out of scope, the way a user ends a run.
            dialog->close();
        }
        // A new window of the same data directory, as the next run is.
        WindowFixture again(WindowFixture::InDir{dir});
        CMarketplaceDlg* dialog = again.openMarketplace();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->geometry(), kept);
    }
};

int main(int argc, char** argv) {
    // Set before QApplication is constructed, since its constructor picks the platform; QTEST_MAIN
    // leaves no room for this. It replaces a value already in the environment. The macro has to be
    // a string literal, because it is joined to the text before it at compile time.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LOTRIX_LAPTOP_SCREEN);
    QApplication app(argc, argv);
    EditorWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EditorWindowTest.moc"

#include "app/WindowTestSupport.h"
#include "cli/PageMode.h"
#include "marketplace/CMarketplaceDlg.h"
#include "marketplace/MarketplaceConverter.h"
#include "marketplace/MarketplaceJson.h"
#include "marketplace/SellerForm.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>
#include <sstream>

using namespace lotrix;
using lotrix::test::WindowFixture;

namespace {

template <class T> T* part(CMarketplaceDlg* dialog, const char* name) {
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

// The seller's form typed into the window.
void typeSellerForm(WindowFixture& fixture) {
    AuctionForm form = test::sellerForm();
    form.m_appDir = fixture.window->form().m_appDir;
    fixture.window->form() = form;
    fixture.window->push();
}

} // namespace

class MarketplaceDialogTest final : public QObject {
    Q_OBJECT

private slots:
    void typingUpdatesThePreview() {
        WindowFixture fixture("marketplace-typing");
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        QVERIFY(!dialog->isModal());
        auto* preview = part<QTextBrowser>(dialog, "marketplacePreview");
        QVERIFY(preview->toPlainText().contains(QStringLiteral("Nagłówek główny")));

        auto* description = fixture.control<QPlainTextEdit>(1028);
        description->setFocus();
        QTest::keyClicks(description, QStringLiteral("Rower <b>gorski</b>"));
        QTRY_VERIFY_WITH_TIMEOUT(preview->toPlainText().contains(QStringLiteral("Rower gorski")),
                                 1000);
        QVERIFY(preview->toHtml().contains(QStringLiteral("font-weight")));

        // Steady typing, a key every 60 ms, shows in the preview while it goes on.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(description, Qt::Key_X);
            QTest::qWait(60);
        }
        QVERIFY2(preview->toPlainText().contains(QStringLiteral("gorskixxxx")),
                 qPrintable(preview->toPlainText()));

        // The window stays usable beside it, and so does the menu command.
        fixture.setText(1003, QStringLiteral("Okazja"));
        QTRY_VERIFY_WITH_TIMEOUT(preview->toPlainText().contains(QStringLiteral("Okazja")), 1000);
        dialog->close();
        fixture.window->findChild<QAction*>(QStringLiteral("marketplaceAction"))->trigger();
        QVERIFY(dialog->isVisible());
        QCOMPARE(fixture.window->findChildren<CMarketplaceDlg*>().size(), 1);
    }

    void listsShowFindingsLeftOutPartsAndPhotos() {
        WindowFixture fixture("marketplace-lists");
        typeSellerForm(fixture);
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        auto* leftOut = part<QListWidget>(dialog, "marketplaceLeftOut");
        auto* photos = part<QListWidget>(dialog, "marketplacePhotos");
        auto* findings = part<QListWidget>(dialog, "marketplaceFindings");
        QCOMPARE(leftOut->count(), static_cast<int>(dialog->description().leftOut.size()));
        QVERIFY(leftOut->item(0)->text().contains(QStringLiteral("601 234 567")));
        QVERIFY(photos->item(0)->text().contains(QStringLiteral("rama z bliska.jpg")));
        // The summary line counts what was left out.
        auto* summary = part<QLabel>(dialog, "marketplaceSummary");
        QVERIFY2(summary->text().contains(
                     QStringLiteral("; pominięto: 1 zdjęcie, 2 linki, 12 części formularza.")),
                 qPrintable(summary->text()));

        // An error comes first; clicking it selects its section in the preview.
        QString many;
        for (int i = 0; i < 17; ++i) {
            many += QStringLiteral("Sekcja %1<img src=\"https://img.example.pl/%1.jpg\">").arg(i);
        }
        fixture.setText(1028, many + QStringLiteral("Koniec & kropka"));
        QTRY_VERIFY_WITH_TIMEOUT(findings->item(0)->text().startsWith(QStringLiteral("BŁĄD")),
                                 1000);
        QVERIFY(findings->item(0)->text().contains(QStringLiteral("images")));

        fixture.setText(1028, QStringLiteral("Raz<img src=\"https://img.example.pl/a.jpg\">"
                                             "Dwa zadzwoń"));
        QTRY_VERIFY_WITH_TIMEOUT(
            findings->item(0)->text().startsWith(QStringLiteral("OSTRZEŻENIE: sections[1]")), 1000);
        QCOMPARE(findings->count(), 1);
        QTest::mouseClick(findings->viewport(), Qt::LeftButton, {},
                          findings->visualItemRect(findings->item(0)).center());
        auto* preview = part<QTextBrowser>(dialog, "marketplacePreview");
        const QString selected = preview->textCursor().selectedText();
        QVERIFY2(selected.contains(QStringLiteral("Dwa")), qPrintable(selected));
        QVERIFY(!selected.contains(QStringLiteral("Raz")));

        // "Kopiuj sekcję" copies the section that is selected.
        part<QPushButton>(dialog, "marketplaceCopySection")->click();
        QCOMPARE(QApplication::clipboard()->mimeData()->text(), QStringLiteral("Dwa zadzwoń"));
    }

    void copyPutsRichAndPlainText() {
        WindowFixture fixture("marketplace-copy");
        typeSellerForm(fixture);
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        part<QPushButton>(dialog, "marketplaceCopy")->click();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasHtml());
        QVERIFY(data->hasText());
        QVERIFY(data->html().contains(QStringLiteral("<h1>Rower górski Kross – okazja!</h1>")));
        QVERIFY(data->html().contains(QStringLiteral("<ul><li>Amortyzator <b>RockShox</b></li>")));
        const QString plain = data->text();
        QVERIFY2(
            plain.startsWith(QStringLiteral("Rower górski Kross – okazja!\n\nOpis & stan\n\n")),
            qPrintable(plain));
        QVERIFY(plain.contains(QStringLiteral("• Amortyzator RockShox\n• skok 100 mm\n")));
        QVERIFY(plain.contains(QStringLiteral("Cena < 2000 zł")));
        QVERIFY(!plain.contains(QStringLiteral("<p>")));
    }

    void dialogAndPageModeGiveTheSameExport() {
        WindowFixture fixture("marketplace-same");
        typeSellerForm(fixture);
        fixture.click(1250); // save all
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        const std::string file = fixture.path("z-okna.json").string();
        fixture.prompter.answerFile(QString::fromStdString(file));
        part<QPushButton>(dialog, "marketplaceSave")->click();
        QCOMPARE(fixture.prompter.fileRequests.size(), std::size_t(1));
        QVERIFY(fixture.prompter.fileRequests[0].filters.join(QString()).contains(
            QStringLiteral("*.json")));

        std::ostringstream out;
        std::ostringstream err;
        const int status = runMarketplacePageMode(
            parseCommandLine({"--marketplace", "--data-dir", fixture.dir.string()}), out, err);
        QCOMPARE(status, 0);
        QCOMPARE(QString::fromStdString(fixture.file("z-okna.json")),
                 QString::fromStdString(out.str()));
        QVERIFY(!fixture.file("z-okna.html").empty());

        // The next save starts in the folder of the last one.
        part<QPushButton>(dialog, "marketplaceSave")->click();
        QCOMPARE(fixture.prompter.fileRequests.size(), std::size_t(2));
        QCOMPARE(fixture.prompter.fileRequests[1].directory,
                 QFileInfo(QString::fromStdString(file)).absolutePath());
    }

    // Saves a picture of the dialog beside the window to the file named by
    // LOTRIX_MARKETPLACE_SCREENSHOT; run it under a real display server.
    void screenshotOfTheDialog() {
        const QString file = qEnvironmentVariable("LOTRIX_MARKETPLACE_SCREENSHOT");
        if (file.isEmpty()) {
            QSKIP("LOTRIX_MARKETPLACE_SCREENSHOT names no file");
        }
        WindowFixture fixture("marketplace-screenshot");
        typeSellerForm(fixture);
        fixture.window->show();
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(300);
        const QRect frame = dialog->frameGeometry();
        QVERIFY(dialog->screen()
                    ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                    .save(file));
    }
};

QTEST_MAIN(MarketplaceDialogTest)
#include "MarketplaceDialogTest.moc"

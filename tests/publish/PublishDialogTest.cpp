#include "StandInServer.h"
#include "publish/qt/CPublishDlg.h"
#include "support/DialogControl.h"
#include "support/ScriptedPrompter.h"
#include "support/TestDataDir.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QtTest>

namespace lotrix::publish {

namespace {

// Whether a widget was shown at some moment, however briefly.
class WasShown final : public QObject {
public:
    // Goes from false to true once and stays so: a later hide event does not clear it.
    bool shown = false;
    // Returning false lets the event go on to the widget, so watching does not change how the
    // dialog behaves. The filter sees events from its installation on, so it must be in place
    // before the action that may show the widget.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        shown = shown || event->type() == QEvent::Show;
        return false;
    }
};

// Keeps each address in the order it was asked for and reports success, as a working browser
// would. Starting a program reports failure.
class RecordingLauncher final : public ProgramLauncher {
public:
    bool startDetached(const QString&, const QStringList&) override { return false; }
    bool openUrl(const QUrl& url) override {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

// Longer than the 5 s the QTRY macros wait by default, because the sign-in has to wait for the
// seller's approval before the offers are listed.
constexpr int kSignInMs = 8000;

// Gives two sections: section 0 holds the text, section 1 the web photo, which is also listed in
// `images`. Tests count on this order: a section added by the caller gets index 2, and an error at
// sections[1].items[0] points at the photo.
PublishInput description() {
    PublishInput input;
    input.description.sections = {{{marketplace::Item::text("<h1>Rower</h1><p>Opis</p>")}}};
    input.description.images = {"https://zdjecia.example.pl/rower.jpg"};
    input.description.sections.push_back(
        {{marketplace::Item::image("https://zdjecia.example.pl/rower.jpg")}});
    return input;
}

} // namespace

class PublishDialogTest : public QObject {
    Q_OBJECT

private slots:
    // An address of the site the program would not talk to is refused with
    // its reason before any window opens.
    void refusedSiteAddressIsSaidAndNothingOpens() {
        // The old value goes back right after the call and before the checks, because a failed
        // QVERIFY returns from the function at once and would leave the refused address to the
        // tests that follow.
        const QByteArray before = qgetenv("LOTRIX_ALLEGRO_BASE_URL");
        qputenv("LOTRIX_ALLEGRO_BASE_URL", "https://allegro.example.pl");
        // The refusal comes through the prompter, so it has to exist before the dialog is asked
        // for. It is not handed over as an argument.
        test::ScriptedPrompter prompter;
        RecordingLauncher launcher;
        CPublishDlg* dialog = openPublishDialog(nullptr, description(), {}, {}, launcher);
        qputenv("LOTRIX_ALLEGRO_BASE_URL", before);
        QVERIFY(dialog == nullptr);
        QCOMPARE(prompter.messages.size(), std::size_t{1});
        QCOMPARE(prompter.messages[0].caption, QStringLiteral("Allegro"));
        QCOMPARE(prompter.messages[0].text,
                 QStringLiteral("LOTRIX_ALLEGRO_BASE_URL przyjmuje tylko adres http na 127.0.0.1, "
                                "localhost albo [::1]."));
        QVERIFY(launcher.opened.isEmpty());
    }

    void signsInChoosesPublishesAndUndoes() {
        // The description offer 1001 has at the start. It is kept in a variable because the undo
        // at the end must bring back exactly this value.
        const nlohmann::json before = {
            {"sections", {{{"items", {{{"type", "TEXT"}, {"content", "<p>Stary opis</p>"}}}}}}}};
        const nlohmann::json offers = {{{"id", "1001"},
                                        {"name", "Rower górski"},
                                        {"seller", "seller-1"},
                                        {"images", {"https://a.example.pl/old.jpg"}},
                                        {"description", before}},
                                       {{"id", "1002"},
                                        {"name", "Kask"},
                                        {"seller", "seller-1"},
                                        {"images", {"/original/kask.png"}}}};
        QByteArray png;
        QBuffer buffer(&png);
        // The buffer is not opened here, since Qt's image writer opens a closed device for
        // writing. The pixels are not filled, because the test asks only whether an icon is there.
        // The PNG goes to the server as base64, as raw bytes would not be valid text in JSON.
        QImage(64, 48, QImage::Format_RGB32).save(&buffer, "PNG");
        test::StandInServer site(
            "publish-dialog", {{"offers", offers},
                               {"async_polls", 1},
                               {"photos", {{"/original/kask.png", png.toBase64().toStdString()}}}});
        const std::string oldPhoto = "https://a.example.pl/old.jpg";
        RecordingLauncher launcher;
        const std::filesystem::path dataDir = test::freshDataDir("publish-dialog-data");
        // With a photo from the disk added in the editor.
        const std::string photo = (dataDir / "tyl.png").string();
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        QVERIFY(picture.save(QString::fromStdString(photo), "PNG"));
        PublishInput input = description();
        input.description.sections.push_back({{marketplace::Item::image(photo)}});
        // Marks the address as a path on the disk, so that the photo is uploaded and its path
        // replaced by the address the site gives.
        input.description.sections.back().items[0].localFile = true;
        // Ties the file to its place, counted from zero: description() made sections 0 and 1, so
        // the section just added is 2, and the photo is its item 0.
        input.photos = {{photo, PhotoPlace{2, 0}}};
        CPublishDlg* dialog = openPublishDialog(nullptr, input, {}, dataDir.string(), launcher);
        QVERIFY(dialog != nullptr);
        // Must be listening before the offer is chosen, as a spy records only signals sent after
        // it was made.
        QSignalSpy chosen(dialog, &CPublishDlg::offerChosen);

        // No keys are kept for this site yet, so the dialog begins with the page that asks for the
        // registration code.
        QTRY_VERIFY(test::namedControl<QLineEdit>(dialog, "publishCode")->isVisible());
        QCOMPARE(test::namedControl<QPushButton>(dialog, "publishOpenAddress")->text(),
                 QStringLiteral("Otwórz stronę kodu rejestracji"));
        test::namedControl<QPushButton>(dialog, "publishOpenAddress")->click();
        QCOMPARE(launcher.opened.size(), 1);
        // Only the end of the address is compared, which leaves the host open.
        QVERIFY(launcher.opened[0].toString().endsWith("/uzytkownik/bezpieczenstwo/wygeneruj-kod"));
        test::namedControl<QLineEdit>(dialog, "publishCode")->setText("CODE42");
        // The wait for the seller's approval may be over before a check
        // comes round on a loaded machine: that it was shown is what counts.
        WasShown waiting;
        test::namedControl<QProgressBar>(dialog, "publishWaiting")->installEventFilter(&waiting);
        test::namedControl<QPushButton>(dialog, "publishCodeOk")->click();
        QTRY_VERIFY(waiting.shown);
        // From here to the clipboard check nothing is retried: the texts must already be set when
        // the waiting bar first shows, and must stay readable even if the approval has come in the
        // meantime.
        QCOMPARE(test::namedControl<QLabel>(dialog, "publishUserCode")->text(),
                 QStringLiteral("ABC123XYZ"));
        QCOMPARE(test::namedControl<QPushButton>(dialog, "publishOpenAddress")->text(),
                 QStringLiteral("Otwórz stronę potwierdzenia logowania"));
        // Allows a countdown from 1:59 down to 0:00, always with two digits for the seconds. A
        // text such as 2:00 or 1:5 would not match.
        QVERIFY(QRegularExpression(QStringLiteral("^Kod jest ważny jeszcze [01]:[0-5][0-9]$"))
                    .match(test::namedControl<QLabel>(dialog, "publishCountdown")->text())
                    .hasMatch());
        QVERIFY(test::namedControl<QLabel>(dialog, "publishApprove")
                    ->text()
                    .contains("href=\"http://127.0.0.1/skojarz-aplikacje?code=ABC123XYZ\""));
        test::namedControl<QPushButton>(dialog, "publishCopyCode")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ABC123XYZ"));
        QVERIFY(dialog->width() < 600);

        auto* list = test::namedControl<QTreeWidget>(dialog, "publishOffers");
        // Rows come in the order of the server's offers, so row 0 is 1001 and row 1 is 1002.
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 2, kSignInMs);
        // The offers' photos come from the site's photo host, and from nowhere else.
        QTRY_VERIFY(!list->topLevelItem(1)->icon(0).isNull());
        // Checked once the other row has its icon, when photos have had time to arrive. Before
        // that, an empty icon would prove nothing.
        QVERIFY(list->topLevelItem(0)->icon(0).isNull());
        // The lower-case word has to find "Rower górski" and leave out "Kask", which takes the
        // list from two rows to one.
        test::namedControl<QLineEdit>(dialog, "publishSearch")->setText("rower");
        test::namedControl<QPushButton>(dialog, "publishSearchButton")->click();
        QTRY_COMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("Aktywna"));
        list->setCurrentItem(list->topLevelItem(0));
        test::namedControl<QPushButton>(dialog, "publishChoose")->click();
        // Read without waiting, so the signal has to be sent during the click itself. Its first
        // argument is the offer's number as text.
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].toString(), QStringLiteral("1001"));
        QVERIFY(test::namedControl<QLabel>(dialog, "publishSummary")
                    ->text()
                    .contains("Rower górski (1001)"));
        QVERIFY(test::namedControl<QLabel>(dialog, "publishSummary")
                    ->text()
                    .contains("Obecny opis oferty zostanie zastąpiony"));
        auto* restore = test::namedControl<QPushButton>(dialog, "publishRestore");
        // Nothing has been published yet, so there is no replaced description to bring back and
        // the button stays hidden.
        QVERIFY(!restore->isVisible());

        test::namedControl<QPushButton>(dialog, "publishSend")->click();
        QTRY_COMPARE_WITH_TIMEOUT(test::namedControl<QLabel>(dialog, "publishStep")->text(),
                                  QStringLiteral("Gotowe."), 5000);
        // A copy of the server's state at this moment. Later checks on `held` still see the
        // published offer, even after the undo.
        const nlohmann::json held = site.state()["offers"]["1001"];
        // The offer's own photo stays first although the new description does not show it, then
        // come the web photo and the upload: 1 + 1 + 1 = 3.
        QCOMPARE(held["images"].size(), 3u);
        QCOMPARE(held["images"][0], oldPhoto);
        QCOMPARE(held["images"][1], "https://zdjecia.example.pl/rower.jpg");
        // The address of the upload is chosen by the server, so it is read from the offer's photos
        // and then expected again in section 2 of the description.
        const std::string uploaded = held["images"][2];
        QCOMPARE(held["description"]["sections"][2]["items"][0]["url"], uploaded);
        // The result links to the offer and says where the photo went.
        auto* result = test::namedControl<QLabel>(dialog, "publishResult");
        QVERIFY(result->text().contains(QStringLiteral("/oferta/1001\">Zobacz ofertę 1001")));
        QVERIFY(result->text().contains(QString::fromStdString(photo + " → " + uploaded)));
        // Sends the label's signal directly, which spares the test from finding the link's
        // position for a mouse click.
        emit result->linkActivated(QString::fromStdString(site.base() + "/oferta/1001"));
        QCOMPARE(launcher.opened.back().toString(),
                 QString::fromStdString(site.base() + "/oferta/1001"));
        QCOMPARE(held["description"]["sections"][0]["items"][0]["content"],
                 "<h1>Rower</h1><p>Opis</p>");

        // The description it replaced goes back, with the photos it had.
        QVERIFY(std::filesystem::exists(dataDir / "kopie-ofert" / "1001.json"));
        QTRY_VERIFY(restore->isVisible());
        restore->click();
        // The server is asked first, because the step label may still say "Gotowe." from the
        // sending. Waiting for the label alone could end before the undo has reached the offer.
        QTRY_COMPARE_WITH_TIMEOUT(site.state()["offers"]["1001"]["description"], before, 5000);
        QTRY_COMPARE(test::namedControl<QLabel>(dialog, "publishStep")->text(),
                     QStringLiteral("Gotowe."));
        // The web photo and the upload, which came with the publication, are gone from the offer
        // again.
        QCOMPARE(site.state()["offers"]["1001"]["images"], nlohmann::json({oldPhoto}));
        QVERIFY(!restore->isVisible());
        test::namedControl<QPushButton>(dialog, "publishCancel")->click();
    }

    void siteErrorsShownAtTheirSections() {
        // The client and the access token here match the keys written below, so the dialog is
        // signed in from the start. The error's path names item 0 of sections[1], which is the
        // photo in description().
        test::StandInServer site("publish-dialog-refused",
                                 {{"offers",
                                   {{{"id", "7"},
                                     {"name", "Rower"},
                                     {"seller", "seller-1"},
                                     {"images", nlohmann::json::array()}}}},
                                  {"clients", {{"c1", "s1"}}},
                                  {"access_tokens", {{"at-1", 3600}}},
                                  {"async_polls", 0},
                                  {"async_errors",
                                   {{{"code", "InvalidHtml"},
                                     {"message", "Invalid HTML subset"},
                                     {"path", "description.sections[1].items[0].url"}}}}});
        // The two literals join into one JSON object. The expiry lies far in the future, so the
        // access token counts as current and no refresh comes first.
        const std::string keys = R"({"client_id":"c1","client_secret":"s1","access_token":"at-1",)"
                                 R"("refresh_token":"rt-1","expires_at_ms":9999999999999})";
        std::filesystem::create_directories(site.keysFile().parent_path());
        test::writeBytes(site.keysFile(), keys);
        RecordingLauncher launcher;
        // With the offer's number given and keys in place, the dialog goes straight to the
        // summary, past the sign-in and the list of offers.
        CPublishDlg* dialog = openPublishDialog(nullptr, description(), "7", {}, launcher);
        QTRY_VERIFY(test::namedControl<QLabel>(dialog, "publishSummary")->isVisible());
        test::namedControl<QPushButton>(dialog, "publishSend")->click();
        auto* findings = test::namedControl<QListWidget>(dialog, "publishFindings");
        QTRY_COMPARE_WITH_TIMEOUT(findings->count(), 1, 5000);
        // The path counts sections from zero and the seller from one, so sections[1] is shown as
        // "Sekcja 2". The item is named by its kind, here a photo.
        QCOMPARE(findings->item(0)->text(),
                 QStringLiteral("BŁĄD: Sekcja 2, zdjęcie: Invalid HTML subset (InvalidHtml)"));
        QCOMPARE(test::namedControl<QLabel>(dialog, "publishStatus")->text(),
                 QStringLiteral("Allegro odrzuciło opis."));
        test::namedControl<QPushButton>(dialog, "publishCancel")->click();
    }
};

} // namespace lotrix::publish

// Makes a main() that runs the private slots in the order they are declared. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(lotrix::publish::PublishDialogTest)
#include "PublishDialogTest.moc"

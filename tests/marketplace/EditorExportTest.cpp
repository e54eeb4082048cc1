/*
 * Exports descriptions from the marketplace editor by clicking its save button and compares the
 * outcome with what the window showed. openEdited puts the sections into the project and opens the
 * editor on them. The prompter gets its answers before clickExport, as the click itself runs the
 * questions and the file request. One test holds the counters against the checker and the reader
 * run on the written file; the others look at the question asked, the file name offered and
 * whether a file or a publish request comes of it.
 */
#include "app/WindowTestSupport.h"
#include "description/CompactJson.h"
#include "description/ExportCheck.h"
#include "description/MarketplaceJson.h"
#include "description/StoredDescription.h"
#include "marketplace/EditorFixture.h"
#include "sectioneditor/CMarketplaceDlg.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace lotrix;
using lotrix::test::openEdited;
using lotrix::test::part;
using lotrix::test::WindowFixture;

namespace {

namespace mp = marketplace;

void clickExport(CMarketplaceDlg* dialog) {
    dialog->findChild<QPushButton*>(QStringLiteral("marketplaceSave"))->click();
}

// The number a counter shows: "Bajty: 1 234/40 000" gives 1234.
std::size_t counted(CMarketplaceDlg* dialog, const char* counter) {
    QString text = dialog->findChild<QLabel*>(QString::fromLatin1(counter))->text();
    // Cuts from the first space on, then up to the slash: "Bajty: 1 234/40 000" becomes "1 234/40
    // 000", then "1 234". The separators between thousands may be no-break spaces (U+00A0 or
    // U+202F), depending on the locale, so these go as well as plain ones. Text that is no number
    // gives 0.
    text = text.section(QLatin1Char(' '), 1).section(QLatin1Char('/'), 0, 0);
    text.remove(QChar(0xa0)).remove(QChar(0x202f)).remove(QLatin1Char(' '));
    return text.toULongLong();
}

// Counts findings of the level Error only; milder ones do not make the editor ask before an
// export.
std::size_t errorsOf(const std::vector<mp::Finding>& findings) {
    return static_cast<std::size_t>(std::ranges::count_if(
        findings, [](const mp::Finding& f) { return f.level == mp::Finding::Level::Error; }));
}

// The first section a text, so the editor loads no photo from the web.
const mp::Item kText = mp::Item::text("<h2>Rower</h2><p>Stan <b>bardzo dobry</b>.</p>");
const mp::Item kPhoto1 = mp::Item::image("https://a.allegroimg.com/s1024/0c1a/rama.jpg");
const mp::Item kPhoto2 = mp::Item::image("https://a.allegroimg.com/s1024/0c1b/kolo.jpg");
// An item that holds a path on the disk and no web address. No test here creates the file.
const mp::Item kDisk = mp::Item::localImage("/home/sprzedawca/zdjęcia/siodło.jpg");

} // namespace

class EditorExportTest final : public QObject {
    Q_OBJECT

private slots:
    // Counters and the window's errors against what --check finds in the
    // file the window exported.
    void countersAgreeWithTheCheckOfTheExport_data() {
        QTest::addColumn<std::vector<mp::Section>>("sections");
        QTest::addColumn<std::size_t>("errors");
        // kPhoto1 stands in two sections, so the window's counter and the reader must treat a
        // repeated photo alike to agree.
        QTest::newRow("textAndPhotos")
            << std::vector<mp::Section>{{{kText}}, {{kPhoto1, kPhoto2}}, {{kText, kPhoto1}}}
            << std::size_t(0);
        // Quotes and backslashes are escaped in JSON and Polish letters take two bytes in UTF-8,
        // so a counter that counted characters would differ from one that counts bytes.
        QTest::newRow("escapesAndPolishLetters")
            << std::vector<mp::Section>{{{mp::Item::text("<p>\"Zażółć\" &amp; &lt;gęślą&gt; "
                                                         "jaźń\\</p>")}},
                                        {{kPhoto2, mp::Item::text("<ul><li>ł</li></ul>")}}}
            << std::size_t(0);
        // 41000 letters and the 7 characters of the tags, in one section, so that size is the only
        // error.
        std::vector<mp::Section> tooLong = {
            {{mp::Item::text("<p>" + std::string(41000, 'a') + "</p>")}}};
        QTest::newRow("overTheByteLimit") << tooLong << std::size_t(1);
    }
    void countersAgreeWithTheCheckOfTheExport() {
        QFETCH(std::vector<mp::Section>, sections);
        QFETCH(std::size_t, errors);
        WindowFixture fixture("editor-export-counts");
        CMarketplaceDlg* dialog = openEdited(fixture, sections);
        QVERIFY(dialog != nullptr);
        const std::string file = fixture.path("opis.json").string();
        // An error brings up a question before the file request; the answer lets the export go on,
        // so that there is a file to check.
        if (errors > 0) {
            fixture.prompter.answerQuestion(QStringLiteral("Zapisz mimo to"));
        }
        fixture.prompter.answerFile(QString::fromStdString(file));
        clickExport(dialog);
        QCOMPARE(fixture.prompter.questions.size(), errors > 0 ? std::size_t(1) : std::size_t(0));

        const std::string written = fixture.file("opis.json");
        const std::vector<mp::Finding> check = mp::checkExportText(written);
        QCOMPARE(errorsOf(check), errors);
        // The file is read back and its own sections, photos and bytes are the expected values, so
        // the numbers in the window are not compared with themselves.
        const mp::ReadResult read = mp::readExportJson(written);
        QCOMPARE(counted(dialog, "marketplaceSectionCount"), read.description.sections.size());
        QCOMPARE(counted(dialog, "marketplacePhotoCount"), read.description.images.size());
        const std::size_t bytes = mp::countedBytes(read.description.sections);
        QCOMPARE(counted(dialog, "marketplaceByteCount"), bytes);
        if (errors > 0) {
            // --check names the same count.
            QVERIFY(std::ranges::any_of(check, [&](const mp::Finding& f) {
                // The message may group its digits, as in "1 234", so spaces are taken out before
                // the plain number is looked for.
                return QString::fromStdString(f.message)
                    .remove(QLatin1Char(' '))
                    .remove(QChar(0xa0))
                    .contains(QString::number(bytes));
            }));
        }
    }

    // Photos from the disk: sent to the offer, saved to finish under a name
    // that says so, or nothing; never an export the site refuses.
    void anExportWithPhotosFromTheDisk_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("published");
        QTest::addColumn<bool>("saved");
        // Each answer has one result: a publish request, a file, or neither. The literals are
        // stored as QString, which is the type of the column.
        QTest::newRow("sent") << "Wyślij do oferty…" << 1 << false;
        QTest::newRow("savedToFinish") << "Zapisz do dokończenia…" << 0 << true;
        QTest::newRow("cancelled") << "Anuluj" << 0 << false;
    }
    void anExportWithPhotosFromTheDisk() {
        QFETCH(QString, answer);
        QFETCH(int, published);
        QFETCH(bool, saved);
        WindowFixture fixture("editor-export-disk");
        // kDisk is used twice and kPhoto1 once: three items, but two photos.
        const std::vector<mp::Section> sections = {{{kText}}, {{kDisk, kPhoto1}}, {{kDisk}}};
        CMarketplaceDlg* dialog = openEdited(fixture, sections);
        QVERIFY(dialog != nullptr);
        dialog->nameExportsAfter([] { return QStringLiteral("/home/sprzedawca/rower.lxp"); });
        // A photo from the disk is not an error of the editor, and is counted once.
        QCOMPARE(counted(dialog, "marketplacePhotoCount"), std::size_t(2));
        QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("marketplaceSummary"))
                     ->text()
                     .contains(QStringLiteral("pominięto")));

        QSignalSpy publish(dialog, &CMarketplaceDlg::publishRequested);
        const std::string file = fixture.path("rower-allegro-do-wyslania.json").string();
        fixture.prompter.answerQuestion(answer);
        // Given in every row, though only the saving row may use it; the count of file requests
        // below shows whether it did.
        fixture.prompter.answerFile(QString::fromStdString(file));
        clickExport(dialog);
        QCOMPARE(fixture.prompter.questions.size(), std::size_t(1));
        // One photo from the disk, although two sections use it.
        QVERIFY(fixture.prompter.questions[0].text.contains(QStringLiteral("(1)")));
        QCOMPARE(publish.count(), published);
        QCOMPARE(fixture.prompter.fileRequests.size(), saved ? std::size_t(1) : std::size_t(0));
        if (!saved) {
            QVERIFY(!std::filesystem::exists(file));
            return;
        }
        QCOMPARE(fixture.prompter.fileRequests[0].fileName,
                 QStringLiteral("rower-allegro-do-wyslania.json"));
        // Read as a stored description, and equal to the input with its disk paths, so the seller
        // can finish the work from this file.
        QCOMPARE(mp::readStoredDescription(fixture.file("rower-allegro-do-wyslania.json"))
                     .description.sections,
                 sections);
        QVERIFY2(fixture.status().contains(QString::fromStdString(file)),
                 qPrintable(fixture.status()));
    }

    // The first click is cancelled at the question and must not reach the file request. The second
    // goes past it and stops at the file request, which is enough to see the name offered:
    // "namiot.lxp" gives "namiot-allegro.json".
    void anExportIsNamedAfterTheProjectAndAsksAboutErrors() {
        WindowFixture fixture("editor-export-name");
        // A section with no item: the site refuses it.
        CMarketplaceDlg* dialog = openEdited(fixture, {{{kText}}, {}});
        QVERIFY(dialog != nullptr);
        dialog->nameExportsAfter([] { return QStringLiteral("/home/sprzedawca/namiot.lxp"); });
        fixture.prompter.answerQuestion(QStringLiteral("Anuluj"));
        clickExport(dialog);
        QCOMPARE(fixture.prompter.questions.size(), std::size_t(1));
        QVERIFY(fixture.prompter.questions[0].text.contains(QStringLiteral("błędy (1)")));
        QVERIFY(fixture.prompter.fileRequests.empty());

        fixture.prompter.answerQuestion(QStringLiteral("Zapisz mimo to"));
        // An empty path, as a cancelled file dialog returns.
        fixture.prompter.answerFile(QString());
        clickExport(dialog);
        QCOMPARE(fixture.prompter.fileRequests.size(), std::size_t(1));
        QCOMPARE(fixture.prompter.fileRequests[0].fileName, QStringLiteral("namiot-allegro.json"));
    }
};

QTEST_MAIN(EditorExportTest)
#include "EditorExportTest.moc"

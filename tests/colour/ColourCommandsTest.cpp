/*
 * Drives ColourCommands through a fake window: clicks on its buttons and changes of its scheme
 * list go in, and the colour texts, the form, the messages and the file requests are checked
 * afterwards. Dialogs are modal, so a click returns only when its dialog has closed. What the user
 * would do there must therefore be arranged first, with whenModal for the palette and
 * ScriptedPrompter::answerFile for file names. Most tests begin with selectScheme(0), which gives
 * the known colours of kArktyczny.
 */
#include "colour/qt/ColourCommands.h"

#include "colour/WebSafePalette.h"
#include "colour/qt/CPaletteDlg.h"
#include "colour/qt/PaletteControls.h"
#include "support/FakeFormHost.h"
#include "support/ModalDriver.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TestDataDir.h"
#include "widgets/ControlIds.h"
#include "widgets/FormHost.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <memory>

namespace lotrix {

using test::ScriptedPrompter;

namespace {

namespace mw = ids::mainWindow;

struct ColourRow {
    int button;
    int text;
    // A pointer to member, so that one loop can read a different field of the form for each
    // button.
    WebColour AuctionForm::*field;
};

// The order is that of FakeFormHost::colourTexts: row i belongs to entry i there, and the palette
// test replaces an entry by this index.
const std::array<ColourRow, 10> kRows = {{
    {mw::kBackgroundColourButton, mw::kBackgroundColourText, &AuctionForm::m_bgColour},
    {mw::kActiveLinkColourButton, mw::kActiveLinkColourText, &AuctionForm::m_activeLinkColour},
    {mw::kVisitedLinkColourButton, mw::kVisitedLinkColourText, &AuctionForm::m_visitedLinkColour},
    {mw::kMainHeaderBgColourButton, mw::kMainHeaderBgColourText,
     &AuctionForm::m_mainHeaderBgColour},
    {mw::kTableTextColourButton, mw::kTableTextColourText, &AuctionForm::m_tableTextColour},
    {mw::kHeaderTextColourButton, mw::kHeaderTextColourText, &AuctionForm::m_headerTextColour},
    {mw::kTableBorderColourButton, mw::kTableBorderColourText, &AuctionForm::m_tableBorderColour},
    {mw::kTableFillColourButton, mw::kTableFillColourText, &AuctionForm::m_tableFillColour},
    {mw::kMainHeaderColourButton, mw::kMainHeaderColourText, &AuctionForm::m_mainHeaderColour},
    {mw::kDescColourButton, mw::kDescColourText, &AuctionForm::m_descColour},
}};

using FakeWindow = test::FakeFormHost;

// The colours of scheme 0 in the order of kRows; the second, #697384, is the active link colour.
// The fourth and seventh are equal, so a swap of those two would not show with this scheme.
const QStringList kArktyczny = {"#E6E9EF", "#697384", "#A4ACBC", "#C3CDDD", "#1D2E62",
                                "#8493AE", "#C3CDDD", "#FFFFFF", "#7788A6", "#273D82"};

// Each call asks for the same directory afresh, so a test should not count on a file from an
// earlier call.
QString schemeFile(const std::string& name, const std::string& bytes) {
    const auto path = test::freshDataDir("scheme") / name;
    test::writeBytes(path, bytes);
    return QString::fromStdString(path.string());
}

} // namespace

class ColourCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void eachButtonPicksItsOwnFieldOnTheOnePalette() {
        FakeWindow window;
        ColourCommands commands(window);
        commands.selectScheme(0);
        QCOMPARE(window.colourTexts(), kArktyczny);

        for (std::size_t i = 0; i < kRows.size(); ++i) {
            const ColourRow& row = kRows[i];
            const int cell = static_cast<int>(i);
            // A different swatch on the diagonal for each button, from cell 0,0 to 9,9.
            const QString picked = QString::fromStdString(WebSafePalette::colour(cell, cell));
            CPaletteDlg* opened = nullptr;
            // Set up before the click below, which would otherwise wait in the palette with nobody
            // to close it. Clicking a swatch is enough to accept the colour; OK is not pressed.
            test::whenModal<CPaletteDlg>([&opened, cell](CPaletteDlg& palette) {
                opened = &palette;
                QTest::mouseClick(palette.findChild<QWidget*>(
                                      QString::number(ids::palette::swatchControl(cell, cell))),
                                  Qt::LeftButton);
            });
            // Read before the click and changed in one place only, so a button that also touches
            // another colour fails. Earlier picks stay in the list as the loop goes on.
            QStringList expected = window.colourTexts();
            expected[static_cast<qsizetype>(i)] = picked;
            window.click(row.button);
            // The same palette object has to open each time, not a new one for each button.
            QCOMPARE(opened, &commands.palette());
            QCOMPARE(window.colourTexts(), expected);
            QCOMPARE(QString::fromStdString(window.form().*row.field), picked);
        }
    }

    void ownColourTypedForOneButtonShowsForTheNext() {
        FakeWindow window;
        ColourCommands commands(window);
        commands.selectScheme(0);
        test::whenModal<CPaletteDlg>([](CPaletteDlg& palette) {
            QTest::keyClicks(
                palette.findChild<QLineEdit*>(QString::number(ids::palette::kOwnColourEdit)),
                "#ABCDEF");
            QTest::mouseClick(palette.findChild<QPushButton*>(QString::number(ids::kOk)),
                              Qt::LeftButton);
        });
        window.click(mw::kBackgroundColourButton);
        QCOMPARE(window.text(mw::kBackgroundColourText), "#ABCDEF");

        QString shown;
        // Types nothing this time: it only reads what the edit already holds and presses OK.
        test::whenModal<CPaletteDlg>([&shown](CPaletteDlg& palette) {
            shown = palette.findChild<QLineEdit*>(QString::number(ids::palette::kOwnColourEdit))
                        ->text();
            QTest::mouseClick(palette.findChild<QPushButton*>(QString::number(ids::kOk)),
                              Qt::LeftButton);
        });
        window.click(mw::kActiveLinkColourButton);
        QCOMPARE(shown, "#ABCDEF");
        // The edit shows the colour typed for the previous button, but OK without a new entry
        // leaves this button's own colour alone.
        QCOMPARE(window.text(mw::kActiveLinkColourText), "#697384");
    }

    void cancelledPickChangesNothing() {
        FakeWindow window;
        ColourCommands commands(window);
        commands.selectScheme(0);
        // Read after selectScheme, which may push by itself. Writing the same colours again would
        // leave the texts equal, so only the count can show that a cancelled pick did it.
        const int pushes = window.pushes;
        test::whenModal<CPaletteDlg>([](CPaletteDlg& palette) {
            QTest::keyClicks(
                palette.findChild<QLineEdit*>(QString::number(ids::palette::kOwnColourEdit)),
                "#ABCDEF");
            QTest::mouseClick(palette.findChild<QPushButton*>(QString::number(ids::kCancel)),
                              Qt::LeftButton);
        });
        window.click(mw::kDescColourButton);
        QCOMPARE(window.colourTexts(), kArktyczny);
        QCOMPARE(window.pushes, pushes);
    }

    void choosingASchemeSetsItsColours() {
        FakeWindow window;
        ColourCommands commands(window);
        // Changes the list alone, as the user would; ColourCommands has to notice it without being
        // called.
        window.schemes().setCurrentIndex(7); // "kremowy2"
        QCOMPARE(window.text(mw::kBackgroundColourText), "#FFFAEE");
        QCOMPARE(window.text(mw::kTableTextColourText), "#FEE5CA");
        QCOMPARE(window.text(mw::kDescColourText), "#FEE5CA");
        QCOMPARE(window.form().m_bgColour, "#FFFAEE");

        // Start-up: scheme 0 selected and applied even when the list was elsewhere.
        commands.selectScheme(0);
        QCOMPARE(window.schemes().currentIndex(), 0);
        QCOMPARE(window.colourTexts(), kArktyczny);
    }

    void saveThenImportRestoresAllTenAndSelectsOwn() {
        ScriptedPrompter prompter;
        FakeWindow window;
        ColourCommands commands(window);
        commands.selectScheme(1); // "brązowy": ten different colours
        const QStringList saved = window.colourTexts();
        // Made empty only to have a path; saving replaces the content.
        const QString path = schemeFile("saved.txt", "");

        prompter.answerFile(path);
        window.click(mw::kSaveSchemeButton);
        // Ten colours of seven characters with nothing between or after them, 70 bytes in all, in
        // the order of kRows.
        QCOMPARE(test::readBytes(path.toStdString()),
                 "#8A504D#FFC77B#BC3803#FFF5CB#FFA979#EFA984#7C3624#956E58#8B513F#FFCC00");

        commands.selectScheme(0);
        prompter.answerFile(path);
        window.click(mw::kImportSchemeButton);
        QCOMPARE(window.colourTexts(), saved);
        QCOMPARE(window.schemes().currentIndex(), 15);
        // Selecting "własny" this way started no second import.
        QCOMPARE(prompter.fileRequests.size(), 2U);
        QVERIFY(window.sink.messages.empty());

        for (const FileDialogRequest& request : prompter.fileRequests) {
            QCOMPARE(request.fileName, "*.txt");
            QCOMPARE(request.defaultSuffix, "txt");
            QCOMPARE(request.filters.size(), 1);
            QVERIFY(request.filters[0].startsWith("Plik tekstowy (*.txt"));
        }
    }

    void choosingOwnRunsTheImport() {
        ScriptedPrompter prompter;
        FakeWindow window;
        ColourCommands commands(window);
        commands.selectScheme(0);
        // Only the length counts, not whether the text is a colour: 70 characters are cut into ten
        // pieces of seven, and each field gets "xxxxxxx".
        prompter.answerFile(schemeFile("own.txt", std::string(70, 'x')));
        window.schemes().setCurrentIndex(15);
        QCOMPARE(window.text(mw::kBackgroundColourText), "xxxxxxx");
        QCOMPARE(window.text(mw::kDescColourText), "xxxxxxx");
        QCOMPARE(prompter.fileRequests.size(), 1U);

        // Cancelled: colours as they were, the list stays on "własny".
        commands.selectScheme(0);
        // The list had to leave entry 15 first, because selecting the current entry again signals
        // no change. No answer is queued for this request, and the prompter treats that as a
        // cancelled dialog.
        window.schemes().setCurrentIndex(15);
        QCOMPARE(prompter.fileRequests.size(), 2U);
        QCOMPARE(window.colourTexts(), kArktyczny);
        QCOMPARE(window.schemes().currentIndex(), 15);
    }

    void badFilesChangeNoColour_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("rejected");
        const QByteArray seventy(70, 'a');
        // One character either side of 70 is refused, and so is a correct scheme followed by a
        // line end, 72 bytes, or by more lines, 141 bytes. The whole file is measured, not just
        // its first line.
        QTest::newRow("71 characters") << seventy + "a" << true;
        QTest::newRow("69 characters") << QByteArray(69, 'a') << true;
        QTest::newRow("line end added") << seventy + "\r\n" << true;
        QTest::newRow("further lines") << seventy + "\n" + seventy << true;
        // An empty file is the exception: it changes nothing and gives no message.
        QTest::newRow("empty") << QByteArray() << false;
    }
    void badFilesChangeNoColour() {
        QFETCH(QByteArray, content);
        QFETCH(bool, rejected);
        ScriptedPrompter prompter;
        FakeWindow window;
        ColourCommands commands(window);
        commands.selectScheme(0);
        prompter.answerFile(schemeFile("bad.txt", content.toStdString()));
        window.click(mw::kImportSchemeButton);
        QCOMPARE(window.colourTexts(), kArktyczny);
        // An import that fails from the button leaves the list where it was; only a successful one
        // moves it to 15.
        QCOMPARE(window.schemes().currentIndex(), 0);
        const std::vector<test::RecordedMessage> expected =
            rejected ? std::vector<test::RecordedMessage>{{"Błąd", "Niepoprawny plik schematu!"}}
                     : std::vector<test::RecordedMessage>{};
        QVERIFY(window.sink.messages == expected);
    }

    void windowMayGoFirst() {
        auto window = std::make_unique<FakeWindow>();
        // Outlives the window here, so its destructor at the end of the test runs with the window
        // already gone and must not use it or delete the palette again.
        ColourCommands commands(*window);
        // QPointer turns null when its object is destroyed, which shows that the palette went
        // together with the window.
        QPointer<CPaletteDlg> palette = &commands.palette();
        window.reset();
        QVERIFY(palette.isNull());
    }

    void unwritableSchemeFileIsReported() {
        ScriptedPrompter prompter;
        FakeWindow window;
        ColourCommands commands(window);
        commands.selectScheme(0);
        const QString notADirectory = schemeFile("plain", "x");
        // The parent is a regular file, so the scheme file cannot be created there, whatever
        // rights the user has.
        prompter.answerFile(notADirectory + "/scheme.txt");
        window.click(mw::kSaveSchemeButton);
        QCOMPARE(window.sink.messages.size(), 1U);
        QCOMPARE(window.sink.messages[0].caption, "Błąd");
        QVERIFY(QString::fromStdString(window.sink.messages[0].text).contains("scheme.txt"));
        QCOMPARE(window.colourTexts(), kArktyczny);
    }
};

} // namespace lotrix

// Supplies main with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(lotrix::ColourCommandsTest)
#include "ColourCommandsTest.moc"

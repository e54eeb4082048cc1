/*
 * Drives the marketplace editor through its widgets, as a seller would, to test reusable blocks
 * and named project fields. saveBlock puts a block in the data directory, WindowFixture opens the
 * dialog, and the helpers find controls by object name, work them and read back what they show.
 * Two views of a description matter: storedDescription() keeps a reference to a block by name,
 * expanded() holds the block's sections and the field values in their place. Each test that opens
 * a window has a fixture of its own. The prompter's answers are set before the action that asks
 * for them.
 */
#include "app/WindowTestSupport.h"
#include "description/StoredDescription.h"
#include "sectioneditor/CMarketplaceDlg.h"
#include "storage/BlockFiles.h"
#include "support/RecordingMessageSink.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using namespace lotrix;
using lotrix::test::appDirOf;
using lotrix::test::WindowFixture;
namespace mp = lotrix::marketplace;

namespace {

const std::string kShipping = "<p>Wysyłka w 24 godziny.</p>";
const std::string kReturns = "<p>Zwrot w 30 dni.</p>";

// Searches the whole tree under parent, not just its direct children. A missing name ends the
// program through qFatal, so callers use the result without a null check, and renaming a control
// in the editor stops the run here with the name in the message.
template <class T = QWidget> T* named(QWidget* parent, const char* name) {
    T* widget = parent->findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        qFatal("no widget %s", name);
    }
    return widget;
}

// A section with a single text item; its block reference stays unset, which makes it an ordinary
// section and not a block.
mp::Section textSection(const std::string& html) {
    return mp::Section{{mp::Item::text(html)}};
}

// A block of the data directory as the seller saved it.
void saveBlock(const WindowFixture& f, const std::string& name,
               const std::vector<mp::Section>& sections) {
    // The sections take the same way as a stored description: they are written as its JSON and the
    // "sections" array is cut out for the block file. QVERIFY leaves a function with a plain
    // return when it fails, so this helper has to return void, and a failure ends the helper but
    // not the test that called it.
    test::RecordingMessageSink sink;
    QVERIFY(blocks::save(appDirOf(f.dir), name,
                         blocks::BlockJson::parse(mp::storedDescriptionJson(sections))["sections"],
                         sink));
}

mp::MarketplaceDescription described(std::vector<mp::Section> sections) {
    mp::MarketplaceDescription description;
    description.sections = std::move(sections);
    return description;
}

// The texts of the findings list as it stands at the moment of the call; a test that changes the
// description has to call it again.
QStringList findings(CMarketplaceDlg* dialog) {
    QStringList texts;
    auto* list = named<QListWidget>(dialog, "marketplaceFindings");
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

bool anyContains(const QStringList& texts, const QString& part) {
    return std::ranges::any_of(texts, [&](const QString& text) { return text.contains(part); });
}

void chooseBlock(CMarketplaceDlg* dialog, const QString& name) {
    // The menu is not popped up in a test, so aboutToShow is emitted by hand: the editor reads the
    // blocks on that signal, and without it a block saved since would not be among the actions.
    auto* menu = named<QToolButton>(dialog, "marketplaceInsertBlock")->menu();
    emit menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        if (action->text() == name) {
            action->trigger();
            // Leaves after the first match, so one call inserts one block; falling out of the loop
            // means the name was not offered.
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no block %1 in the menu").arg(name)));
}

// Changes the cell's item in place, which the table reports like a typed edit. The row must exist
// already, through marketplaceAddField or setFields, as item() gives null for an empty cell.
void setCell(CMarketplaceDlg* dialog, int row, int column, const QString& text) {
    named<QTableWidget>(dialog, "marketplaceFields")->item(row, column)->setText(text);
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the rows for the slot of
// the same name without that ending, which then runs once per row.
class EditorBlocksTest final : public QObject {
    Q_OBJECT

private slots:
    void anInsertedBlockIsFramedReadOnlyCountedAndUndone() {
        WindowFixture f("editor-block-insert");
        // Two sections in one block, so that counting the block as one part (the list) and as its
        // contents (the counter) give different numbers below.
        saveBlock(f, "wysyłka", {textSection(kShipping), textSection(kReturns)});
        CMarketplaceDlg* dialog = f.openMarketplace();
        QVERIFY(dialog != nullptr);
        dialog->setStoredDescription(described({textSection("<p>Rower górski.</p>")}));

        // The one text section is row 0, so the block lands in row 1, becomes the current section
        // and is numbered 2 for the seller.
        chooseBlock(dialog, QStringLiteral("wysyłka"));
        auto* list = named<QListWidget>(dialog, "marketplaceSections");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), QStringLiteral("2. Blok „wysyłka”"));
        QCOMPARE(dialog->currentSection(), std::size_t{1});
        // One framed part, its sections shown but not editable here.
        auto* frame = named(dialog, "marketplaceBlockFrame");
        QVERIFY(frame->isVisible());
        QVERIFY(!named(dialog, "marketplaceSectionEditor")->isVisible());
        QVERIFY(!named<QComboBox>(dialog, "marketplaceLayout")->isEnabled());
        auto* shown = named<QTextBrowser>(frame, "marketplaceBlockSections");
        QVERIFY(shown->isReadOnly());
        QVERIFY(shown->toPlainText().contains(QStringLiteral("Wysyłka w 24 godziny.")));
        QVERIFY(shown->toPlainText().contains(QStringLiteral("Zwrot w 30 dni.")));
        QVERIFY(named<QLabel>(frame, "marketplaceBlockTitle")
                    ->text()
                    .contains(QStringLiteral("„wysyłka”")));
        // The counters count what the site gets: the block's sections.
        QCOMPARE(named<QLabel>(dialog, "marketplaceSectionCount")->text(),
                 QStringLiteral("Sekcje: 3/100"));
        // One text section and two from the block make three. They expand in place: index 0 is the
        // text, 1 the shipping section and 2 the returns section.
        QCOMPARE(dialog->expanded().sections.size(), std::size_t{3});
        QCOMPARE(dialog->expanded().sections[2].items[0].value, kReturns);
        // The block's file was found, so no finding names it.
        QVERIFY(!anyContains(findings(dialog), QStringLiteral("wysyłka")));
        // The project keeps the reference, not the block's sections.
        QCOMPARE(dialog->storedDescription()->sections.size(), std::size_t{2});
        QCOMPARE(dialog->storedDescription()->sections[1].block.text(), "wysyłka");

        // Selecting the text again shows its editor, not the frame.
        list->setCurrentRow(0);
        QVERIFY(named(dialog, "marketplaceSectionEditor")->isVisible());
        QVERIFY(!frame->isVisible());

        auto* undo = named<QAction>(dialog, "marketplaceUndo");
        QCOMPARE(undo->text(), QStringLiteral("Cofnij: wstawienie bloku"));
        // One undo takes away the whole block, not one of its sections, and the counter drops from
        // 3 to 1.
        undo->trigger();
        QCOMPARE(list->count(), 1);
        QCOMPARE(named<QLabel>(dialog, "marketplaceSectionCount")->text(),
                 QStringLiteral("Sekcje: 1/100"));
        named<QAction>(dialog, "marketplaceRedo")->trigger();
        QCOMPARE(list->count(), 2);
        // Removing works on the current row, so the block is selected first; otherwise the text
        // section could be the one to go. The undo that follows must bring back a block that still
        // expands to its two sections.
        list->setCurrentRow(1);
        named<QPushButton>(dialog, "marketplaceRemove")->click();
        QCOMPARE(list->count(), 1);
        undo->trigger();
        QCOMPARE(list->count(), 2);
        QCOMPARE(dialog->expanded().sections.size(), std::size_t{3});
    }

    // Both errors are provoked in one description: row 0 uses a field without a value, row 1
    // refers to a block without a file. The test then supplies both and expects the errors to
    // leave, with the description itself not set again.
    void aMissingBlockAndAnUnknownFieldAreErrorsNamingThem() {
        WindowFixture f("editor-block-missing");
        CMarketplaceDlg* dialog = f.openMarketplace();
        QVERIFY(dialog != nullptr);
        mp::Section missing;
        // A section that has a block name and no items of its own.
        missing.block = std::string("dostawa");
        dialog->setStoredDescription(
            described({textSection("<p>Gwarancja: {{gwarancja}}.</p>"), missing}));
        const QStringList said = findings(dialog);
        QVERIFY2(anyContains(said, QStringLiteral("Nie ma bloku „dostawa”")),
                 qPrintable(said.join('\n')));
        QVERIFY2(anyContains(said, QStringLiteral("Pole „gwarancja” nie ma wartości")),
                 qPrintable(said.join('\n')));
        // The row of the missing block takes the colour of the first finding, so the list of
        // sections itself points to the error.
        QCOMPARE(named<QListWidget>(dialog, "marketplaceSections")->item(1)->foreground().color(),
                 named<QListWidget>(dialog, "marketplaceFindings")->item(0)->foreground().color());
        // A missing block adds nothing to the count: two rows in the list, but one section for the
        // site.
        QCOMPARE(named<QLabel>(dialog, "marketplaceSectionCount")->text(),
                 QStringLiteral("Sekcje: 1/100"));

        // Once the block is there, it is read again when the menu opens.
        saveBlock(f, "dostawa", {textSection(kShipping)});
        emit named<QToolButton>(dialog, "marketplaceInsertBlock")->menu()->aboutToShow();
        named<QPushButton>(dialog, "marketplaceAddField")->click();
        // The project had no fields, so the added one is row 0. Column 0 is its name and column 1
        // its value; the name has to match the one between the braces in the text.
        setCell(dialog, 0, 0, QStringLiteral("gwarancja"));
        setCell(dialog, 0, 1, QStringLiteral("24 miesiące <b>"));
        QVERIFY2(!anyContains(findings(dialog), QStringLiteral("Pole „gwarancja”")),
                 qPrintable(findings(dialog).join('\n')));
        QVERIFY(!anyContains(findings(dialog), QStringLiteral("dostawa")));
        // A value is text, never markup.
        QCOMPARE(dialog->expanded().sections[0].items[0].value,
                 "<p>Gwarancja: 24 miesiące &lt;b&gt;.</p>");
        // The same two rows now count as two, since the block expands to its one section.
        QCOMPARE(named<QLabel>(dialog, "marketplaceSectionCount")->text(),
                 QStringLiteral("Sekcje: 2/100"));
    }

    // The column names and types here must match the QFETCH lines of the test.
    void aNameThatIsNotAWordIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("two words")
            << QStringLiteral("dwa słowa")
            << QStringLiteral("„dwa słowa” nie jest nazwą pola: nazwa to jedno słowo z liter, "
                              "cyfr, „_” i „-”.");
        QTest::newRow("braces")
            << QStringLiteral("{{x}}")
            << QStringLiteral("„{{x}}” nie jest nazwą pola: nazwa to jedno słowo z liter, cyfr, "
                              "„_” i „-”.");
        QTest::newRow("empty") << QString()
                               << QStringLiteral("„” nie jest nazwą pola: nazwa to jedno słowo z "
                                                 "liter, cyfr, „_” i „-”.");
        // A well-formed word that is refused because row 0 has it already: the test renames row 1,
        // "rozmiar", to "kolor".
        QTest::newRow("taken") << QStringLiteral("kolor")
                               << QStringLiteral("Pole „kolor” już jest.");
    }

    void aNameThatIsNotAWordIsRefused() {
        QFETCH(QString, name);
        QFETCH(QString, said);
        WindowFixture f("editor-field-name");
        CMarketplaceDlg* dialog = f.openMarketplace();
        QVERIFY(dialog != nullptr);
        dialog->setFields({{"kolor", "czerwony"}, {"rozmiar", "M"}});
        // Attached after setFields, so that only the signals of the refused edit are counted.
        QSignalSpy changed(dialog, &CMarketplaceDlg::fieldsChanged);
        setCell(dialog, 1, 0, name);
        QCOMPARE(named<QLabel>(dialog, "marketplaceStatus")->text(), said);
        QCOMPARE(changed.count(), 0);
        // A refusal leaves nothing behind: the fields stay as set, and the cell goes back from the
        // typed text to "rozmiar".
        QCOMPARE(dialog->fields(), (ProjectFields{{"kolor", "czerwony"}, {"rozmiar", "M"}}));
        QCOMPARE(named<QTableWidget>(dialog, "marketplaceFields")->item(1, 0)->text(),
                 QStringLiteral("rozmiar"));
    }

    void theFieldsGoIntoTheProjectFileAndComeBack() {
        WindowFixture f("editor-fields-file");
        CMarketplaceDlg* dialog = f.openMarketplace();
        QVERIFY(dialog != nullptr);
        auto* table = named<QTableWidget>(dialog, "marketplaceFields");
        named<QPushButton>(dialog, "marketplaceAddField")->click();
        named<QPushButton>(dialog, "marketplaceAddField")->click();
        // A new field gets a name that is free at once, here "pole2" for the second, so adding two
        // in a row makes no duplicate.
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("pole2"));
        setCell(dialog, 0, 0, QStringLiteral("gwarancja"));
        setCell(dialog, 0, 1, QStringLiteral("24 miesiące"));
        setCell(dialog, 1, 0, QStringLiteral("kolor"));
        setCell(dialog, 1, 1, QStringLiteral("zielony"));
        // A third field is added and removed again; were it still kept somewhere, it would turn up
        // in the exact JSON compared below.
        named<QPushButton>(dialog, "marketplaceAddField")->click();
        table->setCurrentCell(2, 0);
        named<QPushButton>(dialog, "marketplaceRemoveField")->click();

        const std::filesystem::path file = f.dir / "rower.lotrix";
        f.prompter.answerFile(QString::fromStdString(file.string()));
        f.window->findChild<QAction*>(QStringLiteral("projectSave"))->trigger();
        const ProjectJson saved = ProjectJson::parse(test::readBytes(file));
        QCOMPARE(saved["fields"].dump(), R"({"gwarancja":"24 miesiące","kolor":"zielony"})");

        // Emptied first, so that the fields seen after opening can only have come from the file.
        f.window->findChild<QAction*>(QStringLiteral("projectNew"))->trigger();
        QCOMPARE(table->rowCount(), 0);
        f.prompter.answerFile(QString::fromStdString(file.string()));
        f.window->findChild<QAction*>(QStringLiteral("projectOpen"))->trigger();
        QCOMPARE(dialog->fields(),
                 (ProjectFields{{"gwarancja", "24 miesiące"}, {"kolor", "zielony"}}));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("zielony"));
    }

    // The block editor is another CMarketplaceDlg, a child of the first. Both use the same object
    // names, so lookups meant for the block start at editor, not at dialog.
    void editingABlockSavesItsFileAndEveryEditorShowsIt() {
        WindowFixture f("editor-block-edit");
        saveBlock(f, "wysylka", {textSection(kShipping), textSection(kReturns)});
        CMarketplaceDlg* dialog = f.openMarketplace();
        QVERIFY(dialog != nullptr);
        mp::Section block;
        block.block = std::string("wysylka");
        dialog->setStoredDescription(described({block}));
        named<QPushButton>(dialog, "marketplaceEditBlock")->click();
        auto* editor =
            dialog->findChild<CMarketplaceDlg*>(QStringLiteral("marketplaceBlockEditor"));
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Blok „wysylka”"));
        QVERIFY(!named(editor, "marketplaceInsertBlock")->isVisible());
        QCOMPARE(named<QListWidget>(editor, "marketplaceSections")->count(), 2);
        // Its sections are edited like any description's.
        QVERIFY(named(editor, "marketplaceSectionEditor")->isVisible());
        // Takes out the shipping section, the first of the two; what remains is kReturns, as the
        // expanded description shows further down.
        named<QPushButton>(editor, "marketplaceRemove")->click();
        named<QPushButton>(editor, "marketplaceSaveBlock")->click();
        QCOMPARE(named<QLabel>(editor, "marketplaceStatus")->text(),
                 QStringLiteral("Zapisano blok „wysylka”."));

        // Read from the disk again, to prove that the button wrote the file and not just the
        // editor's state. The outer dialog must follow without being reopened.
        const blocks::Read read = blocks::read(appDirOf(f.dir), "wysylka");
        QCOMPARE(read.outcome, blocks::Read::Outcome::Read);
        QCOMPARE(read.sections.size(), std::size_t{1});
        QCOMPARE(dialog->expanded().sections.size(), std::size_t{1});
        QCOMPARE(dialog->expanded().sections[0].items[0].value, kReturns);
        QCOMPARE(named<QLabel>(dialog, "marketplaceSectionCount")->text(),
                 QStringLiteral("Sekcje: 1/100"));
        // The project still refers to it by name.
        QCOMPARE(dialog->storedDescription()->sections[0].block.text(), "wysylka");
    }

    void closingABlockWithChangesAsksFirst_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<std::size_t>("sectionsInFile");
        // The block starts with two sections and one is removed without saving. The file therefore
        // has one section only when the answer saves it; dropping and cancelling both leave two,
        // and differ in whether the editor closes.
        QTest::newRow("saved") << QStringLiteral("Zapisz blok") << true << std::size_t{1};
        QTest::newRow("dropped") << QStringLiteral("Odrzuć zmiany") << true << std::size_t{2};
        QTest::newRow("cancelled") << QStringLiteral("Anuluj") << false << std::size_t{2};
    }

    void closingABlockWithChangesAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(std::size_t, sectionsInFile);
        WindowFixture f("editor-block-close");
        saveBlock(f, "wysylka", {textSection(kShipping), textSection(kReturns)});
        CMarketplaceDlg* dialog = f.openMarketplace();
        QVERIFY(dialog != nullptr);
        dialog->editBlock("wysylka");
        QPointer<CMarketplaceDlg> editor =
            dialog->findChild<CMarketplaceDlg*>(QStringLiteral("marketplaceBlockEditor"));
        QVERIFY(editor != nullptr);
        named<QPushButton>(editor, "marketplaceRemove")->click();
        // Set before close(), because the question is asked while the editor is closing.
        f.prompter.answerQuestion(answer);
        editor->close();
        QCOMPARE(f.prompter.questions.size(), std::size_t{1});
        QCOMPARE(f.prompter.questions[0].text,
                 QStringLiteral(
                     "Zmiany bloku „wysylka” nie są zapisane. Zapisać je przed zamknięciem?"));
        QCOMPARE(f.prompter.questions[0].buttons,
                 (QStringList{QStringLiteral("Zapisz blok"), QStringLiteral("Odrzuć zmiany"),
                              QStringLiteral("Anuluj")}));
        // Looked at after close(), so the test relies on the editor being hidden by then and not
        // deleted.
        QCOMPARE(editor->isVisible(), !closes);
        QCOMPARE(blocks::read(appDirOf(f.dir), "wysylka").sections.size(), sectionsInFile);
        if (!closes) {
            // Once saved, it closes without a question.
            named<QPushButton>(editor, "marketplaceSaveBlock")->click();
            // The prompter's list still holds the one question from the first attempt, so a count
            // of 1 means that this close asked nothing.
            editor->close();
            QCOMPARE(f.prompter.questions.size(), std::size_t{1});
            QVERIFY(!editor->isVisible());
        }
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(EditorBlocksTest)
#include "EditorBlocksTest.moc"

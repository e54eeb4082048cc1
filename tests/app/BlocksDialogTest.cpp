/*
 * Drives the blocks dialog through the real main window and checks its list, its status text, the
 * questions it asks and the files on disk. A test prepares a fresh data directory, starts a
 * WindowFixture on it, opens the dialog through the window's action and then works its widgets by
 * object name, as a user would. Block files lie under "bloki" and projects under "projekty"; the
 * dialog joins the two by block name. Questions go to the fixture's prompter, so an answer has to
 * be given to it before the click that raises the question.
 */
#include "WindowTestSupport.h"
#include "app/CBlocksDlg.h"
#include "sectioneditor/CMarketplaceDlg.h"
#include "storage/BlockFiles.h"
#include "support/RecordingMessageSink.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace lotrix;
using lotrix::test::WindowFixture;

namespace {

// One section with one text item. The editing test reads this same value back from the editor, so
// the two change together.
const std::string kShipping = R"([{"items": [{"type": "TEXT", "content": "<p>Wysyłka</p>"}]}])";

// Three projects: two use "wysylka", one "gwarancja" of no block file, one
// none, and a file that is not a project at all.
WindowFixture::InDir preparedDir(const std::string& name) {
    const std::filesystem::path dir = test::freshDataDir(name);
    const std::filesystem::path projects = dir / "projekty";
    std::filesystem::create_directories(projects);
    const auto project = [&](const char* file, const char* description) {
        // The description goes in as raw JSON: "null" gives a project whose marketplace is a JSON
        // null, not the word in quotes.
        test::writeBytes(projects / file,
                         std::string(R"({"format": 1, "marketplace": )") + description + "}");
    };
    // Names the block twice but counts as one project: with hulajnoga.lotrix the dialog shows 2
    // for wysylka, not 3.
    project("rower.lotrix", R"({"sections": [{"block": "wysylka"}, {"block": "wysylka"}]})");
    project("hulajnoga.lotrix", R"({"sections": [{"block": "wysylka"}]})");
    project("kask.lotrix", R"({"sections": [{"block": "gwarancja"}]})");
    project("rolki.lotrix", "null");
    // Has the JSON of a project without the .lotrix ending. If it were counted, wysylka would show
    // 3.
    test::writeBytes(projects / "notatki.txt",
                     R"({"marketplace": {"sections": [{"block": "wysylka"}]}})");
    test::RecordingMessageSink sink;
    // Saved by the program's own storage code, so the files have the form the dialog reads. No
    // project names zwroty, which gives the tests a block to rename or delete without a question.
    for (const char* block : {"wysylka", "zwroty"}) {
        blocks::save(test::appDirOf(dir), block, blocks::BlockJson::parse(kShipping), sink);
    }
    return {dir};
}

// The texts come in list order, so a comparison checks the sorting as well.
QStringList rows(CBlocksDlg* dialog) {
    QStringList texts;
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("blocksList"));
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

// The row as the dialog writes it, with `name` read as Latin-1: a block name with Polish letters
// in UTF-8 would come out garbled.
QString used(const char* name, int count) {
    return QStringLiteral("%1 — projekty, które go używają: %2")
        .arg(QLatin1String(name))
        .arg(count);
}

// Matches the name together with the dash after it, so a name that only begins another one is not
// taken for it. QFAIL returns from this helper alone; the calling test runs on, already marked as
// failed.
void choose(CBlocksDlg* dialog, const QString& name) {
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("blocksList"));
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().startsWith(name + QStringLiteral(" —"))) {
            list->setCurrentRow(row);
            return;
        }
    }
    QFAIL(qPrintable(name));
}

// An empty `name` leaves the field as it is, which suits the buttons that work on the chosen row.
void run(CBlocksDlg* dialog, const char* button, const QString& name = {}) {
    if (!name.isEmpty()) {
        dialog->findChild<QLineEdit*>(QStringLiteral("blocksName"))->setText(name);
    }
    dialog->findChild<QPushButton*>(QLatin1String(button))->click();
}

QString said(CBlocksDlg* dialog) {
    return dialog->findChild<QLabel*>(QStringLiteral("blocksStatus"))->text();
}

// Null when the action brought up no dialog. The window owns the dialog, so the pointer is good
// only as long as the fixture lives.
CBlocksDlg* openBlocks(WindowFixture& f) {
    f.window->findChild<QAction*>(QStringLiteral("projectBlocks"))->trigger();
    return f.window->findChild<CBlocksDlg*>();
}

// Looks on the disk and not in the list, so a row that changed without its file is noticed.
bool exists(const WindowFixture& f, const char* block) {
    return std::filesystem::is_regular_file(f.dir / "bloki" / (std::string(block) + ".json"));
}

} // namespace

class BlocksDialogTest final : public QObject {
    Q_OBJECT

private slots:
    // A block that a project names but no file holds, gwarancja here, gets no row.
    void eachBlockShowsTheProjectsUsingIt() {
        WindowFixture f(preparedDir("blocks-usage"));
        CBlocksDlg* dialog = openBlocks(f);
        QVERIFY(dialog != nullptr && dialog->isVisible());
        QCOMPARE(rows(dialog), (QStringList{used("wysylka", 2), used("zwroty", 0)}));
    }

    void newBlocksAreMadeAndBadNamesRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QStringList>("after");
        // The new block counts 1 at once, because kask.lotrix named it before it existed.
        QTest::newRow("new") << QStringLiteral("gwarancja")
                             << QStringLiteral("Utworzono blok „gwarancja”.")
                             << QStringList{used("gwarancja", 1), used("wysylka", 2),
                                            used("zwroty", 0)};
        QTest::newRow("taken") << QStringLiteral("zwroty")
                               << QStringLiteral("Blok „zwroty” już jest.")
                               << QStringList{used("wysylka", 2), used("zwroty", 0)};
    }

    void newBlocksAreMadeAndBadNamesRefused() {
        QFETCH(QString, name);
        QFETCH(QString, said);
        QFETCH(QStringList, after);
        WindowFixture f(preparedDir("blocks-new"));
        CBlocksDlg* dialog = openBlocks(f);
        run(dialog, "blocksNew", name);
        // The fetched `said` hides the helper of the same name; the :: reaches the helper.
        QCOMPARE(::said(dialog), said);
        QCOMPARE(rows(dialog), after);
        QVERIFY(f.prompter.messages.empty());
    }

    void aNameNoFileCanHaveIsRefusedWithoutAFile() {
        WindowFixture f(preparedDir("blocks-bad-name"));
        CBlocksDlg* dialog = openBlocks(f);
        run(dialog, "blocksNew", QStringLiteral("wysyłka/zwroty"));
        QCOMPARE(said(dialog), QString::fromStdString(blocks::nameProblem("wysyłka/zwroty")));
        // Two empty texts would pass the comparison above.
        QVERIFY(!said(dialog).isEmpty());
        QCOMPARE(rows(dialog), (QStringList{used("wysylka", 2), used("zwroty", 0)}));
    }

    void renamingAUsedBlockAsksFirst() {
        WindowFixture f(preparedDir("blocks-rename"));
        CBlocksDlg* dialog = openBlocks(f);
        choose(dialog, QStringLiteral("zwroty"));
        run(dialog, "blocksRename", QStringLiteral("gwarancja"));
        QVERIFY(f.prompter.questions.empty());
        QCOMPARE(said(dialog), QStringLiteral("Zmieniono nazwę bloku „zwroty” na „gwarancja”."));
        // The renamed block takes over the project that already named gwarancja, so its count goes
        // from 0 to 1.
        QCOMPARE(rows(dialog), (QStringList{used("gwarancja", 1), used("wysylka", 2)}));
        QVERIFY(!exists(f, "zwroty"));

        // No answer is given for this question, and the block has to keep its name: the old file
        // stays and no new one appears.
        choose(dialog, QStringLiteral("wysylka"));
        run(dialog, "blocksRename", QStringLiteral("dostawa"));
        QCOMPARE(f.prompter.questions.size(), std::size_t{1});
        QVERIFY(f.prompter.questions[0].text.startsWith(
            QStringLiteral("Blok „wysylka” jest używany w projektach: 2.")));
        QVERIFY(exists(f, "wysylka"));
        QVERIFY(!exists(f, "dostawa"));
    }

    void deletingAUsedBlockAsksFirst_data() {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("unused, no question") << QStringLiteral("zwroty") << QString() << 0 << true;
        QTest::newRow("used, cancelled")
            << QStringLiteral("wysylka") << QStringLiteral("Anuluj") << 1 << false;
        QTest::newRow("used, confirmed")
            << QStringLiteral("wysylka") << QStringLiteral("Usuń") << 1 << true;
    }

    void deletingAUsedBlockAsksFirst() {
        QFETCH(QString, block);
        QFETCH(QString, answer);
        QFETCH(int, questions);
        QFETCH(bool, deleted);
        WindowFixture f(preparedDir("blocks-delete"));
        CBlocksDlg* dialog = openBlocks(f);
        // Given before the click, since the question is asked while click() runs.
        if (!answer.isEmpty()) {
            f.prompter.answerQuestion(answer);
        }
        choose(dialog, block);
        run(dialog, "blocksDelete");
        QCOMPARE(f.prompter.questions.size(), static_cast<std::size_t>(questions));
        if (questions > 0) {
            QCOMPARE(f.prompter.questions[0].text,
                     QStringLiteral("Blok „wysylka” jest używany w projektach: 2. Bez niego ich "
                                    "opisy będą miały błąd. Usunąć go?"));
            // The order matters: the first button is the default, the last is what Escape and the
            // close box choose, so closing the question deletes nothing.
            QCOMPARE(f.prompter.questions[0].buttons,
                     (QStringList{QStringLiteral("Usuń"), QStringLiteral("Anuluj")}));
        }
        // File and row have to agree: both gone after "Usuń", both still there after "Anuluj".
        QCOMPARE(exists(f, block.toUtf8().constData()), !deleted);
        QCOMPARE(rows(dialog).filter(block + QStringLiteral(" —")).isEmpty(), deleted);
    }

    void editingOpensTheBlockInTheDescriptionEditor() {
        WindowFixture f(preparedDir("blocks-edit"));
        CBlocksDlg* dialog = openBlocks(f);
        choose(dialog, QStringLiteral("wysylka"));
        run(dialog, "blocksEdit");
        // The object name tells this editor from any other CMarketplaceDlg under the window.
        auto* editor =
            f.window->findChild<CMarketplaceDlg*>(QStringLiteral("marketplaceBlockEditor"));
        QVERIFY(editor != nullptr && editor->isVisible());
        QCOMPARE(editor->windowTitle(), QStringLiteral("Blok „wysylka”"));
        QCOMPARE(editor->description().sections.size(), std::size_t{1});
        QCOMPARE(editor->description().sections[0].items[0].value, "<p>Wysyłka</p>");
    }
};

QTEST_MAIN(BlocksDialogTest)
#include "BlocksDialogTest.moc"

/*
 * Drives a real main window through its project commands and checks the results on disk, in the
 * title, the status text, the form and the recent list. Each test builds a WindowFixture, queues
 * replies in its prompter before triggering the action that will ask, and then reads the requests,
 * questions and messages the prompter recorded. A count of those records is how a test proves that
 * something was asked once, or not at all. Tests that check what outlives a window start a second
 * fixture over the first one's directory, after the first window is gone.
 */
#include "app/ProjectCommands.h"

#include "WindowTestSupport.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectSnapshot.h"
#include "support/RecordingMessageSink.h"

#include <QMenu>
#include <QtTest>

using namespace lotrix;
using lotrix::test::WindowFixture;

namespace mw = ids::mainWindow;

namespace {

// Replies given to the prompter and the expected values both go through this conversion, so the
// two sides are spelled alike. fromStdString decodes the bytes as UTF-8, which matters for names
// such as "Rower górski 26 28.lotrix".
QString pathOf(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Finds the action by its object name and uses the result directly, so the name must belong to an
// action the window already has. Replies must be queued before the call, because the command asks
// for them while it runs.
void trigger(WindowFixture& f, const char* action) {
    f.window->findChild<QAction*>(QLatin1String(action))->trigger();
}

// Reads the path from each action's data rather than its label, so the wording of the entries can
// change freely. Every action in the menu is counted: a separator or a "clear" entry would appear
// as an extra, empty path and break the comparisons.
QStringList recentEntries(WindowFixture& f) {
    QStringList paths;
    for (QAction* action :
         f.window->findChild<QMenu*>(QStringLiteral("recentProjects"))->actions()) {
        paths << action->data().toString();
    }
    return paths;
}

// The tail of each expected window title. Tests put the project's name in front of it, or "bez
// nazwy" when it has none, followed by "*" while there are unsaved changes.
const QString kCaption = QStringLiteral(" – Lotrix v2.0  by quorbel");

} // namespace

// Qt Test runs each private slot as a test and takes the rows for one from the slot of the same
// name ending in _data. A failed QCOMPARE or QVERIFY returns only from the function it stands in,
// so the checks sit in the slots themselves and the helpers above just return values.
class ProjectCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void saveProposesANameFromTheHeaderAndTheTitleFollows() {
        WindowFixture f("project-save");
        QCOMPARE(f.window->windowTitle(), QStringLiteral("bez nazwy") + kCaption);
        // The header holds characters that cannot go into a file name on every platform. The
        // proposal drops the colon, quotes and question mark and turns the slash into a space, so
        // this text becomes "Rower górski 26 28".
        f.setText(mw::kMainHeaderEdit, QStringLiteral("Rower: \"górski\" 26/28?"));
        // The title may follow an edit with a delay, so this waits with the event loop running.
        // After a save the plain QCOMPARE is used: the title has to be right by the time the
        // command returns.
        QTRY_COMPARE(f.window->windowTitle(), QStringLiteral("bez nazwy*") + kCaption);

        const std::filesystem::path file = f.dir / "projekty" / "Rower górski 26 28.lotrix";
        f.prompter.answerFile(pathOf(file));
        trigger(f, "projectSave");
        QCOMPARE(f.prompter.fileRequests.size(), std::size_t{1});
        QCOMPARE(f.prompter.fileRequests[0].fileName, QStringLiteral("Rower górski 26 28.lotrix"));
        // The projects' folder, made by the first save into it.
        QCOMPARE(f.prompter.fileRequests[0].directory, pathOf(f.dir / "projekty/"));
        QVERIFY(std::filesystem::is_regular_file(file));
        QCOMPARE(f.status(), QStringLiteral("Zapisano projekt."));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Rower górski 26 28") + kCaption);

        // Zapisz again goes into the open project without a question.
        f.setText(mw::kPhoneEdit, QStringLiteral("601"));
        QTRY_COMPARE(f.window->windowTitle(), QStringLiteral("Rower górski 26 28*") + kCaption);
        trigger(f, "projectSave");
        QCOMPARE(f.prompter.fileRequests.size(), std::size_t{1});
        QCOMPARE(ProjectJson::parse(test::readBytes(file))["phone"], "601");
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Rower górski 26 28") + kCaption);
        QVERIFY(f.prompter.messages.empty());
    }

    // The header changes between the two saves, which shows that the second save leaves the first
    // file with its old content. Afterwards the new file is the open project, and the recent list
    // has the newest entry first.
    void saveAsStartsTheNextOfferFromThisOne() {
        WindowFixture f("project-save-as");
        const std::filesystem::path bike = f.dir / "rower.lotrix";
        const std::filesystem::path scooter = f.dir / "hulajnoga.lotrix";
        f.setText(mw::kMainHeaderEdit, QStringLiteral("Rower"));
        f.prompter.answerFile(pathOf(bike));
        trigger(f, "projectSave");
        f.setText(mw::kMainHeaderEdit, QStringLiteral("Hulajnoga"));
        f.prompter.answerFile(pathOf(scooter));
        trigger(f, "projectSaveAs");
        QCOMPARE(f.window->projects().path(), pathOf(scooter));
        QCOMPARE(ProjectJson::parse(test::readBytes(bike))["mainHeader"], "Rower");
        QCOMPARE(ProjectJson::parse(test::readBytes(scooter))["mainHeader"], "Hulajnoga");
        QCOMPARE(recentEntries(f), QStringList({pathOf(scooter), pathOf(bike)}));
    }

    // "replaced" tells whether the form ends up cleared. Saving and discarding both lead to a new
    // project; only cancelling keeps the form.
    void commandsAskBeforeReplacingUnsavedChanges_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("cancel") << "Anuluj" << false;
        QTest::newRow("discard") << "Nie zapisuj" << true;
        QTest::newRow("save") << "Zapisz" << true;
    }

    void commandsAskBeforeReplacingUnsavedChanges() {
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
        WindowFixture f("project-new-asks");
        f.setText(mw::kPhoneEdit, QStringLiteral("601"));
        f.prompter.answerQuestion(answer);
        const std::filesystem::path file = f.dir / "zmiany.lotrix";
        // Queued for all three rows, though only "Zapisz" leads to a file being chosen. The
        // project has no path yet, so saving it from the question has to ask for one.
        f.prompter.answerFile(pathOf(file));
        trigger(f, "projectNew");
        QCOMPARE(f.prompter.questions.size(), std::size_t{1});
        QCOMPARE(f.prompter.questions[0].text,
                 QStringLiteral("Formularz zawiera niezapisane zmiany."));
        QCOMPARE(f.prompter.questions[0].buttons,
                 (QStringList{QStringLiteral("Zapisz"), QStringLiteral("Nie zapisuj"),
                              QStringLiteral("Anuluj")}));
        QCOMPARE(f.text(mw::kPhoneEdit), replaced ? QString() : QStringLiteral("601"));
        // Discarding and cancelling must write nothing, so the file exists in the "Zapisz" row
        // alone.
        QCOMPARE(std::filesystem::exists(file), answer == QStringLiteral("Zapisz"));
        if (replaced) {
            QCOMPARE(f.status(), QStringLiteral("Nowy projekt."));
            QCOMPARE(f.window->windowTitle(), QStringLiteral("bez nazwy") + kCaption);
        }
    }

    // %1 stands for the project's path, which is known only once the test has made its directory.
    void theLastProjectIsReopenedAtStart_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("status");
        QTest::newRow("as it was") << QString() << QStringLiteral("Wczytano projekt.");
        QTest::newRow("deleted") << "deleted"
                                 << QStringLiteral(
                                        "Nie otwarto ostatniego projektu: Nie ma pliku: %1");
        QTest::newRow("broken") << "broken"
                                << QStringLiteral("Nie otwarto ostatniego projektu: To nie jest "
                                                  "plik projektu: %1 (oczekiwano obiektu JSON)");
    }

    void theLastProjectIsReopenedAtStart() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, status);
        const std::filesystem::path dir = test::freshDataDir("project-reopen");
        const std::filesystem::path file = dir / "rower.lotrix";
        {
            // The inner scope destroys the first window before the file is touched and before the
            // second window starts on the same directory.
            WindowFixture first(WindowFixture::InDir{dir});
            first.setText(mw::kMainHeaderEdit, QStringLiteral("Rower"));
            first.prompter.answerFile(pathOf(file));
            trigger(first, "projectSave");
        }
        if (meanwhile == QStringLiteral("deleted")) {
            std::filesystem::remove(file);
        } else if (meanwhile == QStringLiteral("broken")) {
            // This is valid JSON but an array, so it gets past the parser and fails on the demand
            // for an object.
            test::writeBytes(file, "[]");
        }
        WindowFixture f(WindowFixture::InDir{dir});
        // arg() is called only when the text has a %1, because Qt prints a warning when there is
        // no place for the argument.
        QCOMPARE(f.status(),
                 status.contains(QLatin1String("%1")) ? status.arg(pathOf(file)) : status);
        // A failed reopening at start is told in the status text only; no message box may greet
        // the user.
        QVERIFY(f.prompter.messages.empty());
        QCOMPARE(f.text(mw::kMainHeaderEdit),
                 meanwhile.isEmpty() ? QStringLiteral("Rower") : QStringLiteral("Nagłówek główny"));
        // The title takes its name from the file, "rower", not from the header, "Rower".
        QCOMPARE(f.window->windowTitle(),
                 (meanwhile.isEmpty() ? QStringLiteral("rower") : QStringLiteral("bez nazwy")) +
                     kCaption);
        // A broken file is never saved over unasked.
        if (meanwhile == QStringLiteral("broken")) {
            trigger(f, "projectSave");
            QCOMPARE(test::readBytes(file), std::string("[]"));
        }
    }

    // The window has an unsaved edit, so opening first asks about it and then for the file. Even
    // after "Nie zapisuj" the edit must survive, because the form may be replaced only once the
    // new file has been read successfully.
    void aBrokenFileLeavesTheWindowAsItWas() {
        WindowFixture f("project-open-broken");
        f.setText(mw::kPhoneEdit, QStringLiteral("601"));
        const std::filesystem::path file = f.dir / "zly.lotrix";
        // The JSON itself is sound; only the type of one value is wrong, a string where a boolean
        // is expected. The message therefore has to name the key.
        test::writeBytes(file, R"({"format": 1, "gradient": "tak"})");
        f.prompter.answerQuestion(QStringLiteral("Nie zapisuj"));
        f.prompter.answerFile(pathOf(file));
        trigger(f, "projectOpen");
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(f.prompter.messages[0].text,
                 QStringLiteral("Błędna wartość w pliku projektu: %1 (klucz „gradient”: oczekiwano "
                                "true albo false)")
                     .arg(pathOf(file)));
        QCOMPARE(f.status(), QStringLiteral("Nie wczytano projektu."));
        QCOMPARE(f.text(mw::kPhoneEdit), QStringLiteral("601"));
        QCOMPARE(test::readBytes(file), std::string(R"({"format": 1, "gradient": "tak"})"));
    }

    void aNewerFormatOpensReadOnly() {
        WindowFixture f("project-newer");
        const std::filesystem::path file = f.dir / "nowy.lotrix";
        const std::string bytes = R"({"format": 2, "mainHeader": "Z przyszłości", "nowe": 1})";
        test::writeBytes(file, bytes);
        f.prompter.answerFile(pathOf(file));
        trigger(f, "projectOpen");
        QCOMPARE(f.text(mw::kMainHeaderEdit), QStringLiteral("Z przyszłości"));
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QVERIFY(f.prompter.messages[0].text.contains(QStringLiteral("tylko do odczytu")));
        // Zapisz asks for a new name; the newer file stays as it was.
        const std::filesystem::path copy = f.dir / "kopia.lotrix";
        f.prompter.answerFile(pathOf(copy));
        trigger(f, "projectSave");
        QCOMPARE(test::readBytes(file), bytes);
        const ProjectJson saved = ProjectJson::parse(test::readBytes(copy));
        // The copy is written in format 1, and the key this program does not know is carried over
        // instead of being lost.
        QCOMPARE(saved["format"], 1);
        QCOMPARE(saved["nowe"], 1);
    }

    void openTakesAZapisDkAsANewUnsavedProject() {
        WindowFixture f("project-open-snapshot");
        f.setText(mw::kMainHeaderEdit, QStringLiteral("Ze starej kopii"));
        f.click(mw::kSaveAllButton);
        // The copy has no extension and a different name, so the snapshot has to be recognised by
        // its content.
        const std::filesystem::path copy = f.dir / "stara kopia";
        std::filesystem::copy_file(f.path("zapis.dk"), copy);
        f.prompter.answerQuestion(QStringLiteral("Nie zapisuj"));
        trigger(f, "projectNew");
        f.prompter.answerFile(pathOf(copy));
        trigger(f, "projectOpen");
        QCOMPARE(f.text(mw::kMainHeaderEdit), QStringLiteral("Ze starej kopii"));
        // An imported snapshot has no project path: it counts as unsaved, stays out of the recent
        // list, and cannot be overwritten by a later save.
        QCOMPARE(f.window->projects().path(), QString());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("bez nazwy*") + kCaption);
        QVERIFY(recentEntries(f).isEmpty());
    }

    void recentListKeepsTenAndDropsMissingFiles() {
        WindowFixture f("project-recent");
        std::vector<std::filesystem::path> files;
        // Saves two files more than the list holds. Each file's header is its own number, so the
        // form later shows which one was opened.
        for (int i = 0; i < ProjectCommands::kRecentProjects + 2; ++i) {
            files.push_back(f.dir / ("oferta " + std::to_string(i) + ".lotrix"));
            f.setText(mw::kMainHeaderEdit, QString::number(i));
            f.prompter.answerFile(pathOf(files.back()));
            trigger(f, "projectSaveAs");
        }
        QStringList expected;
        // Newest first: with a limit of ten, files 0 to 11 are saved and the list runs from 11
        // down to 2, so 0 and 1 have dropped out.
        for (int i = ProjectCommands::kRecentProjects + 1; i >= 2; --i) {
            expected << pathOf(files[i]);
        }
        QCOMPARE(recentEntries(f), expected);

        auto* menu = f.window->findChild<QMenu*>(QStringLiteral("recentProjects"));
        // The entries begin 11, 10, 9, 8, so index 3 is file 8. Opening it moves it to the front.
        // The literals 3, 5 and 8 in this test rely on the limit of ten.
        menu->actions()[3]->trigger();
        QCOMPARE(f.text(mw::kMainHeaderEdit), QStringLiteral("8"));
        QCOMPARE(recentEntries(f).first(), pathOf(files[8]));

        std::filesystem::remove(files[5]);
        for (QAction* action : menu->actions()) {
            if (action->data().toString() == pathOf(files[5])) {
                action->trigger();
                // Stops at once, because the triggered command changes the menu this list of
                // actions was taken from.
                break;
            }
        }
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(f.prompter.messages[0].text,
                 QStringLiteral("Nie ma już projektu: %1. Usunięto go z listy ostatnich projektów.")
                     .arg(pathOf(files[5])));
        QVERIFY(!recentEntries(f).contains(pathOf(files[5])));
        QCOMPARE(f.text(mw::kMainHeaderEdit), QStringLiteral("8"));
        // The next window has the same list.
        const QStringList kept = recentEntries(f);
        // Closes the first window before another opens on the same directory. The list is read
        // beforehand, since recentEntries needs a living window.
        f.window.reset();
        WindowFixture next(WindowFixture::InDir{f.dir});
        QCOMPARE(recentEntries(next), kept);
    }

    void saveAllAsksBeforeReplacingAnotherZapisDk() {
        WindowFixture f("project-snapshot-question");
        f.setText(mw::kMainHeaderEdit, QStringLiteral("Mój"));
        // This window's own zapis.dk is replaced without a question.
        f.click(mw::kSaveAllButton);
        // The second click matters: it is the one that finds a zapis.dk already there, written by
        // this window.
        f.click(mw::kSaveAllButton);
        QVERIFY(f.prompter.questions.empty());

        // Another copy of the program wrote it meanwhile.
        AuctionForm other = f.window->form();
        other.m_mainHeader = "Cudzy";
        test::RecordingMessageSink sink;
        QVERIFY(ProjectSnapshot::save(other, sink));
        const std::string theirs = f.file("zapis.dk");
        f.prompter.answerQuestion(QStringLiteral("Anuluj"));
        f.click(mw::kSaveAllButton);
        QCOMPARE(f.prompter.questions.size(), std::size_t{1});
        QCOMPARE(f.prompter.questions[0].text,
                 QStringLiteral("Plik zapis.dk zawiera inny projekt: „Cudzy”. Zastąpić go "
                                "projektem „Mój”?"));
        QCOMPARE(f.prompter.questions[0].buttons,
                 (QStringList{QStringLiteral("Zastąp"), QStringLiteral("Anuluj")}));
        QCOMPARE(f.file("zapis.dk"), theirs);
        QCOMPARE(f.status(), QStringLiteral("Nie zapisano projektu."));

        // Cancelling did not make the foreign file this window's own, so the next click asks again
        // and needs its own reply.
        f.prompter.answerQuestion(QStringLiteral("Zastąp"));
        f.click(mw::kSaveAllButton);
        QVERIFY(f.file("zapis.dk") != theirs);
        QCOMPARE(f.status(), QStringLiteral("Zapisano projekt."));
    }

    void reservedKeysCountAsChangesAndAreSaved() {
        WindowFixture f("project-reserved-keys");
        const std::filesystem::path file = f.dir / "oferta.lotrix";
        f.prompter.answerFile(pathOf(file));
        trigger(f, "projectSave");
        // Neither value is a form field, so the "*" in the title can come only from these two
        // calls. It is checked without waiting.
        f.window->projects().setOffer("12345678901");
        f.window->projects().setMarketplace(ProjectJson::parse(R"({"sections": []})"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("oferta*") + kCaption);
        trigger(f, "projectSave");
        const ProjectJson saved = ProjectJson::parse(test::readBytes(file));
        QCOMPARE(saved["offer"], "12345678901");
        QCOMPARE(saved["marketplace"], ProjectJson::parse(R"({"sections": []})"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("oferta") + kCaption);
    }

    // The editor shows the project's own description, an edit there goes
    // into the project, and another project brings its own.
    void theEditedDescriptionTravelsWithItsProject() {
        WindowFixture f("project-edited-description");
        const std::filesystem::path file = f.dir / "rower.lotrix";
        test::writeBytes(file, R"({"format": 1, "mainHeader": "Rower",
            "marketplace": {"sections": [
                {"items": [{"type": "TEXT", "content": "<p>Pierwsza</p>"}]},
                {"items": [{"type": "TEXT", "content": "<p>Druga</p>"}]}]}})");
        // Opens the file directly, without the open command, so no file reply has to be queued.
        QVERIFY(f.window->projects().openFile(pathOf(file)));
        f.window->show();
        CMarketplaceDlg* editor = f.openMarketplace();
        QVERIFY(editor != nullptr);
        // The label is fetched once and read again after the project changes, so the editor must
        // stay alive and update itself in place.
        const auto* state = editor->findChild<QLabel*>(QStringLiteral("marketplaceState"));
        QCOMPARE(state->text(), QStringLiteral("Opis edytowany"));
        QCOMPARE(editor->storedDescription()->sections.size(), std::size_t{2});

        editor->findChild<QPushButton*>(QStringLiteral("marketplaceRemove"))->click();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("rower*") + kCaption);
        QCOMPARE(f.window->projects().marketplace()["sections"].size(), std::size_t{1});

        // Removing a section made the project unsaved, so starting a new one asks first.
        f.prompter.answerQuestion(QStringLiteral("Nie zapisuj"));
        trigger(f, "projectNew");
        QCOMPARE(state->text(), QStringLiteral("Opis tworzony z formularza"));
        // A new project has no description at all, which is null rather than an object with an
        // empty list of sections.
        QVERIFY(f.window->projects().marketplace().is_null());
    }

    // A stored description the program refuses to read (more sections than
    // any the site takes) is never handed to the editor, whose first change
    // would replace it: the seller is asked first, and it stays in the file.
    void aRefusedDescriptionStaysUntilTheSellerStartsAnew() {
        WindowFixture f("project-refused-description");
        const std::filesystem::path file = f.dir / "wielki.lotrix";
        std::string sections;
        // Builds 1001 equal sections, with a comma before each but the first. The message must
        // later contain that number.
        for (int i = 0; i < 1001; ++i) {
            sections += std::string(i == 0 ? "" : ",") +
                        R"({"items": [{"type": "TEXT", "content": "<p>x</p>"}]})";
        }
        const std::string stored = R"({"sections": [)" + sections + "]}";
        test::writeBytes(file,
                         R"({"format": 1, "mainHeader": "Wielki", "marketplace": )" + stored + "}");
        // Opening succeeds although the description is refused: the rest of the project loads, and
        // the refusal comes as a message.
        QVERIFY(f.window->projects().openFile(pathOf(file)));
        f.window->show();
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QVERIFY(f.prompter.messages[0].text.startsWith(
            QStringLiteral("Opisu dla Allegro zapisanego w projekcie nie wczytano: ")));
        QVERIFY(f.prompter.messages[0].text.contains(QStringLiteral("1001")));

        f.prompter.answerQuestion(QStringLiteral("Anuluj"));
        QVERIFY(f.openMarketplace() == nullptr);
        QCOMPARE(f.prompter.questions.size(), std::size_t{1});
        QCOMPARE(f.prompter.questions[0].buttons,
                 (QStringList{QStringLiteral("Utwórz opis od nowa"), QStringLiteral("Anuluj")}));
        // Drops the message from opening, so the count below covers the publish command alone.
        f.prompter.messages.clear();
        f.window->findChild<QAction*>(QStringLiteral("publishAction"))->trigger();
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QVERIFY(f.prompter.messages[0].text.contains(QStringLiteral("nic nie wysłano")));
        trigger(f, "projectSave");
        // Compared as parsed values, so the saved file may be spaced differently from the one
        // written above. The refused description must come through the save whole.
        QCOMPARE(ProjectJson::parse(test::readBytes(file))["marketplace"],
                 ProjectJson::parse(stored));

        f.prompter.answerQuestion(QStringLiteral("Utwórz opis od nowa"));
        CMarketplaceDlg* editor = f.openMarketplace();
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("marketplaceState"))->text(),
                 QStringLiteral("Opis tworzony z formularza"));
        // Started anew, it is not asked again.
        QVERIFY(f.openMarketplace() != nullptr);
        // The questions were never cleared: one was cancelled, one accepted, and the third opening
        // added none.
        QCOMPARE(f.prompter.questions.size(), std::size_t{2});
    }
};

// Supplies main() and runs the class. The moc file is included below because a Q_OBJECT class
// defined in a .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(ProjectCommandsTest)
#include "ProjectCommandsTest.moc"

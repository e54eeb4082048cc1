/*
 * Checks how the main window's form travels to files and back: the whole form through zapis.dk,
 * the seller's fields through a text file, and a project file saved while closing. A case builds
 * its own WindowFixture, sets controls, queues the prompter's answers, clicks, and then compares
 * the controls, the file and the questions or messages the prompter recorded. Answers have to be
 * queued before the click or close that asks for them, because that call runs to its end before
 * the test goes on. The cases also pin when the form counts as changed, since that decides whether
 * loading or closing asks first.
 */
#include "WindowTestSupport.h"
#include "editors/GalleryMarker.h"
#include "storage/DataFile.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectSnapshot.h"
#include "support/RecordingMessageSink.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <optional>

using namespace lotrix;
using lotrix::test::WindowFixture;

namespace mw = ids::mainWindow;

namespace {

// The lines of zapis.dk as the program reads them back.
std::vector<std::string> savedProjectLines(const WindowFixture& f) {
    const std::string text =
        datafile::readText(f.path("zapis.dk").string(), test::quietReading().messages);
    // splitLines returns views into text, so the lines are copied into strings before text goes
    // out of scope; returned views would dangle.
    const std::vector<std::string_view> lines = datafile::splitLines(text);
    return {lines.begin(), lines.end()};
}

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data fills the
// table for its namesake, which then runs once for each row, so the two names must stay in step.
class ProjectFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Saves one set of values, types others over them and loads, so a field that loading skipped
    // would still show the second value. The terms are not typed over; their last check shows only
    // that loading leaves the percent sign and the text intact.
    void saveAllThenLoadAllRestoresTheWindow() {
        WindowFixture f("save-load");
        f.setText(mw::kMainHeaderEdit, QStringLiteral("Rower górski"));
        f.setText(mw::kDescriptionEdit, QStringLiteral("opis"));
        f.setText(mw::kTermsEdit, QStringLiteral("100% zwrotu"));
        f.setText(mw::kSiteExitTime, QStringLiteral("2.5"));
        f.control<QComboBox>(mw::kPageEnterCombo)->setCurrentIndex(3);
        f.control<QComboBox>(mw::kBannerCombo)->setCurrentIndex(4);
        f.control<QCheckBox>(mw::kHighlightLinksCheck)->setChecked(true);
        // The click also puts the gallery marker at the end of the description, so the saved text
        // is "opis" followed by the marker.
        f.click(mw::kGalleryCheck);
        f.control<QRadioButton>(mw::kCentreLayoutRadio)->setChecked(true);
        f.click(mw::kSaveAllButton);

        const auto lines = savedProjectLines(f);
        QCOMPARE(lines.size(), std::size_t{58});
        QCOMPARE(lines[1], std::string("Rower górski"));
        QCOMPARE(lines[13], std::string("TRUE"));
        QCOMPARE(lines[17], std::string("3"));
        QCOMPARE(lines[29], std::string("3"));
        QCOMPARE(lines[57], std::string("opis") + kDescriptionGalleryMarker);

        f.setText(mw::kMainHeaderEdit, QStringLiteral("inny"));
        f.setText(mw::kDescriptionEdit, QStringLiteral("inny opis"));
        f.setText(mw::kSiteExitTime, QStringLiteral("9"));
        f.control<QComboBox>(mw::kPageEnterCombo)->setCurrentIndex(0);
        f.control<QComboBox>(mw::kBannerCombo)->setCurrentIndex(0);
        f.control<QCheckBox>(mw::kHighlightLinksCheck)->setChecked(false);
        f.control<QRadioButton>(mw::kLeftColumnLayoutRadio)->setChecked(true);
        // The form now differs from what was saved, so the load asks first; this is the answer
        // that lets it go on.
        f.prompter.answerQuestion(QStringLiteral("Wczytaj"));
        f.click(mw::kLoadAllButton);

        QCOMPARE(f.text(mw::kMainHeaderEdit), QStringLiteral("Rower górski"));
        QCOMPARE(f.text(mw::kDescriptionEdit),
                 QStringLiteral("opis") + QString::fromUtf8(kDescriptionGalleryMarker));
        QCOMPARE(f.text(mw::kTermsEdit), QStringLiteral("100% zwrotu"));
        QCOMPARE(f.text(mw::kSiteExitTime), QStringLiteral("2.5"));
        QCOMPARE(f.control<QComboBox>(mw::kPageEnterCombo)->currentIndex(), 3);
        QCOMPARE(f.control<QComboBox>(mw::kBannerCombo)->currentIndex(), 4);
        QVERIFY(f.control<QCheckBox>(mw::kHighlightLinksCheck)->isChecked());
        QVERIFY(f.control<QRadioButton>(mw::kCentreLayoutRadio)->isChecked());
        // The gallery is in the description already: it cannot be placed twice.
        QVERIFY(f.control<QCheckBox>(mw::kGalleryCheck)->isChecked());
        QVERIFY(!f.control<QCheckBox>(mw::kGalleryCheck)->isEnabled());
        QVERIFY(f.prompter.messages.empty());
    }

    // Line 14 and the marker in the description may disagree in a file;
    // the box follows the marker, so the page never gets the gallery twice
    // or not at all.
    void loadedGalleryFollowsTheMarkerInTheDescription_data() {
        // The first two columns go into the file as they stand; placed is the expected state of
        // the gallery box. The first two rows set the flag against the marker, the third has them
        // agree.
        QTest::addColumn<QString>("line14");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("placed");
        QTest::newRow("TRUE without the marker") << "TRUE"
                                                 << "opis" << false;
        QTest::newRow("FALSE with the marker") << "FALSE"
                                               << "a <GALERIA> b" << true;
        QTest::newRow("TRUE with the marker") << "TRUE"
                                              << "<GALERIA>" << true;
    }

    void loadedGalleryFollowsTheMarkerInTheDescription() {
        QFETCH(QString, line14);
        QFETCH(QString, description);
        QFETCH(bool, placed);
        WindowFixture f("load-gallery");
        // The lines of an untouched form make a complete file, so only the flag and the
        // description need replacing.
        auto lines = ProjectSnapshot::lines(f.window->form());
        lines[13] = line14.toStdString();
        lines[57] = description.toStdString();
        lotrix::test::RecordingMessageSink sink;
        QVERIFY(datafile::writeLines(f.path("zapis.dk").string(), lines, sink));
        // No answer is queued: the form has not been changed, so the load has nothing to ask
        // about.
        f.click(mw::kLoadAllButton);
        QCOMPARE(f.text(mw::kDescriptionEdit), description);
        QCOMPARE(f.control<QCheckBox>(mw::kGalleryCheck)->isChecked(), placed);
        // The box can be ticked only while the marker is absent: with "opis" it is clear and
        // enabled, with the marker it is ticked and disabled.
        QCOMPARE(f.control<QCheckBox>(mw::kGalleryCheck)->isEnabled(), !placed);
        const std::optional<std::string> page = f.window->createPage();
        QVERIFY(page);
        QCOMPARE(f.window->form().m_insertGallery, placed ? 1 : 0);
        QCOMPARE(QString::fromStdString(*page).count(u"<GALERIA>"), 1);
    }

    void loadAllWithoutASavedProjectChangesNothing_data() {
        // An empty zapis.dk has to be treated like no file at all: the same message and the same
        // untouched form.
        QTest::addColumn<bool>("emptyFile");
        QTest::newRow("no zapis.dk") << false;
        QTest::newRow("empty zapis.dk") << true;
    }

    void loadAllWithoutASavedProjectChangesNothing() {
        QFETCH(bool, emptyFile);
        WindowFixture f("load-missing");
        if (emptyFile) {
            lotrix::test::writeBytes(f.path("zapis.dk"), "");
        }
        f.setText(mw::kDescriptionEdit, QStringLiteral("opis"));
        f.setText(mw::kPhoneEdit, QStringLiteral("555"));
        f.click(mw::kLoadAllButton);
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(f.prompter.messages[0].caption, QStringLiteral("Informacja"));
        QCOMPARE(f.prompter.messages[0].text, QStringLiteral("Brak zapisanego projektu."));
        // The form has unsaved changes here, yet no question comes: with nothing to load, nothing
        // typed can be lost.
        QVERIFY(f.prompter.questions.empty());
        QCOMPARE(f.text(mw::kDescriptionEdit), QStringLiteral("opis"));
        QCOMPARE(f.text(mw::kPhoneEdit), QStringLiteral("555"));
        // Loading must neither create the file nor remove the empty one.
        QCOMPARE(std::filesystem::exists(f.path("zapis.dk")), emptyFile);
    }

    // Loads four times: with an unchanged form, refused, accepted, and once more after the
    // accepted load. The prompter keeps earlier questions, so their number goes 0, 1, 2, 2.
    void loadAllAsksBeforeReplacingChanges() {
        WindowFixture f("load-asks");
        f.setText(mw::kPhoneEdit, QStringLiteral("111"));
        f.click(mw::kSaveAllButton);
        // Unchanged since the save: no question.
        f.click(mw::kLoadAllButton);
        QVERIFY(f.prompter.questions.empty());

        f.setText(mw::kPhoneEdit, QStringLiteral("222"));
        f.prompter.answerQuestion(QStringLiteral("Anuluj"));
        f.click(mw::kLoadAllButton);
        QCOMPARE(f.prompter.questions.size(), std::size_t{1});
        QCOMPARE(f.prompter.questions[0].caption, QStringLiteral("Lotrix"));
        QCOMPARE(f.prompter.questions[0].text,
                 QStringLiteral("Wczytać zapisany projekt? Zmiany w formularzu zostaną utracone."));
        QCOMPARE(f.prompter.questions[0].buttons,
                 (QStringList{QStringLiteral("Wczytaj"), QStringLiteral("Anuluj")}));
        // Refusing keeps the typed 222 instead of the saved 111.
        QCOMPARE(f.text(mw::kPhoneEdit), QStringLiteral("222"));

        f.prompter.answerQuestion(QStringLiteral("Wczytaj"));
        f.click(mw::kLoadAllButton);
        QCOMPARE(f.text(mw::kPhoneEdit), QStringLiteral("111"));
        // What was loaded counts as saved.
        f.click(mw::kLoadAllButton);
        QCOMPARE(f.prompter.questions.size(), std::size_t{2});
        QVERIFY(f.prompter.messages.empty());
    }

    // A duration of "12345" stops a page from being created, but it must not stop a load, which is
    // about to replace the field anyway. The saved 1.0 comes back and createPage works again.
    void longDurationInTheFormDoesNotBlockLoading() {
        WindowFixture f("load-over-long-duration");
        f.click(mw::kSaveAllButton);
        f.setText(mw::kPageEnterTime, QStringLiteral("12345"));
        f.prompter.answerQuestion(QStringLiteral("Wczytaj"));
        f.click(mw::kLoadAllButton);
        QCOMPARE(f.text(mw::kPageEnterTime), QStringLiteral("1.0"));
        QVERIFY(f.prompter.messages.empty());
        QVERIFY(f.window->createPage());
    }

    // Loading accepts the overlong duration and shows it, so the user can see and correct it; the
    // refusal comes with the next action that uses the fields.
    void loadedLongDurationStopsTheNextAction() {
        WindowFixture f("load-long-duration");
        f.click(mw::kSaveAllButton);
        auto lines = savedProjectLines(f);
        // Position 33 holds the duration of the page enter effect, as the check after the load
        // confirms. The other lines stay as the program saved them.
        lines[33] = "12345";
        lotrix::test::RecordingMessageSink sink;
        QVERIFY(datafile::writeLines(f.path("zapis.dk").string(), lines, sink));
        f.click(mw::kLoadAllButton);
        QCOMPARE(f.text(mw::kPageEnterTime), QStringLiteral("12345"));

        // A known text on the clipboard shows that nothing was copied: a page created in spite of
        // the message would have replaced "kept".
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        f.click(mw::kCreatePage);
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(f.prompter.messages[0].text, QString::fromUtf8(kDurationTooLong));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));

        // A save stops as well rather than storing stale fields.
        const std::string saved = f.file("zapis.dk");
        // The header is changed so that a save which went through would give a different file;
        // without it, equal contents would prove nothing.
        f.setText(mw::kMainHeaderEdit, QStringLiteral("zmieniony"));
        f.click(mw::kSaveAllButton);
        QCOMPARE(f.file("zapis.dk"), saved);
    }

    void closingAsksWhenTheFormChanged_data() {
        // closes is the expected result of close(), saves whether the project file appears. The
        // empty answer means that none is queued, which must work like "Anuluj" so that an
        // unanswered question loses no data.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saves");
        QTest::newRow("cancel") << "Anuluj" << false << false;
        QTest::newRow("no answer") << QString() << false << false;
        QTest::newRow("end without saving") << "Zakończ bez zapisywania" << true << false;
        QTest::newRow("save and end") << "Zapisz i zakończ" << true << true;
    }

    void closingAsksWhenTheFormChanged() {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saves);
        WindowFixture f("closing-changed");
        // The window has to be on screen before keys are sent to it, and isVisible can tell a
        // closed window from an open one only if it was shown.
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto* phone = f.control<QLineEdit>(mw::kPhoneEdit);
        QTest::keyClicks(phone, QStringLiteral("601"));
        if (!answer.isEmpty()) {
            f.prompter.answerQuestion(answer);
        }
        // Without an open project the save asks for its file.
        const std::filesystem::path project = f.path("oferta.lotrix");
        // Queued in each row, though only the row that saves should use it; in the others the file
        // must not appear.
        f.prompter.answerFile(QString::fromStdString(project.string()));
        // QWidget::close returns false when the window turns the close event down, so the result
        // shows the decision directly.
        QCOMPARE(f.window->close(), closes);

        QCOMPARE(f.prompter.questions.size(), std::size_t{1});
        QCOMPARE(f.prompter.questions[0].caption, QStringLiteral("Lotrix"));
        QCOMPARE(f.prompter.questions[0].text,
                 QStringLiteral("Formularz zawiera niezapisane zmiany."));
        QCOMPARE(
            f.prompter.questions[0].buttons,
            (QStringList{QStringLiteral("Zapisz i zakończ"),
                         QStringLiteral("Zakończ bez zapisywania"), QStringLiteral("Anuluj")}));
        QCOMPARE(f.window->isVisible(), !closes);
        QCOMPARE(f.text(mw::kPhoneEdit), QStringLiteral("601"));
        QCOMPARE(std::filesystem::exists(project), saves);
        // The project file is JSON, so the typed number is looked up by its key, not by a line
        // position as in zapis.dk.
        if (saves) {
            QCOMPARE(ProjectJson::parse(lotrix::test::readBytes(project))["phone"], "601");
        }
    }

    void closingAfterSaveLoadOrUndoneTypingDoesNotAsk_data() {
        // The step is the id of the button to click after typing, or 0 for deleting the typed text
        // and creating a page.
        QTest::addColumn<int>("step");
        QTest::newRow("typed and deleted, page created") << 0;
        QTest::newRow("saved") << mw::kSaveAllButton;
        QTest::newRow("loaded") << mw::kLoadAllButton;
    }

    void closingAfterSaveLoadOrUndoneTypingDoesNotAsk() {
        QFETCH(int, step);
        WindowFixture f("closing-unchanged");
        // Loading needs a file. It is saved before the typing, so it does not contain the 7 and
        // the load really changes the field.
        if (step == mw::kLoadAllButton) {
            f.click(mw::kSaveAllButton);
        }
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto* phone = f.control<QLineEdit>(mw::kPhoneEdit);
        QTest::keyClicks(phone, QStringLiteral("7"));
        // Typing 7 and deleting it brings back the old text, which must count as unchanged.
        // Creating a page must not count as a change either.
        if (step == 0) {
            QTest::keyClick(phone, Qt::Key_Backspace);
            QVERIFY(f.window->createPage());
        } else {
            // Meant for the load, which finds the 7 unsaved; the save has no use for it.
            f.prompter.answerQuestion(QStringLiteral("Wczytaj"));
            f.click(step);
        }
        // The load may have asked a question of its own, so the number is taken here and only a
        // question from close() can raise it.
        const std::size_t asked = f.prompter.questions.size();
        QVERIFY(f.window->close());
        QCOMPARE(f.prompter.questions.size(), asked);
        QVERIFY(!f.window->isVisible());
    }

    void failedSaveOnClosingKeepsTheWindowOpen() {
        WindowFixture f("closing-save-fails");
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // The pushed duration does two jobs: it is the change that makes closing ask, and it is
        // too long, so the save chosen in the answer fails. Closing must then stop, or the unsaved
        // form would be gone.
        f.window->form().m_pageExitTime = "1234";
        f.window->push();
        f.prompter.answerQuestion(QStringLiteral("Zapisz i zakończ"));
        QVERIFY(!f.window->close());
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(f.prompter.messages[0].text, QString::fromUtf8(kDurationTooLong));
        QVERIFY(!std::filesystem::exists(f.path("zapis.dk")));
    }

    void sellerDataSaveAndImport() {
        WindowFixture f("seller-data");
        const auto file = f.path("sprzedawca.txt");
        f.setText(mw::kPhoneEdit, QStringLiteral("123"));
        f.setText(mw::kBankAccountEdit, QStringLiteral("61 1090 1014"));
        f.setText(mw::kTermsEdit, QStringLiteral("Wysyłka w 24h"));
        f.prompter.answerFile(QString::fromStdString(file.string()));
        f.click(mw::kSaveSellerDataButton);

        QCOMPARE(f.prompter.fileRequests.size(), std::size_t{1});
        const FileDialogRequest& request = f.prompter.fileRequests[0];
        QCOMPARE(request.filters, QStringList{QStringLiteral("Plik tekstowy (*.txt)")});
        QCOMPARE(request.fileName, QStringLiteral("*.txt"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("txt"));
        // Nine lines, each ended by CR LF: the ask-seller flag, the phone, an empty field, the
        // account, the terms and four shipping costs, the last one empty. The letter ł is the
        // single byte B3, not the UTF-8 pair C5 82. The literal is split after "Wp\xB3" because
        // the next letter, a, is a hex digit and would be read as part of the escape.
        QCOMPARE(f.file("sprzedawca.txt"), std::string("TRUE\r\n123\r\n\r\n61 1090 1014\r\n"
                                                       "Wysy\xB3ka w 24h\r\n"
                                                       "Za pobraniem - 13z\xB3\r\n"
                                                       "Wp\xB3"
                                                       "ata na konto - 8z\xB3\r\n"
                                                       "Priorytet - 1z\xB3\r\n\r\n"));

        // Three seller fields get other values to show that the import restores them. The main
        // header is not seller data, so its new text has to survive the import.
        f.setText(mw::kPhoneEdit, QStringLiteral("999"));
        f.setText(mw::kShipping1Edit, QStringLiteral("inna"));
        f.setText(mw::kMainHeaderEdit, QStringLiteral("Nagłówek zostaje"));
        f.control<QCheckBox>(mw::kAskSellerCheck)->setChecked(false);
        // An empty file name stands for a cancelled dialog; the phone must stay 999.
        f.prompter.answerFile(QString());
        f.click(mw::kImportSellerDataButton);
        QCOMPARE(f.text(mw::kPhoneEdit), QStringLiteral("999"));

        f.prompter.answerFile(QString::fromStdString(file.string()));
        f.click(mw::kImportSellerDataButton);
        QCOMPARE(f.text(mw::kPhoneEdit), QStringLiteral("123"));
        QCOMPARE(f.text(mw::kShipping1Edit), QStringLiteral("Za pobraniem - 13zł"));
        QCOMPARE(f.text(mw::kTermsEdit), QStringLiteral("Wysyłka w 24h"));
        QVERIFY(f.control<QCheckBox>(mw::kAskSellerCheck)->isChecked());
        QCOMPARE(f.text(mw::kMainHeaderEdit), QStringLiteral("Nagłówek zostaje"));
    }

    void cancelledSellerDataSaveWritesNothing() {
        WindowFixture f("seller-cancel");
        // The dialog is still requested once, but without a chosen name no file may be written.
        f.prompter.answerFile(QString());
        f.click(mw::kSaveSellerDataButton);
        QCOMPARE(f.prompter.fileRequests.size(), std::size_t{1});
        QVERIFY(!std::filesystem::exists(f.path("sprzedawca.txt")));
    }
};

// QTEST_MAIN supplies main with the application object the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ProjectFilesTest)
#include "ProjectFilesTest.moc"

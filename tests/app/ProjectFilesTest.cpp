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

namespace {

// The lines of zapis.dk as the program reads them back.
std::vector<std::string> savedProjectLines(const WindowFixture& f) {
    const std::string text =
        datafile::readText(f.path("zapis.dk").string(), test::quietReading().messages);
    const std::vector<std::string_view> lines = datafile::splitLines(text);
    return {lines.begin(), lines.end()};
}

} // namespace

class ProjectFilesTest : public QObject {
    Q_OBJECT

private slots:
    void saveAllThenLoadAllRestoresTheWindow() {
        WindowFixture f("save-load");
        f.setText(1003, QStringLiteral("Rower górski"));
        f.setText(1028, QStringLiteral("opis"));
        f.setText(1029, QStringLiteral("100% zwrotu"));
        f.setText(1012, QStringLiteral("2.5"));
        f.control<QComboBox>(1005)->setCurrentIndex(3);
        f.control<QComboBox>(1019)->setCurrentIndex(4);
        f.control<QCheckBox>(1022)->setChecked(true);
        f.click(1021);
        f.control<QRadioButton>(1227)->setChecked(true);
        f.click(1250);

        const auto lines = savedProjectLines(f);
        QCOMPARE(lines.size(), std::size_t{58});
        QCOMPARE(lines[1], std::string("Rower górski"));
        QCOMPARE(lines[13], std::string("TRUE"));
        QCOMPARE(lines[17], std::string("3"));
        QCOMPARE(lines[29], std::string("3"));
        QCOMPARE(lines[57], std::string("opis") + kDescriptionGalleryMarker);

        f.setText(1003, QStringLiteral("inny"));
        f.setText(1028, QStringLiteral("inny opis"));
        f.setText(1012, QStringLiteral("9"));
        f.control<QComboBox>(1005)->setCurrentIndex(0);
        f.control<QComboBox>(1019)->setCurrentIndex(0);
        f.control<QCheckBox>(1022)->setChecked(false);
        f.control<QRadioButton>(1228)->setChecked(true);
        f.prompter.answerQuestion(QStringLiteral("Wczytaj"));
        f.click(1251);

        QCOMPARE(f.text(1003), QStringLiteral("Rower górski"));
        QCOMPARE(f.text(1028),
                 QStringLiteral("opis") + QString::fromUtf8(kDescriptionGalleryMarker));
        QCOMPARE(f.text(1029), QStringLiteral("100% zwrotu"));
        QCOMPARE(f.text(1012), QStringLiteral("2.5"));
        QCOMPARE(f.control<QComboBox>(1005)->currentIndex(), 3);
        QCOMPARE(f.control<QComboBox>(1019)->currentIndex(), 4);
        QVERIFY(f.control<QCheckBox>(1022)->isChecked());
        QVERIFY(f.control<QRadioButton>(1227)->isChecked());
        // The gallery is in the description already: it cannot be placed twice.
        QVERIFY(f.control<QCheckBox>(1021)->isChecked());
        QVERIFY(!f.control<QCheckBox>(1021)->isEnabled());
        QVERIFY(f.prompter.messages.empty());
    }

    // Line 14 and the marker in the description may disagree in a file;
    // the box follows the marker, so the page never gets the gallery twice
    // or not at all.
    void loadedGalleryFollowsTheMarkerInTheDescription_data() {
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
        auto lines = ProjectSnapshot::lines(f.window->form());
        lines[13] = line14.toStdString();
        lines[57] = description.toStdString();
        lotrix::test::RecordingMessageSink sink;
        QVERIFY(datafile::writeLines(f.path("zapis.dk").string(), lines, sink));
        f.click(1251);
        QCOMPARE(f.text(1028), description);
        QCOMPARE(f.control<QCheckBox>(1021)->isChecked(), placed);
        QCOMPARE(f.control<QCheckBox>(1021)->isEnabled(), !placed);
        const std::optional<std::string> page = f.window->createPage();
        QVERIFY(page);
        QCOMPARE(f.window->form().m_insertGallery, placed ? 1 : 0);
        QCOMPARE(QString::fromStdString(*page).count(u"<GALERIA>"), 1);
    }

    void loadAllWithoutASavedProjectChangesNothing_data() {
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
        f.setText(1028, QStringLiteral("opis"));
        f.setText(1048, QStringLiteral("555"));
        f.click(1251);
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(f.prompter.messages[0].caption, QStringLiteral("Informacja"));
        QCOMPARE(f.prompter.messages[0].text, QStringLiteral("Brak zapisanego projektu."));
        QVERIFY(f.prompter.questions.empty());
        QCOMPARE(f.text(1028), QStringLiteral("opis"));
        QCOMPARE(f.text(1048), QStringLiteral("555"));
        QCOMPARE(std::filesystem::exists(f.path("zapis.dk")), emptyFile);
    }

    void loadAllAsksBeforeReplacingChanges() {
        WindowFixture f("load-asks");
        f.setText(1048, QStringLiteral("111"));
        f.click(1250);
        // Unchanged since the save: no question.
        f.click(1251);
        QVERIFY(f.prompter.questions.empty());

        f.setText(1048, QStringLiteral("222"));
        f.prompter.answerQuestion(QStringLiteral("Anuluj"));
        f.click(1251);
        QCOMPARE(f.prompter.questions.size(), std::size_t{1});
        QCOMPARE(f.prompter.questions[0].caption, QStringLiteral("Lotrix"));
        QCOMPARE(f.prompter.questions[0].text,
                 QStringLiteral("Wczytać zapisany projekt? Zmiany w formularzu zostaną utracone."));
        QCOMPARE(f.prompter.questions[0].buttons,
                 (QStringList{QStringLiteral("Wczytaj"), QStringLiteral("Anuluj")}));
        QCOMPARE(f.text(1048), QStringLiteral("222"));

        f.prompter.answerQuestion(QStringLiteral("Wczytaj"));
        f.click(1251);
        QCOMPARE(f.text(1048), QStringLiteral("111"));
        // What was loaded counts as saved.
        f.click(1251);
        QCOMPARE(f.prompter.questions.size(), std::size_t{2});
        QVERIFY(f.prompter.messages.empty());
    }

    void longDurationInTheFormDoesNotBlockLoading() {
        WindowFixture f("load-over-long-duration");
        f.click(1250);
        f.setText(1006, QStringLiteral("12345"));
        f.prompter.answerQuestion(QStringLiteral("Wczytaj"));
        f.click(1251);
        QCOMPARE(f.text(1006), QStringLiteral("1.0"));
        QVERIFY(f.prompter.messages.empty());
        QVERIFY(f.window->createPage());
    }

    void loadedLongDurationStopsTheNextAction() {
        WindowFixture f("load-long-duration");
        f.click(1250);
        auto lines = savedProjectLines(f);
        lines[33] = "12345";
        lotrix::test::RecordingMessageSink sink;
        QVERIFY(datafile::writeLines(f.path("zapis.dk").string(), lines, sink));
        f.click(1251);
        QCOMPARE(f.text(1006), QStringLiteral("12345"));

        QApplication::clipboard()->setText(QStringLiteral("kept"));
        f.click(1);
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(f.prompter.messages[0].text, QString::fromUtf8(kDurationTooLong));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));

        // A save stops as well rather than storing stale fields.
        const std::string saved = f.file("zapis.dk");
        f.setText(1003, QStringLiteral("zmieniony"));
        f.click(1250);
        QCOMPARE(f.file("zapis.dk"), saved);
    }

    void closingAsksWhenTheFormChanged_data() {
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
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto* phone = f.control<QLineEdit>(1048);
        QTest::keyClicks(phone, QStringLiteral("601"));
        if (!answer.isEmpty()) {
            f.prompter.answerQuestion(answer);
        }
        // Without an open project the save asks for its file.
        const std::filesystem::path project = f.path("oferta.lotrix");
        f.prompter.answerFile(QString::fromStdString(project.string()));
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
        QCOMPARE(f.text(1048), QStringLiteral("601"));
        QCOMPARE(std::filesystem::exists(project), saves);
        if (saves) {
            QCOMPARE(ProjectJson::parse(lotrix::test::readBytes(project))["phone"], "601");
        }
    }

    void closingAfterSaveLoadOrUndoneTypingDoesNotAsk_data() {
        QTest::addColumn<int>("step");
        QTest::newRow("typed and deleted, page created") << 0;
        QTest::newRow("saved") << 1250;
        QTest::newRow("loaded") << 1251;
    }

    void closingAfterSaveLoadOrUndoneTypingDoesNotAsk() {
        QFETCH(int, step);
        WindowFixture f("closing-unchanged");
        if (step == 1251) {
            f.click(1250);
        }
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto* phone = f.control<QLineEdit>(1048);
        QTest::keyClicks(phone, QStringLiteral("7"));
        if (step == 0) {
            QTest::keyClick(phone, Qt::Key_Backspace);
            QVERIFY(f.window->createPage());
        } else {
            f.prompter.answerQuestion(QStringLiteral("Wczytaj"));
            f.click(step);
        }
        const std::size_t asked = f.prompter.questions.size();
        QVERIFY(f.window->close());
        QCOMPARE(f.prompter.questions.size(), asked);
        QVERIFY(!f.window->isVisible());
    }

    void failedSaveOnClosingKeepsTheWindowOpen() {
        WindowFixture f("closing-save-fails");
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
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
        f.setText(1048, QStringLiteral("123"));
        f.setText(1025, QStringLiteral("61 1090 1014"));
        f.setText(1029, QStringLiteral("Wysyłka w 24h"));
        f.prompter.answerFile(QString::fromStdString(file.string()));
        f.click(1030);

        QCOMPARE(f.prompter.fileRequests.size(), std::size_t{1});
        const FileDialogRequest& request = f.prompter.fileRequests[0];
        QCOMPARE(request.filters, QStringList{QStringLiteral("Plik tekstowy (*.txt)")});
        QCOMPARE(request.fileName, QStringLiteral("*.txt"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("txt"));
        QCOMPARE(f.file("sprzedawca.txt"), std::string("TRUE\r\n123\r\n\r\n61 1090 1014\r\n"
                                                       "Wysy\xB3ka w 24h\r\n"
                                                       "Za pobraniem - 13z\xB3\r\n"
                                                       "Wp\xB3"
                                                       "ata na konto - 8z\xB3\r\n"
                                                       "Priorytet - 1z\xB3\r\n\r\n"));

        f.setText(1048, QStringLiteral("999"));
        f.setText(1023, QStringLiteral("inna"));
        f.setText(1003, QStringLiteral("Nagłówek zostaje"));
        f.control<QCheckBox>(1053)->setChecked(false);
        f.prompter.answerFile(QString());
        f.click(1031);
        QCOMPARE(f.text(1048), QStringLiteral("999"));

        f.prompter.answerFile(QString::fromStdString(file.string()));
        f.click(1031);
        QCOMPARE(f.text(1048), QStringLiteral("123"));
        QCOMPARE(f.text(1023), QStringLiteral("Za pobraniem - 13zł"));
        QCOMPARE(f.text(1029), QStringLiteral("Wysyłka w 24h"));
        QVERIFY(f.control<QCheckBox>(1053)->isChecked());
        QCOMPARE(f.text(1003), QStringLiteral("Nagłówek zostaje"));
    }

    void cancelledSellerDataSaveWritesNothing() {
        WindowFixture f("seller-cancel");
        f.prompter.answerFile(QString());
        f.click(1030);
        QCOMPARE(f.prompter.fileRequests.size(), std::size_t{1});
        QVERIFY(!std::filesystem::exists(f.path("sprzedawca.txt")));
    }
};

QTEST_MAIN(ProjectFilesTest)
#include "ProjectFilesTest.moc"

#include "WindowTestSupport.h"
#include "storage/DataFile.h"
#include "support/RecordingMessageSink.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

using namespace lotrix;
using lotrix::test::WindowFixture;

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
        f.control<QCheckBox>(1021)->setChecked(true);
        f.control<QRadioButton>(1227)->setChecked(true);
        f.click(1250);

        const auto lines = datafile::splitLines(datafile::readText(f.path("zapis.dk").string()));
        QCOMPARE(lines.size(), std::size_t{58});
        QCOMPARE(lines[1], std::string("Rower górski"));
        QCOMPARE(lines[17], std::string("3"));
        QCOMPARE(lines[29], std::string("3"));
        QCOMPARE(lines[57], std::string("opis"));

        f.setText(1003, QStringLiteral("inny"));
        f.setText(1028, QStringLiteral("inny opis"));
        f.setText(1012, QStringLiteral("9"));
        f.control<QComboBox>(1005)->setCurrentIndex(0);
        f.control<QComboBox>(1019)->setCurrentIndex(0);
        f.control<QCheckBox>(1022)->setChecked(false);
        f.control<QRadioButton>(1228)->setChecked(true);
        f.click(1251);

        QCOMPARE(f.text(1003), QStringLiteral("Rower górski"));
        QCOMPARE(f.text(1028), QStringLiteral("opis"));
        QCOMPARE(f.text(1029), QStringLiteral("100% zwrotu"));
        QCOMPARE(f.text(1012), QStringLiteral("2.5"));
        QCOMPARE(f.control<QComboBox>(1005)->currentIndex(), 3);
        QCOMPARE(f.control<QComboBox>(1019)->currentIndex(), 4);
        QVERIFY(f.control<QCheckBox>(1022)->isChecked());
        QVERIFY(f.control<QRadioButton>(1227)->isChecked());
        // The gallery is in the description already: it cannot be placed twice.
        QVERIFY(!f.control<QCheckBox>(1021)->isEnabled());
        QVERIFY(f.prompter.messages.empty());

        // A snapshot without the gallery unticks the box but cannot free it again.
        auto withoutGallery = lines;
        withoutGallery[13] = "FALSE";
        lotrix::test::RecordingMessageSink sink;
        QVERIFY(datafile::writeLines(f.path("zapis.dk").string(), withoutGallery, sink));
        f.click(1251);
        QVERIFY(!f.control<QCheckBox>(1021)->isChecked());
        QVERIFY(!f.control<QCheckBox>(1021)->isEnabled());
    }

    void loadAllOfAMissingSnapshotEmptiesOnlyTheDescription() {
        WindowFixture f("load-missing");
        f.setText(1028, QStringLiteral("opis"));
        f.setText(1048, QStringLiteral("555"));
        f.click(1251);
        QCOMPARE(f.text(1028), QString());
        QCOMPARE(f.text(1048), QStringLiteral("555"));
        QVERIFY(std::filesystem::exists(f.path("zapis.dk")));
        QVERIFY(f.control<QCheckBox>(1021)->isEnabled());
    }

    void loadedLongDurationStopsTheNextAction() {
        WindowFixture f("load-long-duration");
        f.click(1250);
        auto lines = datafile::splitLines(datafile::readText(f.path("zapis.dk").string()));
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

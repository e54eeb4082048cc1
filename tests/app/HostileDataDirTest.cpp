#include "WindowTestSupport.h"
#include "app/FormBinding.h"
#include "storage/TemporaryFiles.h"
#include "support/HangGuard.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace lotrix;
using lotrix::test::HangGuard;
using lotrix::test::whenModal;
using lotrix::test::WindowFixture;

namespace mw = ids::mainWindow;

namespace fs = std::filesystem;

namespace {

QString dataFile(const fs::path& dir, const char* name) {
    return QString::fromStdString(test::appDirOf(dir) + name);
}

// Saves the addresses dialog's values to dane.dk, as a seller does.
void saveAddresses(WindowFixture& f) {
    whenModal([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QString::number(ids::addresses::kObjectsEdit))
            ->setText(QStringLiteral("http://o"));
        dialog.findChild<QPushButton*>(QString::number(ids::kOk))->click();
    });
    f.triggerMenu(ids::menu::kAddresses);
}

} // namespace

class HostileDataDirTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { test::cancelPendingSteps(); }

    // Pipes and endless devices in place of data files: the window starts
    // at once, says so once a file and writes nothing to them; a killed
    // save's leftover goes.
    void startsBesideSpecialFilesAndWritesNothing() {
        const HangGuard guard;
        const fs::path dir = test::freshDataDir("window-special");
        QCOMPARE(::mkfifo((dir / "dane.dk").c_str(), 0600), 0);
        fs::create_symlink("/dev/zero", dir / "panel.dk");
        fs::create_symlink("/dev/urandom", dir / "blokada.dk");
        const std::string leftover = tempfile::nameFor("zapis.dk", 2147483646, 0);
        test::writeBytes(dir / leftover, "half a save");

        QElapsedTimer started;
        started.start();
        WindowFixture f(WindowFixture::InDir{dir});
        QVERIFY(started.elapsed() < 5000);
        QCOMPARE(f.prompter.messages.size(), std::size_t{3});
        const char* const order[] = {"blokada.dk", "panel.dk", "dane.dk"};
        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE(f.prompter.messages[i].caption, QStringLiteral("Błąd"));
            QCOMPARE(f.prompter.messages[i].text,
                     QStringLiteral("To nie jest zwykły plik: ") + dataFile(dir, order[i]));
        }
        QVERIFY(!fs::exists(dir / leftover));

        saveAddresses(f);
        QCOMPARE(f.prompter.messages.size(), std::size_t{4});
        QCOMPARE(f.prompter.messages[3].text,
                 QStringLiteral("To nie jest zwykły plik: ") + dataFile(dir, "dane.dk"));
        QVERIFY(fs::is_fifo(dir / "dane.dk"));
        QVERIFY(fs::is_symlink(dir / "panel.dk"));
        QVERIFY(fs::is_symlink(dir / "blokada.dk"));
        // Only the layout file, which was missing, has been created.
        QCOMPARE(test::entryCount(dir), 4);
        QVERIFY(fs::is_regular_file(dir / "uklad.dk"));
    }

    // A settings file that cannot be read is reported and never replaced
    // by defaults (a mode 000 file, or for root a file whose reading fails).
    void unreadableSettingsAreKept() {
        const HangGuard guard;
        const fs::path dir = test::freshDataDir("window-unreadable");
        const bool root = ::geteuid() == 0;
        if (root) {
            fs::create_symlink("/proc/self/mem", dir / "dane.dk");
        } else {
            test::writeBytes(dir / "dane.dk", "http://sklep\r\n\r\n\r\n\r\n4242\r\n");
            ::chmod((dir / "dane.dk").c_str(), 0);
        }
        WindowFixture f(WindowFixture::InDir{dir});
        const QString reason =
            root ? QString::fromLocal8Bit(std::strerror(EIO)) : QStringLiteral("Brak uprawnień");
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(f.prompter.messages[0].text, QStringLiteral("Nie można odczytać pliku: ") +
                                                  dataFile(dir, "dane.dk") + " (" + reason + ")");

        saveAddresses(f);
        QCOMPARE(f.prompter.messages.size(), std::size_t{2});
        QCOMPARE(f.prompter.messages[1].text,
                 QStringLiteral("Nie można zapisać pliku: ") + dataFile(dir, "dane.dk") +
                     " (Plik nie został wczytany, więc zapis go nie zastąpi)");
        if (root) {
            QCOMPARE(fs::read_symlink(dir / "dane.dk"), fs::path("/proc/self/mem"));
        } else {
            QCOMPARE(fs::status(dir / "dane.dk").permissions() & fs::perms::all, fs::perms::none);
            ::chmod((dir / "dane.dk").c_str(), 0600);
            QCOMPARE(f.file("dane.dk"), std::string("http://sklep\r\n\r\n\r\n\r\n4242\r\n"));
        }
    }

    // Every field with characters the code page cannot hold and line
    // breaks comes back after "Zapisz wszystko", a restart and "Wczytaj
    // wszystko".
    void foreignCharactersSurviveARestart() {
        const fs::path dir = test::freshDataDir("window-round-trip");
        std::vector<std::pair<int, QString>> typed;
        {
            WindowFixture f(WindowFixture::InDir{dir});
            int n = 0;
            for (const FormBinding::Entry& entry : FormBinding::entries()) {
                QString value;
                switch (entry.kind) {
                case FormBinding::Kind::Duration:
                    value = QStringLiteral("½☎");
                    break;
                case FormBinding::Kind::Text:
                case FormBinding::Kind::MultiLine:
                    value = QStringLiteral("Łódź ñ ☎ 😀 %1\nlinia 2 &#241;\n\nkoniec").arg(n);
                    break;
                // Colours are picked, not typed; flags hold no text.
                case FormBinding::Kind::ColourText:
                case FormBinding::Kind::Check:
                case FormBinding::Kind::LayoutGroup:
                    continue;
                }
                f.setText(entry.control, value);
                typed.emplace_back(entry.control, f.text(entry.control));
                ++n;
            }
            f.click(mw::kSaveAllButton);
            QVERIFY(f.prompter.messages.empty());
        }
        WindowFixture f(WindowFixture::InDir{dir});
        f.click(mw::kLoadAllButton);
        QVERIFY(f.prompter.messages.empty());
        QVERIFY(typed.size() > 10);
        for (const auto& [control, value] : typed) {
            // A typed reference to such a character comes back as the
            // character, which the page shows the same.
            QString expected = value;
            expected.replace(QStringLiteral("&#241;"), QStringLiteral("ñ"));
            QCOMPARE(f.text(control), expected);
        }
    }
};

QTEST_MAIN(HostileDataDirTest)
#include "HostileDataDirTest.moc"

/*
 * Checks what the main window tells the user after a command: the text in the status line, the
 * number of message boxes, the folder a file dialog starts in and the offer to set a missing
 * seller number. Commands run through the window's real buttons, while file choices and message
 * boxes go through the fixture's prompter, which takes prepared answers and records each request.
 * Tests about what is remembered between starts open several windows over one data directory, one
 * after another.
 */
#include "WindowTestSupport.h"
#include "app/QtTranslation.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

using namespace lotrix;
using lotrix::test::WindowFixture;

namespace mw = ids::mainWindow;

namespace {

QString pathIn(WindowFixture& f, const std::string& name) {
    return QString::fromStdString(f.path(name).string());
}

const QString kSellerIdNotice = QStringLiteral(
    "Numer sprzedającego nie jest ustawiony, więc linki „O sprzedającym” prowadzą donikąd. "
    "Ustaw go w menu Opcje → Numer sprzedającego.");

} // namespace

class WindowFeedbackTest : public QObject {
    Q_OBJECT

private slots:
    void qtSpeaksPolish() {
        // Installed before the button box is built, since the standard buttons take their text
        // when they are created.
        QVERIFY(installQtTranslation(*QCoreApplication::instance()));
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anuluj"));
    }

    void statusLineSaysWhatEachCommandDid() {
        WindowFixture f("status");
        auto* line = f.window->findChild<QStatusBar*>(QStringLiteral("statusLine"));
        QVERIFY(line != nullptr);
        QCOMPARE(f.status(), QString());
        // The line sits under the form, which keeps its size.
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QWidget* form = f.control<QLineEdit>(mw::kMainHeaderEdit)->parentWidget();
        QVERIFY(line->geometry().top() > form->geometry().bottom());
        // The height is exactly form, status line and menu bar together, so the line adds to the
        // window and takes nothing from the form.
        QCOMPARE(f.window->height(),
                 form->height() + line->height() + f.window->layout()->menuBar()->height());

        f.click(mw::kCreatePage);
        const qsizetype characters = QApplication::clipboard()->text().size();
        QVERIFY(characters > 1000);
        // The Polish plural depends on the last two digits: 1234 ends in 4 and takes "znaki", 1235
        // takes "znaków", and 1212 also takes "znaków", because its tens digit is 1. The singular
        // cannot occur with more than 1000 characters.
        QCOMPARE(f.status(),
                 QStringLiteral("Strona skopiowana do schowka (%1 znak%2).")
                     .arg(characters)
                     .arg(characters % 10 >= 2 && characters % 10 <= 4 && characters % 100 / 10 != 1
                              ? QStringLiteral("i")
                              : QStringLiteral("ów")));

        // Loading before anything has been saved brings up the one message box counted at the end.
        f.click(mw::kLoadAllButton);
        QCOMPARE(f.status(), QStringLiteral("Nie ma zapisanego projektu."));
        f.click(mw::kSaveAllButton);
        QCOMPARE(f.status(), QStringLiteral("Zapisano projekt."));
        f.click(mw::kLoadAllButton);
        QCOMPARE(f.status(), QStringLiteral("Wczytano projekt."));

        f.prompter.answerFile(pathIn(f, "sprzedawca.txt"));
        f.click(mw::kSaveSellerDataButton);
        QCOMPARE(f.status(), QStringLiteral("Zapisano dane sprzedającego."));
        // An answer serves one file dialog, so the same path is prepared again for reading back
        // what was just saved.
        f.prompter.answerFile(pathIn(f, "sprzedawca.txt"));
        f.click(mw::kImportSellerDataButton);
        QCOMPARE(f.status(), QStringLiteral("Wczytano dane sprzedającego."));

        f.prompter.answerFile(pathIn(f, "schemat.txt"));
        f.click(mw::kSaveSchemeButton);
        QCOMPARE(f.status(), QStringLiteral("Zapisano schemat."));
        f.prompter.answerFile(pathIn(f, "schemat.txt"));
        f.click(mw::kImportSchemeButton);
        QCOMPARE(f.status(), QStringLiteral("Wczytano schemat."));

        // A cancelled file dialog did nothing, and says nothing.
        f.click(mw::kSaveSellerDataButton);
        QCOMPARE(f.status(), QStringLiteral("Wczytano schemat."));
        // Only the missing project kept its box.
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
    }

    // Makes six commands fail, each for a reason set up just before it, and expects a status text
    // for every one. The seller import reports in the status line only, which leaves five message
    // boxes.
    void statusLineSaysWhatFailed() {
        WindowFixture f("status-failures");
        f.window->form().m_sellerId = 1;
        // An empty main header is enough for the page to be refused.
        f.control<QLineEdit>(mw::kMainHeaderEdit)->clear();
        f.click(mw::kCreatePage);
        QCOMPARE(f.status(), QStringLiteral("Nie utworzono strony."));

        // A folder in the place of the snapshot cannot be written.
        std::filesystem::create_directory(f.path("zapis.dk"));
        f.click(mw::kSaveAllButton);
        QCOMPARE(f.status(), QStringLiteral("Nie zapisano projektu."));

        // The folder "nie-ma" does not exist, so the same path fails for writing as well as for
        // reading.
        const QString nowhere = pathIn(f, "nie-ma/plik.txt");
        f.prompter.answerFile(nowhere);
        f.click(mw::kSaveSellerDataButton);
        QCOMPARE(f.status(), QStringLiteral("Nie zapisano danych sprzedającego."));
        f.prompter.answerFile(nowhere);
        f.click(mw::kImportSellerDataButton);
        QCOMPARE(f.status(), QStringLiteral("Nie wczytano danych sprzedającego."));
        f.prompter.answerFile(nowhere);
        f.click(mw::kSaveSchemeButton);
        QCOMPARE(f.status(), QStringLiteral("Nie zapisano schematu."));
        // Here the file opens, but its four characters are no usable scheme, so the import fails
        // on the content.
        lotrix::test::writeBytes(f.path("zly.txt"), "#123");
        f.prompter.answerFile(pathIn(f, "zly.txt"));
        f.click(mw::kImportSchemeButton);
        QCOMPARE(f.status(), QStringLiteral("Nie wczytano schematu."));

        // Each failure but the unreadable seller file kept its message box.
        QCOMPARE(f.prompter.messages.size(), std::size_t{5});
    }

    void fileDialogsStartInTheFolderLastUsedForTheirKind() {
        const auto dir = lotrix::test::freshDataDir("folders");
        std::filesystem::create_directories(dir / "klienci");
        std::filesystem::create_directories(dir / "schematy");
        const QString sellerFolder = QString::fromStdString((dir / "klienci").string());
        const QString schemeFolder = QString::fromStdString((dir / "schematy").string());
        // The last recorded request holds the folder its dialog was told to start in.
        const auto lastFolder = [](WindowFixture& f) {
            return f.prompter.fileRequests.back().directory;
        };
        {
            WindowFixture f(WindowFixture::InDir{dir});
            // No answer is prepared, so this dialog is cancelled and must leave no folder
            // remembered.
            f.click(mw::kImportSellerDataButton);
            QCOMPARE(lastFolder(f), QDir::homePath());
            f.prompter.answerFile(sellerFolder + QStringLiteral("/jan.txt"));
            f.click(mw::kSaveSellerDataButton);
            // The request was made before its answer was known, so it still shows the home folder.
            // The chosen folder counts from the next dialog on, and import shares it with save.
            QCOMPARE(lastFolder(f), QDir::homePath());
            f.click(mw::kImportSellerDataButton);
            QCOMPARE(lastFolder(f), sellerFolder);
            // Each kind keeps a folder of its own.
            f.prompter.answerFile(schemeFolder + QStringLiteral("/mój.txt"));
            f.click(mw::kSaveSchemeButton);
            QCOMPARE(lastFolder(f), QDir::homePath());
            f.click(mw::kImportSchemeButton);
            QCOMPARE(lastFolder(f), schemeFolder);
            // The browser dialog's Find button makes a third kind of request, which must not pick
            // up the seller or the scheme folder.
            lotrix::test::whenModal([](QDialog& dialog) {
                dialog.findChild<QAbstractButton*>(QString::number(ids::browserPath::kFindButton))
                    ->click();
            });
            f.triggerMenu(ids::menu::kBrowserPath);
            QCOMPARE(lastFolder(f), QDir::homePath());
        }
        // Checked after the first window is gone: the folders have to be on disk for the next
        // start to find them.
        QVERIFY(std::filesystem::exists(dir / "lotrix.ini"));

        // The next start remembers them; a folder removed since falls back home.
        std::filesystem::remove_all(dir / "schematy");
        WindowFixture next(WindowFixture::InDir{dir});
        next.click(mw::kSaveSellerDataButton);
        QCOMPARE(lastFolder(next), sellerFolder);
        next.click(mw::kSaveSchemeButton);
        QCOMPARE(lastFolder(next), QDir::homePath());
    }

    void unsetSellerNumberIsToldOncePerStart() {
        const auto dir = lotrix::test::freshDataDir("seller-notice");
        const auto offers = [](WindowFixture& f) {
            return f.window->findChildren<QToolButton*>(QStringLiteral("sellerIdNotice"));
        };
        // Both rounds use the same directory, so the second proves that having shown the notice is
        // not remembered between starts.
        for (int start = 0; start < 2; ++start) {
            WindowFixture f(WindowFixture::InDir{dir});
            f.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
            const QSize size = f.window->size();
            f.click(mw::kCreatePage);
            // A second page in the same start must not add a second offer.
            f.click(mw::kCreatePage);
            // No box to close: the status line offers the setting, once.
            QVERIFY(f.prompter.messages.empty());
            QCOMPARE(offers(f).size(), 1);
            QToolButton* offer = offers(f).front();
            QVERIFY(offer->isVisible());
            QCOMPARE(offer->text(), QStringLiteral("Ustaw numer sprzedającego…"));
            QCOMPARE(offer->toolTip(), kSellerIdNotice);
            // The offer has to fit into the existing status line; the window must not grow for it.
            QCOMPARE(f.window->size(), size);
            QVERIFY(f.status().startsWith(QStringLiteral("Strona skopiowana do schowka")));
            QVERIFY(!QApplication::clipboard()->text().isEmpty());
        }

        // A refused page is no page: the notice waits for the first one built.
        WindowFixture refused(WindowFixture::InDir{dir});
        refused.control<QLineEdit>(mw::kMainHeaderEdit)->clear();
        refused.click(mw::kCreatePage);
        QVERIFY(offers(refused).isEmpty());
        // With a header filled in, the page is built and the offer appears, so the refused attempt
        // did not use it up.
        refused.setText(mw::kMainHeaderEdit, QStringLiteral("Rower"));
        refused.click(mw::kCreatePage);
        QCOMPARE(offers(refused).size(), 1);

        // The fifth line of dane.dk is the seller number. It is written before the window starts,
        // because that is when the file is read.
        lotrix::test::writeBytes(dir / "dane.dk", "\r\n\r\n\r\n\r\n4242\r\n");
        WindowFixture set(WindowFixture::InDir{dir});
        set.click(mw::kCreatePage);
        QVERIFY(offers(set).isEmpty());
    }

    void sellerNumberOfferOpensTheSetting() {
        WindowFixture f("seller-offer");
        f.click(mw::kCreatePage);
        auto* offer = f.window->findChild<QToolButton*>(QStringLiteral("sellerIdNotice"));
        QVERIFY(offer != nullptr);
        bool typed = false;
        lotrix::test::whenModal([&](QDialog& dialog) {
            // Found by type alone, since this test does not depend on the control's id.
            auto* edit = dialog.findChild<QLineEdit*>();
            QVERIFY(edit != nullptr);
            edit->setText(QStringLiteral("4242"));
            typed = true;
            dialog.accept();
        });
        // The click opens the dialog and returns once it has closed, so typed is already set if
        // the handler ran.
        offer->click();
        QVERIFY(typed);
        QCOMPARE(f.window->form().m_sellerId, 4242);
        // Polled with the event loop running, because the button may be deleted only after the
        // click has been handled.
        QTRY_VERIFY(f.window->findChild<QToolButton*>(QStringLiteral("sellerIdNotice")) == nullptr);
    }
};

QTEST_MAIN(WindowFeedbackTest)
#include "WindowFeedbackTest.moc"

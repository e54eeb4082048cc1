/*
 * Opens the settings dialogs the way a seller does, from the menu, a layout button or a picture
 * list, and compares the form's fields and the exact bytes of dane.dk and uklad.dk afterwards.
 * Each dialog's handler is registered with whenModal before the action that opens the dialog, and
 * values seen inside it are carried out in captured variables. The recurring rule is that OK
 * writes the file and Cancel or Escape leaves it alone. An empty string from f.file stands for a
 * file nothing was written to.
 */
#include "WindowTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace lotrix;
using lotrix::test::whenModal;
using lotrix::test::WindowFixture;

namespace mw = ids::mainWindow;

namespace {

// Controls carry their numeric id, in decimal, as object name. The result is null if the dialog
// has no such control or it is of another type, and callers use it unchecked, so T must match the
// control's real class.
template <class T> T* child(QDialog& dialog, int id) {
    return dialog.findChild<T*>(QString::number(id));
}

void click(QDialog& dialog, int id) {
    child<QPushButton>(dialog, id)->click();
}

// Fills the three addresses and closes the dialog with `button`.
void answerAddresses(int button) {
    // The button is captured by value because the handler runs later, when this function has
    // already returned.
    whenModal([button](QDialog& dialog) {
        child<QLineEdit>(dialog, ids::addresses::kObjectsEdit)
            ->setText(QStringLiteral("http://obiekty.example/x%20y"));
        child<QLineEdit>(dialog, ids::addresses::kBannerEdit)
            ->setText(QStringLiteral("http://b.example/banner.gif"));
        child<QLineEdit>(dialog, ids::addresses::kBackgroundEdit)
            ->setText(QStringLiteral("http://b.example/tło.jpg"));
        click(dialog, button);
    });
}

// What dane.dk holds after OK: the objects, banner and background addresses, the browser path and
// the seller's number, each ended by CR LF. The ł is the single byte B3 of the code page, not two
// UTF-8 bytes, while %20 stays as typed. The o after \xB3 is no hex digit, so the escape ends
// where it should.
const char* const kAddressesFile = "http://obiekty.example/x%20y\r\n"
                                   "http://b.example/banner.gif\r\n"
                                   "http://b.example/t\xB3o.jpg\r\n"
                                   "\r\n"
                                   "0\r\n";

} // namespace

class SettingsDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void customLayoutDialogWritesUklad() {
        WindowFixture f("layout-dialog");
        QString title;
        // The lambda writes to title by reference. That works because the click below returns only
        // after the dialog has closed, while title is still in scope.
        whenModal([&](QDialog& dialog) {
            title = dialog.windowTitle();
            QCOMPARE(child<QCheckBox>(dialog, ids::layout::kRightTermsCheck)->text(),
                     QStringLiteral("Regulamin"));
            child<QCheckBox>(dialog, ids::layout::kRightTermsCheck)->setChecked(true);
            click(dialog, ids::kOk);
        });
        f.control<QRadioButton>(mw::kCustomLayoutRadio)->click();
        QCOMPARE(title, QStringLiteral("Konfiguracja układu strony"));
        QCOMPARE(f.window->form().m_layout, 5);
        QCOMPARE(f.window->form().m_rightTerms, 1);
        // uklad.dk has ten lines, one flag each, and the right column's terms flag is the ninth.
        // Ticking that box alone gives eight times FALSE, TRUE, and FALSE once more.
        std::string expected;
        for (int line = 1; line <= 10; ++line) {
            expected += line == 9 ? "TRUE\r\n" : "FALSE\r\n";
        }
        QCOMPARE(f.file("uklad.dk"), expected);

        // Choosing it again reopens with the last ticks; Escape keeps them.
        bool shownTicked = false;
        // shownTicked starts as false, so it can only become true if the dialog really opened with
        // the box ticked.
        whenModal([&](QDialog& dialog) {
            shownTicked = child<QCheckBox>(dialog, ids::layout::kRightTermsCheck)->isChecked();
            // This tick is made to be thrown away: after Escape the form's flag must still be 0
            // and the file unchanged.
            child<QCheckBox>(dialog, ids::layout::kLeftSellerCheck)->setChecked(true);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        f.control<QRadioButton>(mw::kCustomLayoutRadio)->click();
        QVERIFY(shownTicked);
        QCOMPARE(f.window->form().m_leftSeller, 0);
        QCOMPARE(f.file("uklad.dk"), expected);
    }

    void layoutFlagsAreReadAtStart() {
        const auto dir = lotrix::test::freshDataDir("layout-start");
        // Written before the window is built, since the flags are read in its constructor. The
        // file has four lines where a saved one has ten, so this also covers a file that ends
        // early.
        lotrix::test::writeBytes(dir / "uklad.dk", "TRUE\r\nTRUE\r\nFALSE\r\ntrue\r\n");
        CMainDlg window(lotrix::test::appDirOf(dir));
        QCOMPARE(window.form().m_leftSeller, 1);
        QCOMPARE(window.form().m_leftContact, 1);
        QCOMPARE(window.form().m_leftTerms, 0);
        // Stored flags do not select the custom layout by themselves; the layout stays 0 until it
        // is chosen.
        QCOMPARE(window.form().m_layout, 0);
    }

    void addressesFromTheMenuRewriteDane() {
        WindowFixture f("addresses");
        // Cancel is tried first, while dane.dk is still unwritten, so any content found afterwards
        // would have come from the cancelled dialog.
        answerAddresses(ids::kCancel);
        f.triggerMenu(ids::menu::kAddresses);
        QCOMPARE(f.file("dane.dk"), std::string());
        QVERIFY(f.window->form().m_objectsUrl.empty());

        answerAddresses(ids::kOk);
        f.triggerMenu(ids::menu::kAddresses);
        QCOMPARE(f.file("dane.dk"), std::string(kAddressesFile));

        // The next start reads them back into the dialog.
        CMainDlg again(lotrix::test::appDirOf(f.dir));
        QCOMPARE(again.form().m_objectsUrl, std::string("http://obiekty.example/x%20y"));
        QString shown;
        whenModal([&](QDialog& dialog) {
            shown = child<QLineEdit>(dialog, ids::addresses::kBackgroundEdit)->text();
        });
        // The fixture's triggerMenu works on its own window. This second window shares only the
        // data directory, so its action is looked up by id and triggered directly.
        again.findChild<QAction*>(QString::number(ids::menu::kAddresses))->trigger();
        // Shows the round trip of the ł: typed as Unicode, stored as one byte and read back as the
        // same letter.
        QCOMPARE(shown, QStringLiteral("http://b.example/tło.jpg"));
    }

    void ownPictureEntriesOpenTheAddresses_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("own");
        // The second column is the index of the list entry that stands for the seller's own
        // picture. It has to be changed here if entries are added or removed before it.
        QTest::newRow("background") << mw::kBackgroundCombo << 21;
        QTest::newRow("banner") << mw::kBannerCombo << 17;
    }

    void ownPictureEntriesOpenTheAddresses() {
        QFETCH(int, list);
        QFETCH(int, own);
        WindowFixture f("own-picture");
        auto* combo = f.control<QComboBox>(list);

        answerAddresses(ids::kCancel);
        combo->setCurrentIndex(own);
        // Cancelling puts the list on entry 0, so the own picture does not stay selected when its
        // address was not confirmed.
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(f.file("dane.dk"), std::string());

        // Any other entry opens nothing.
        combo->setCurrentIndex(3);
        QCOMPARE(f.file("dane.dk"), std::string());

        answerAddresses(ids::kOk);
        // The list stands on entry 3 by now. setCurrentIndex reports only a change of index, so
        // the own entry must not already be current when it is chosen.
        combo->setCurrentIndex(own);
        QCOMPARE(combo->currentIndex(), own);
        QCOMPARE(f.file("dane.dk"), std::string(kAddressesFile));
    }

    void longSettingsComeBackWhole_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("addresses") << ids::menu::kAddresses;
        QTest::newRow("browser path") << ids::menu::kBrowserPath;
    }

    void longSettingsComeBackWhole() {
        QFETCH(int, command);
        WindowFixture f("long-settings");
        AuctionForm& form = f.window->form();
        // Longer than the 32767 characters a QLineEdit holds by default, so a dialog that kept
        // that limit would cut the text short.
        const std::string longText(40000, 'a');
        for (std::string* field :
             {&form.m_objectsUrl, &form.m_bannerUrl, &form.m_backgroundUrl, &form.m_browserPath}) {
            *field = longText;
        }
        // OK is pressed without any edit: the long texts pass from the form into the dialog and
        // back, and must lose nothing on the way. The fields the open dialog does not show must
        // survive as well.
        whenModal([](QDialog& dialog) { click(dialog, ids::kOk); });
        f.triggerMenu(command);
        for (const std::string* field :
             {&form.m_objectsUrl, &form.m_bannerUrl, &form.m_backgroundUrl, &form.m_browserPath}) {
            QCOMPARE(field->size(), longText.size());
        }
        // Four lines of 40000 characters plus CR LF make 160008 bytes, and the seller's number 0
        // with its CR LF adds 3, which gives 160011.
        QCOMPARE(f.file("dane.dk").size(), 4 * (longText.size() + 2) + 3);
    }

    void browserPathFindAndCancel() {
        WindowFixture f("browser");
        const auto browser = f.path("przegladarka");
        lotrix::test::writeBytes(browser, "#!/bin/sh\n");
        // The execute permission is what makes this file acceptable as a browser; the next test
        // takes it away and expects a refusal.
        std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
        f.prompter.answerFile(QString::fromStdString(browser.string()));

        QString shown;
        whenModal([&](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Ścieżka adresowa do przeglądarki"));
            click(dialog, ids::browserPath::kFindButton);
            shown = child<QLineEdit>(dialog, ids::browserPath::kPathEdit)->text();
            click(dialog, ids::kCancel);
        });
        f.triggerMenu(ids::menu::kBrowserPath);

        QCOMPARE(shown, QString::fromStdString(browser.string()));
        // The Find button puts the path into the form at once, and Cancel does not take it back.
        // What Cancel holds back is the writing of dane.dk, as the next check shows.
        QCOMPARE(f.window->form().m_browserPath, browser.string());
        QCOMPARE(f.file("dane.dk"), std::string());
        QCOMPARE(f.prompter.fileRequests.size(), std::size_t{1});
        QCOMPARE(f.prompter.fileRequests[0].filters, QStringList{QStringLiteral("Aplikacja (*)")});
    }

    void browserPathRefusesAFileThatIsNotAProgram() {
        WindowFixture f("browser-plain");
        const auto plain = f.path("notatki.txt");
        lotrix::test::writeBytes(plain, "x");
        // Read and write permission only, so the file cannot be run.
        std::filesystem::permissions(plain, std::filesystem::perms::owner_read |
                                                std::filesystem::perms::owner_write);
        f.prompter.answerFile(QString::fromStdString(plain.string()));
        whenModal([&](QDialog& dialog) {
            // The path typed before Find must survive the refused file, and OK then saves it as
            // the fourth line of dane.dk.
            child<QLineEdit>(dialog, ids::browserPath::kPathEdit)
                ->setText(QStringLiteral("/usr/bin/firefox"));
            click(dialog, ids::browserPath::kFindButton);
            click(dialog, ids::kOk);
        });
        f.triggerMenu(ids::menu::kBrowserPath);
        QCOMPARE(f.window->form().m_browserPath, std::string("/usr/bin/firefox"));
        QCOMPARE(f.file("dane.dk"), std::string("\r\n\r\n\r\n/usr/bin/firefox\r\n0\r\n"));
    }

    void browserHelpMessage() {
        WindowFixture f("browser-help");
        whenModal([](QDialog& dialog) { click(dialog, ids::browserPath::kHelpButton); });
        f.triggerMenu(ids::menu::kBrowserPath);
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(f.prompter.messages[0].caption, QStringLiteral("Lotrix"));
        // Only the beginning is compared, up to and including the line break, so the rest of the
        // message can be reworded freely.
        QVERIFY(f.prompter.messages[0].text.startsWith(
            QStringLiteral("Jeżeli nie działa podgląd, należy wcisnąć przycisk \"Znajdź\"\ni")));
    }

    void sellerNumberIsSaved() {
        WindowFixture f("seller-id");
        whenModal([](QDialog& dialog) {
            auto* edit = child<QLineEdit>(dialog, ids::sellerId::kNumberEdit);
            QCOMPARE(edit->text(), QStringLiteral("0"));
            edit->selectAll();
            // The field drops the letter as it is typed, so 12a345 arrives as 12345.
            QTest::keyClicks(edit, QStringLiteral("12a345"));
            click(dialog, ids::kOk);
        });
        f.triggerMenu(ids::menu::kSellerId);
        QCOMPARE(f.window->form().m_sellerId, 12345);
        QCOMPARE(f.file("dane.dk"), std::string("\r\n\r\n\r\n\r\n12345\r\n"));

        whenModal([](QDialog& dialog) {
            child<QLineEdit>(dialog, ids::sellerId::kNumberEdit)->setText(QStringLiteral("7"));
            click(dialog, ids::kCancel);
        });
        f.triggerMenu(ids::menu::kSellerId);
        QCOMPARE(f.window->form().m_sellerId, 12345);
        QCOMPARE(f.file("dane.dk"), std::string("\r\n\r\n\r\n\r\n12345\r\n"));

        // An emptied field or a negative number, as the settings file may hold
        // one, cannot be confirmed, and the dialog says why.
        whenModal([](QDialog& dialog) {
            // The same dialog passes through valid, empty, negative and valid again, and the
            // button and the reason text must change together at each step. The reason is empty
            // exactly when the number can be saved.
            auto* edit = child<QLineEdit>(dialog, ids::sellerId::kNumberEdit);
            auto* save = child<QPushButton>(dialog, ids::kOk);
            auto* reason = child<QLabel>(dialog, ids::sellerId::kReasonLabel);
            QVERIFY(save->isEnabled());
            QCOMPARE(reason->text(), QString());
            edit->clear();
            QVERIFY(!save->isEnabled());
            QCOMPARE(reason->text(), QStringLiteral("Wpisz numer, aby go zapisać."));
            // setText bypasses the filtering of typed keys, as a value loaded from the file does.
            // The typed -5 further down reaches the same state by the keyboard.
            edit->setText(QStringLiteral("-42"));
            QVERIFY(!save->isEnabled());
            QCOMPARE(reason->text(), QStringLiteral("Numer nie może być ujemny."));
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("-5"));
            QVERIFY(!save->isEnabled());
            QCOMPARE(reason->text(), QStringLiteral("Numer nie może być ujemny."));
            edit->setText(QStringLiteral("5"));
            QVERIFY(save->isEnabled());
            QCOMPARE(reason->text(), QString());
            click(dialog, ids::kOk);
        });
        f.triggerMenu(ids::menu::kSellerId);
        QCOMPARE(f.window->form().m_sellerId, 5);
        QCOMPARE(f.file("dane.dk"), std::string("\r\n\r\n\r\n\r\n5\r\n"));

        // The menu offers the number before the About box.
        QStringList items;
        // The entries are compared in menu order, unsorted, so moving one fails the test just as
        // renaming it does.
        for (QAction* action : f.window->findChildren<QMenu*>().constFirst()->actions()) {
            items << action->text();
        }
        QCOMPARE(items,
                 QStringList({"A&dresy stron z obiektami", "Adres do przeglądarki internetowej",
                              "Numer sprzedającego...", "Opis dla &Allegro...",
                              "&Wyślij do oferty…", "&O programie..."}));
    }
};

// Runs the slots in the order of their declaration under a widget application. A slot with a _data
// partner runs once for each row the partner adds, with a new fixture every time.
QTEST_MAIN(SettingsDialogsTest)
#include "SettingsDialogsTest.moc"

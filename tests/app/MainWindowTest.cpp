/*
 * Runs the main window on data directories of its own and checks it from outside: control texts,
 * the form behind them, the clipboard, message boxes and files. Values move from the form to the
 * controls with push() and back with pull(); createPage() pulls first, then puts the page on the
 * clipboard. Messages and file choices are answered by the fixture's prompter, while the program's
 * own modal dialogs are worked by a whenModal step. Such a step has to be set up before the click
 * that opens the dialog, because that click returns only after the dialog has closed.
 */
#include "ProgramInfo.h"
#include "WindowTestSupport.h"
#include "colour/qt/PaletteControls.h"
#include "form/SchemePresets.h"
#include "resources/Pictures.h"
#include "widgets/ControlIds.h"
#include "widgets/FormControls.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <map>

using namespace lotrix;
using lotrix::test::listing;
using lotrix::test::WindowFixture;

namespace mw = ids::mainWindow;

// The tests that open a window name a directory of their own, so none sees the files of another.
// The clipboard is common to the whole run, so a test that expects it to stay as it was sets it
// first.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartShowsStartValuesAndCreatesTheDataFiles() {
        WindowFixture f("first-start");
        QCOMPARE(f.window->windowTitle(), QStringLiteral("bez nazwy – Lotrix v2.0  by quorbel"));
        // The window has a fixed size, its minimum being its maximum, so there is nothing to
        // maximize to.
        QVERIFY(!(f.window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
        // The pictures are compiled in.
        QVERIFY(!f.window->windowIcon().isNull());
        for (const int id : {mw::kPreviewButton, mw::kSaveAllButton, mw::kLoadAllButton,
                             mw::kMainHeaderColourButton, mw::kDescColourButton}) {
            QVERIFY(!f.control<QPushButton>(id)->icon().isNull());
        }

        // Durations are texts, not numbers, and "1.0" already fills the three characters that can
        // be typed into such a field.
        for (const int id :
             {mw::kPageEnterTime, mw::kPageExitTime, mw::kSiteEnterTime, mw::kSiteExitTime}) {
            QCOMPARE(f.text(id), QStringLiteral("1.0"));
        }
        QCOMPARE(f.text(mw::kShipping1Edit), QStringLiteral("Za pobraniem - 13zł"));
        QCOMPARE(f.text(mw::kShipping2Edit), QStringLiteral("Wpłata na konto - 8zł"));
        QCOMPARE(f.text(mw::kShipping3Edit), QStringLiteral("Priorytet - 1zł"));
        QCOMPARE(f.text(mw::kShipping4Edit), QString());
        QCOMPARE(f.text(mw::kMainHeaderEdit), QStringLiteral("Nagłówek główny"));
        QCOMPARE(f.text(mw::kDescHeaderEdit), QStringLiteral("Nagłówek tabeli z opisem"));
        QVERIFY(f.control<QCheckBox>(mw::kAskSellerCheck)->isChecked());
        QVERIFY(f.control<QCheckBox>(mw::kGradientCheck)->isChecked());
        QVERIFY(f.control<QRadioButton>(mw::kLeftColumnLayoutRadio)->isChecked());

        // The colour texts show scheme 0.
        AuctionForm scheme;
        QVERIFY(applySchemePreset(scheme, 0));
        // If the preset gave empty colours, they would equal empty labels and the comparisons
        // below would prove nothing.
        QVERIFY(!scheme.m_bgColour.empty());
        QCOMPARE(f.text(mw::kBackgroundColourText), QString::fromStdString(scheme.m_bgColour));
        QCOMPARE(f.text(mw::kMainHeaderColourText),
                 QString::fromStdString(scheme.m_mainHeaderColour));
        QCOMPARE(f.text(mw::kTableFillColourText),
                 QString::fromStdString(scheme.m_tableFillColour));
        QCOMPARE(f.text(mw::kDescColourText), QString::fromStdString(scheme.m_descColour));

        // `count` takes in the first and the last item: with 26 items, "losowe" has to stand at
        // index 25.
        const struct {
            int id;
            int count;
            const char* first;
            const char* last;
        } lists[] = {{mw::kPageEnterCombo, 26, "bez efektu", "losowe"},
                     {mw::kPageExitCombo, 26, "bez efektu", "losowe"},
                     {mw::kSiteEnterCombo, 26, "bez efektu", "losowe"},
                     {mw::kSiteExitCombo, 26, "bez efektu", "losowe"},
                     {mw::kBackgroundCombo, 22, "brak obrazu", "własny"},
                     {mw::kBannerCombo, 18, "bez bannera", "własny"},
                     {mw::kSchemeCombo, 16, "arktyczny", "własny"}};
        for (const auto& list : lists) {
            auto* combo = f.control<QComboBox>(list.id);
            QCOMPARE(combo->currentIndex(), 0);
            QCOMPARE(combo->count(), list.count);
            QCOMPARE(combo->itemText(0), QString::fromUtf8(list.first));
            QCOMPARE(combo->itemText(list.count - 1), QString::fromUtf8(list.last));
        }

        // The start itself creates these four, dane.dk with nothing in it; zapis.dk is not created
        // by starting.
        for (const char* name : {"blokada.dk", "uklad.dk", "panel.dk", "dane.dk"}) {
            QVERIFY2(std::filesystem::exists(f.path(name)), name);
        }
        QCOMPARE(f.file("dane.dk"), std::string());
        QVERIFY(!std::filesystem::exists(f.path("zapis.dk")));
        // Missing data files are the normal case at a first start and must not be reported.
        QVERIFY(f.prompter.messages.empty());
    }

    // The window's texts against the lists kept as fixtures, written apart
    // from the table the window is built from.
    void tooltipsFollowTheFixture() {
        WindowFixture f("tooltips");
        const auto rows = test::fixtureTable("app/fixtures/tooltips.tsv");
        // Checked before the loop: from a fixture read only in part, the remaining tooltips would
        // go untested without a failure.
        QCOMPARE(rows.size(), std::size_t{51});
        // The commands with a key name it after their text.
        const std::map<int, QString> keys = {{mw::kCreatePage, QStringLiteral(" (Ctrl+Enter)")},
                                             {mw::kPreviewButton, QStringLiteral(" (F5)")}};
        // A row is a control number and its tooltip. For kPreviewButton the window has to show the
        // fixture's text followed by " (F5)".
        for (const auto& row : rows) {
            const int id = std::stoi(row[0]);
            const auto key = keys.find(id);
            QCOMPARE(f.control<QWidget>(id)->toolTip(),
                     QString::fromStdString(row[1]) +
                         (key != keys.end() ? key->second : QString()));
        }
        // The search through all widgets further down compares texts only, so a tooltip set on one
        // of these by mistake would pass there if it were a known text. Hence they are checked by
        // number.
        for (const int id : {mw::kDescriptionEdit, mw::kTermsEdit, mw::kBackgroundColourText,
                             mw::kTableFillColourText, mw::kMainHeaderBgColourText,
                             mw::kHighlightLinksCheck, mw::kPanelCheck}) {
            QVERIFY2(f.control<QWidget>(id)->toolTip().isEmpty(), qPrintable(QString::number(id)));
        }
        // The other way round: every tooltip the window shows is a fixture
        // row, or the name of a layout button or of the marketplace button.
        QStringList known = {
            "Kolumna po lewej",
            "Wiersze",
            "Kolumna po prawej",
            "Środek",
            "Menu rozwijane",
            "Własny układ",
            "Opis, który przyjmuje Allegro: sekcje tekstu i zdjęć (Ctrl+Shift+Enter)"};
        for (const auto& row : rows) {
            const auto key = keys.find(std::stoi(row[0]));
            known << QString::fromStdString(row[1]) + (key != keys.end() ? key->second : QString());
        }
        for (QWidget* widget : f.window->findChildren<QWidget*>()) {
            // findChildren also goes into the dialogs the window owns. A widget there has its
            // dialog as window(), so it is left out here.
            if (widget->window() == f.window.get() && !widget->toolTip().isEmpty()) {
                QVERIFY2(known.contains(widget->toolTip()), qPrintable(widget->toolTip()));
            }
        }
    }

    void everyListItemFollowsTheFixture() {
        WindowFixture f("list-items");
        std::map<int, QStringList> expected;
        for (const auto& row : test::fixtureTable("app/fixtures/list_items.tsv")) {
            // The first row of a control makes its list. The second column has to equal the number
            // of items read so far, so the rows of a list must stand in order from 0, without a
            // gap or a repeat.
            QStringList& items = expected[std::stoi(row[0])];
            QCOMPARE(std::stoi(row[1]), static_cast<int>(items.size()));
            items << QString::fromStdString(row[2]);
        }
        // The four transition lists share one list of items.
        for (const int id : {mw::kPageExitCombo, mw::kSiteEnterCombo, mw::kSiteExitCombo}) {
            expected[id] = expected[mw::kPageEnterCombo];
        }
        // Four transition lists, the backgrounds, the banners and the schemes.
        QCOMPARE(expected.size(), std::size_t{7});
        // Every list of the window is one of the fixture's.
        for (auto* combo : f.window->findChildren<QComboBox*>()) {
            // Lists inside the window's dialogs are skipped. A list added to the window itself
            // without rows in the fixture fails here.
            if (combo->window() == f.window.get()) {
                QVERIFY2(expected.count(combo->objectName().toInt()) == 1,
                         qPrintable(combo->objectName()));
            }
        }
        for (const auto& [id, items] : expected) {
            auto* combo = f.control<QComboBox>(id);
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i) {
                shown << combo->itemText(i);
            }
            // Whole lists are compared, so a missing, extra or moved item fails.
            QCOMPARE(shown, items);
        }
    }

    // Both kinds of edit are needed: by itself a QPlainTextEdit makes a line break of Return, a
    // QLineEdit does not.
    void enterInAnyEditCreatesThePage_data() {
        QTest::addColumn<int>("edit");
        QTest::newRow("description") << mw::kDescriptionEdit;
        QTest::newRow("terms") << mw::kTermsEdit;
        QTest::newRow("main header") << mw::kMainHeaderEdit;
        QTest::newRow("phone") << mw::kPhoneEdit;
    }

    void enterInAnyEditCreatesThePage() {
        QFETCH(int, edit);
        WindowFixture f("enter");
        f.window->show();
        // A field gets the focus only in a window that is shown.
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // The row before leaves a page with the same words on the clipboard; without this, a
        // Return that does nothing could pass.
        QApplication::clipboard()->setText(QStringLiteral("before"));

        // Polish letters set directly: key clicks carry Latin-1 only.
        auto* widget = f.control<QWidget>(edit);
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            line->setText(QStringLiteral("Żółw "));
        } else {
            // setPlainText leaves the caret at the start, where setText of a line edit leaves it
            // at the end. Moved to the end, "abc" follows the blank in both kinds of field.
            qobject_cast<QPlainTextEdit*>(widget)->setPlainText(QStringLiteral("Żółw "));
            qobject_cast<QPlainTextEdit*>(widget)->moveCursor(QTextCursor::End);
        }
        widget->setFocus();
        QTest::keyClicks(widget, QStringLiteral("abc"));
        // Has to create the page and nothing else: no line break in the text, and the window stays
        // open although Return can close a dialog.
        QTest::keyClick(widget, Qt::Key_Return);

        QCOMPARE(f.text(edit), QStringLiteral("Żółw abc"));
        QVERIFY(!f.text(edit).contains(QLatin1Char('\n')));
        const QMimeData* clip = QApplication::clipboard()->mimeData();
        QVERIFY(clip->text().contains(QStringLiteral("Żółw abc")));
        // The page goes out as source only. With an HTML format beside it, a program that prefers
        // rich text would paste it rendered.
        QCOMPARE(clip->formats(), QStringList{QStringLiteral("text/plain")});
        QVERIFY(f.window->isVisible());
    }

    // A colour the window offers and the page leaves out is a colour the
    // seller picks in vain.
    void everyColourOfTheWindowReachesThePage() {
        WindowFixture f("colours-in-page");
        f.control<QCheckBox>(mw::kHighlightLinksCheck)->setChecked(true);
        QStringList colours;
        // Goes through the window's own table, so a colour added there is tested without a change
        // here.
        for (const controls::ColourRow& row : controls::kColourRows) {
            // The row's number in two decimal digits makes each colour different: the first is
            // #00A0B0, the second #01A0B0. One row's colour in the page can't stand in for
            // another's.
            colours << QStringLiteral("#%1A0B0").arg(colours.size(), 2, 10, QLatin1Char('0'));
            // Only the label is set, not the form, so the colour reaches the page only if
            // createPage() pulls it.
            f.control<QLabel>(row.text)->setText(colours.back());
        }
        QVERIFY(f.window->createPage());
        const QString page = QApplication::clipboard()->text();
        for (const QString& colour : colours) {
            QVERIFY2(page.contains(colour), qPrintable(colour));
        }
    }

    void emptyMainHeaderIsRefused() {
        WindowFixture f("empty-header");
        // The page can be created while the header is filled in, so the refusal below comes from
        // clearing it.
        QVERIFY(f.window->createPage());
        QApplication::clipboard()->setText(QStringLiteral("kept"));

        f.control<QLineEdit>(mw::kMainHeaderEdit)->clear();
        f.control<QPushButton>(mw::kCreatePage)->click();

        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(f.prompter.messages[0].caption, QStringLiteral("Informacja"));
        QCOMPARE(f.prompter.messages[0].text,
                 QStringLiteral("Pole \"Nagłówek główny\" nie może być puste!"));
        // The refusal has to come before the clipboard is touched: what the seller copied earlier
        // is still there.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    void closingEndsWithoutWritingAnyFile() {
        WindowFixture f("closing");
        // Taken after the start, which creates data files of its own.
        const auto before = listing(f.dir);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // A letter typed and deleted again is no change to ask about.
        auto* header = f.control<QLineEdit>(mw::kMainHeaderEdit);
        // Puts the caret at the end with nothing selected. If the text were selected, "x" would
        // replace it and Backspace would leave the field empty, a real change.
        header->end(false);
        QTest::keyClicks(header, QStringLiteral("x"));
        QTest::keyClick(header, Qt::Key_Backspace);
        // Escape is no way to close the program's window, in a field or on the window.
        QTest::keyClick(header, Qt::Key_Escape);
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
        QVERIFY(f.window->isVisible());
        QVERIFY(f.window->close());
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.window->result(), int(QDialog::Rejected));
        QCOMPARE(listing(f.dir), before);
        QVERIFY(f.prompter.messages.empty());
        QVERIFY(f.prompter.questions.empty());
    }

    void layoutIndexFollowsTheDialogOrder() {
        WindowFixture f("radio-order");
        // Each button with the number pull() has to store in m_layout while it is checked.
        const std::pair<int, int> order[] = {
            {mw::kLeftColumnLayoutRadio, 0},  {mw::kRowsLayoutRadio, 1},
            {mw::kRightColumnLayoutRadio, 2}, {mw::kCentreLayoutRadio, 3},
            {mw::kPopOutMenuLayoutRadio, 4},  {mw::kCustomLayoutRadio, 5}};
        for (const auto& [id, index] : order) {
            f.control<QRadioButton>(id)->setChecked(true);
            QVERIFY(f.window->pull());
            QCOMPARE(f.window->form().m_layout, index);
        }
        // The centre and pop-out menu layouts bring the form up to date themselves.
        f.control<QRadioButton>(mw::kCentreLayoutRadio)->click();
        // No pull() comes before this check: the click itself has to store the 3. The loop above
        // can't show that, as setChecked() emits no clicked signal.
        QCOMPARE(f.window->form().m_layout, 3);
        f.control<QRadioButton>(mw::kPopOutMenuLayoutRadio)->click();
        QCOMPARE(f.window->form().m_layout, 4);

        // A form may have no layout at all. Qt ignores setChecked(false) on the checked button of
        // an exclusive group, so push() needs more than that to clear all six.
        f.window->form().m_layout = kNoLayout;
        f.window->push();
        for (const auto& pair : order) {
            QVERIFY(!f.control<QRadioButton>(pair.first)->isChecked());
        }
        QVERIFY(f.window->pull());
        // With no button checked, pull() has to keep "none" and not fall back to 0, the left
        // column.
        QCOMPARE(f.window->form().m_layout, kNoLayout);
    }

    void pullAndPushCoverEveryBoundControl() {
        WindowFixture f("binding");
        // A reference to the window's own form: what is set here is what push() shows, and what
        // pull() reads is seen here at once.
        AuctionForm& form = f.window->form();
        form.m_description = "linia 1\nlinia 2";
        form.m_terms = "100% zwrotu";
        form.m_bankAccount = "12 3456";
        form.m_mainHeaderBgColour = "#123456";
        form.m_highlightLinks = 1;
        form.m_askSeller = 0;
        form.m_bannerCombo = 5;
        // The last of the 26 transitions, so the top end of the range is covered too.
        form.m_siteExitCombo = 25;
        f.window->push();
        QCOMPARE(f.text(mw::kDescriptionEdit), QStringLiteral("linia 1\nlinia 2"));
        QCOMPARE(f.text(mw::kTermsEdit), QStringLiteral("100% zwrotu"));
        QCOMPARE(f.text(mw::kMainHeaderBgColourText), QStringLiteral("#123456"));
        QVERIFY(f.control<QCheckBox>(mw::kHighlightLinksCheck)->isChecked());
        QVERIFY(!f.control<QCheckBox>(mw::kAskSellerCheck)->isChecked());
        QCOMPARE(f.control<QComboBox>(mw::kBannerCombo)->currentIndex(), 5);
        QCOMPARE(f.control<QComboBox>(mw::kSiteExitCombo)->currentIndex(), 25);
        // An index the list does not have keeps the selection.
        form.m_bannerCombo = 40;
        // The banner list has 18 items. Handed on to QComboBox as it is, 40 would clear the
        // selection to -1 instead of leaving 5.
        f.window->push();
        QCOMPARE(f.control<QComboBox>(mw::kBannerCombo)->currentIndex(), 5);

        f.control<QLineEdit>(mw::kBankAccountEdit)->setText(QStringLiteral("99"));
        f.control<QCheckBox>(mw::kPanelCheck)->setChecked(true);
        f.control<QComboBox>(mw::kPageEnterCombo)->setCurrentIndex(7);
        // The form and the field now differ, and pull() has to take the field's value.
        form.m_bankAccount.clear();
        QVERIFY(f.window->pull());
        QCOMPARE(form.m_bankAccount, std::string("99"));
        QCOMPARE(form.m_panelOn, 1);
        QCOMPARE(form.m_pageEnterCombo, 7);
        // Not touched since the push: the text has gone through the multi-line field and back, its
        // line break still a single newline.
        QCOMPARE(form.m_description, std::string("linia 1\nlinia 2"));
    }

    // The box starts ticked, so one click unticks it and stores 0. The phone number shows that the
    // click pulls the other fields too, with no call of pull() here.
    void checkBox1053OnlyPulls() {
        WindowFixture f("ask-seller");
        f.control<QLineEdit>(mw::kPhoneEdit)->setText(QStringLiteral("123"));
        f.control<QCheckBox>(mw::kAskSellerCheck)->click();
        QCOMPARE(f.window->form().m_askSeller, 0);
        QCOMPARE(f.window->form().m_phone, std::string("123"));
        QVERIFY(f.prompter.messages.empty());
    }

    void durationTakesThreeTypedCharacters() {
        WindowFixture f("duration-typed");
        auto* edit = f.control<QLineEdit>(mw::kPageEnterTime);
        // The start value already fills the field. Selected, it is replaced by the typing; of
        // "2.55" the fourth character finds no room.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("2.55"));
        QCOMPARE(edit->text(), QStringLiteral("2.5"));
    }

    // The limit of three characters holds for typing. A longer value that comes from the form is
    // shown whole, and it is pull() that refuses it, with a message.
    void longerDurationStopsThePull() {
        WindowFixture f("duration-long");
        AuctionForm& form = f.window->form();
        form.m_siteEnterTime = "12345";
        f.window->push();
        // The maximum length of a QLineEdit would have cut the value to "123", and the seller
        // would not see what is wrong.
        QCOMPARE(f.text(mw::kSiteEnterTime), QStringLiteral("12345"));
        // Gives the pull something to carry over: if it went on past the duration, m_mainHeader
        // would become "nowy".
        f.control<QLineEdit>(mw::kMainHeaderEdit)->setText(QStringLiteral("nowy"));
        QApplication::clipboard()->setText(QStringLiteral("kept"));

        f.control<QPushButton>(mw::kCreatePage)->click();

        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(f.prompter.messages[0].text, QString::fromUtf8(kDurationTooLong));
        // The pull stopped before the main header and nothing was built.
        QCOMPARE(form.m_mainHeader, std::string("Nagłówek główny"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));

        // Shortening it lets the user go on, but adds no room to type.
        auto* edit = f.control<QLineEdit>(mw::kSiteEnterTime);
        edit->setFocus();
        edit->end(false);
        // Two steps take "12345" to "123". That is the full three characters, so the 9 is refused,
        // and short enough for createPage() to succeed.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QStringLiteral("9"));
        QCOMPARE(edit->text(), QStringLiteral("123"));
        QVERIFY(f.window->createPage());
    }

    void colourTextsShowTheirValueAsTyped() {
        WindowFixture f("colour-text");
        // An own colour is not checked; markup in it is shown, not rendered.
        f.window->form().m_bgColour = "<b>#12</b>";
        f.window->push();
        auto* colour = f.control<QLabel>(mw::kBackgroundColourText);
        // Accessibility gives the label's text as it is displayed: rendered markup would read
        // "#12", without the tags.
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(colour);
        QCOMPARE(shown->text(QAccessible::Name), QStringLiteral("<b>#12</b>"));
        QVERIFY(f.window->pull());
        QCOMPARE(f.window->form().m_bgColour, std::string("<b>#12</b>"));
    }

    // Each colour button of the window itself changes the text beside it and
    // no other (some share their number with controls of dialogs); the scheme
    // list and the scheme file buttons set all ten.
    void colourControlsOfTheWindow() {
        WindowFixture f("colour-buttons");
        // Both ways of choosing are covered: a click on a swatch closes the palette by itself, an
        // own colour has to be confirmed with OK.
        const struct {
            int button;
            int colourText;
            int swatch; // 0: an own colour typed into the palette's own-colour field
            const char* colour;
        } picks[] = {
            {mw::kBackgroundColourButton, mw::kBackgroundColourText, 1002, "#FF99FF"},
            {mw::kActiveLinkColourButton, mw::kActiveLinkColourText, 1219, "#FFFFCC"},
            {mw::kVisitedLinkColourButton, mw::kVisitedLinkColourText, 1200, "#003399"},
            {mw::kMainHeaderBgColourButton, mw::kMainHeaderBgColourText, 1065, "#FFFF66"},
            {mw::kTableTextColourButton, mw::kTableTextColourText, 1218, "#000000"},
            {mw::kHeaderTextColourButton, mw::kHeaderTextColourText, 0, "#000002"},
            {mw::kTableBorderColourButton, mw::kTableBorderColourText, 0, "#000018"},
            {mw::kTableFillColourButton, mw::kTableFillColourText, 0, "#000045"},
            {mw::kMainHeaderColourButton, mw::kMainHeaderColourText, 0, "#000001"},
            {mw::kDescColourButton, mw::kDescColourText, 0, "#000056"},
        };
        // The texts in the order of `picks`, so entry i belongs to button i.
        const auto colourTexts = [&] {
            QStringList texts;
            for (const auto& pick : picks) {
                texts << f.text(pick.colourText);
            }
            return texts;
        };
        for (qsizetype i = 0; i < qsizetype(std::size(picks)); ++i) {
            const auto& pick = picks[i];
            // Read anew before each pick, with only entry i replaced. A button that also changes a
            // neighbour's text, or changes the wrong one, fails the comparison.
            QStringList expected = colourTexts();
            expected[i] = QString::fromUtf8(pick.colour);
            lotrix::test::whenModal([&pick](QDialog& palette) {
                if (pick.swatch != 0) {
                    palette.findChild<QAbstractButton*>(QString::number(pick.swatch))->click();
                    return;
                }
                auto* own =
                    palette.findChild<QLineEdit*>(QString::number(ids::palette::kOwnColourEdit));
                // The typed colour has to replace what the field holds, not be added to it.
                own->selectAll();
                QTest::keyClicks(own, QString::fromUtf8(pick.colour));
                palette.findChild<QPushButton*>(QString::number(ids::kOk))->click();
            });
            f.control<QPushButton>(pick.button)->click();
            QCOMPARE(colourTexts(), expected);
        }

        // The picked colours go to a scheme file and come back from it.
        const QStringList picked = colourTexts();
        const QString schemeFile = QString::fromStdString(f.path("schemat.txt").string());
        // Answers the one file dialog of the save; the import further down needs an answer of its
        // own.
        f.prompter.answerFile(schemeFile);
        f.control<QPushButton>(mw::kSaveSchemeButton)->click();
        // Ten colours of seven characters with nothing between them, so only the position tells
        // which is which. The order is not that of `picks`: table text and border come before the
        // background of the main header. A changed order would mix up the colours of scheme files
        // saved earlier.
        QCOMPARE(f.file("schemat.txt"), std::string("#FF99FF#FFFFCC#003399#000000#000018#FFFF66"
                                                    "#000001#000002#000045#000056"));

        // Differs from the picked colours in all ten places, so the import below can't pass by
        // changing nothing.
        f.control<QComboBox>(mw::kSchemeCombo)->setCurrentIndex(7); // "kremowy2"
        QCOMPARE(colourTexts(),
                 QStringList({"#FFFAEE", "#FFFFFF", "#CCCC99", "#ECE2D5", "#FEE5CA", "#A8907F",
                              "#ECE2D5", "#847681", "#A8907F", "#FEE5CA"}));

        f.prompter.answerFile(schemeFile);
        f.control<QPushButton>(mw::kImportSchemeButton)->click();
        QCOMPARE(colourTexts(), picked);
        // The last of the 16 items, "własny": after an import the list must not go on naming the
        // preset.
        QCOMPARE(f.control<QComboBox>(mw::kSchemeCombo)->currentIndex(), 15);
        QVERIFY(f.prompter.messages.empty());
    }

    void longValuesSurvivePushAndPull() {
        WindowFixture f("long-values");
        AuctionForm& form = f.window->form();
        // More than the 32767 characters a QLineEdit takes by default; with that limit the push
        // would cut the value without a message.
        const std::string longText(40000, 'x');
        const std::vector<std::string AuctionForm::*> fields = {
            &AuctionForm::m_mainHeader, &AuctionForm::m_descHeader,  &AuctionForm::m_phone,
            &AuctionForm::m_ggNumber,   &AuctionForm::m_bankAccount, &AuctionForm::m_shipping1,
            &AuctionForm::m_shipping4};
        for (const auto field : fields) {
            form.*field = longText;
        }
        f.window->push();
        // Emptied so that the lengths checked below can come only from the controls.
        for (const auto field : fields) {
            (form.*field).clear();
        }
        QVERIFY(f.window->pull());
        for (const auto field : fields) {
            QCOMPARE((form.*field).size(), longText.size());
        }
    }

    void multiLineEditsKeepNoBreakSpaces_data() {
        QTest::addColumn<int>("edit");
        QTest::newRow("description") << mw::kDescriptionEdit;
        QTest::newRow("terms") << mw::kTermsEdit;
    }

    void multiLineEditsKeepNoBreakSpaces() {
        QFETCH(int, edit);
        WindowFixture f("no-break");
        // QPlainTextEdit::toPlainText() would return the no-break space as an ordinary blank, and
        // the page could then break the line between the number and "zł".
        const QString typed = QStringLiteral("100\u00A0zł\nlinia 2");
        f.control<QPlainTextEdit>(edit)->setPlainText(typed);
        QVERIFY(f.window->pull());
        const AuctionForm& form = f.window->form();
        QCOMPARE(QString::fromStdString(edit == mw::kDescriptionEdit ? form.m_description
                                                                     : form.m_terms),
                 typed);
    }

    void messagesShowTheirTextAsWritten() {
        // A path in a message may hold characters that look like markup.
        const QString text = QStringLiteral("Nie można zapisać pliku: /tmp/<b>a</b>\nb.txt");
        QStringList shown;
        lotrix::test::whenModal([&](QDialog& box) {
            // A message box has labels besides the one with the text, so all are collected and one
            // of them has to match in full.
            for (QLabel* label : box.findChildren<QLabel*>()) {
                shown << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            }
            box.accept();
        });
        // The real prompter instead of the fixture's, as the box itself is tested. The call
        // returns once the step above has accepted it.
        WidgetPrompter().message(nullptr, QStringLiteral("Błąd"), text);
        QVERIFY2(shown.contains(text), qPrintable(shown.join(QLatin1Char('|'))));
    }

    void aboutBoxFromTheMenu() {
        WindowFixture f("about");
        QString title;
        QStringList shown;
        // The step only gathers the texts; a QCOMPARE in here would on failure leave the lambda
        // alone and not the test, with the dialog still open.
        lotrix::test::whenModal([&](QDialog& dialog) {
            title = dialog.windowTitle();
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                shown << label->text();
            }
            dialog.findChild<QPushButton*>(QString::number(ids::kOk))->click();
        });
        f.triggerMenu(ids::menu::kAbout);
        QCOMPARE(title, QStringLiteral("O programie Lotrix"));
        // The version the build defines, the licence and the Qt it runs on.
        const QString all = shown.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("wersja ") +
                              QString::fromUtf8(lotrix::programVersion.data(),
                                                lotrix::programVersion.size())),
                 qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("Licencja MIT")), qPrintable(all));
        // qVersion() names the Qt library loaded at run time, which can differ from the one the
        // program was built with.
        QVERIFY2(all.contains(QString::fromLatin1(qVersion())), qPrintable(all));
    }

    // The window's dialogs are made at their first use or once its events
    // run, each once, whichever comes first.
    void windowDialogsAreMadeOnce() {
        WindowFixture f("dialogs-once");
        lotrix::test::whenModal([](QDialog& dialog) {
            dialog.findChild<QPushButton*>(QString::number(ids::kOk))->click();
        });
        f.triggerMenu(ids::menu::kAbout);
        // The About box exists by now, made by its first use. The events that run here make the
        // dialogs still to come and must not make that one again.
        QCoreApplication::processEvents();
        QStringList titles;
        for (const QDialog* dialog : f.window->findChildren<QDialog*>()) {
            titles << dialog->windowTitle();
        }
        for (const char* title :
             {"O programie Lotrix", "Adresy stron z obiektami", "Ścieżka adresowa do przeglądarki",
              "Konfiguracja układu strony", "Numer sprzedającego"}) {
            // One count catches both faults: 0 for a dialog that was not made, 2 for one made
            // twice.
            QCOMPARE(titles.count(QString::fromUtf8(title)), 1);
        }
    }

    // The About box's picture is read at its first showing: there at every opening.
    void aboutBoxShowsItsPictureAtEveryOpening() {
        WindowFixture f("about-picture");
        QList<QSize> shown;
        for (int opening = 0; opening < 2; ++opening) {
            lotrix::test::whenModal([&](QDialog& dialog) {
                for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                    // A label with text only has a null pixmap and is passed over.
                    if (!label->pixmap().isNull()) {
                        // The size with the pixmap's device pixel ratio taken out.
                        shown << label->pixmap().deviceIndependentSize().toSize();
                    }
                }
                dialog.findChild<QPushButton*>(QString::number(ids::kOk))->click();
            });
            f.triggerMenu(ids::menu::kAbout);
        }
        const QSize logo = QImage(picturePath(ids::pictures::kAboutLogo)).size();
        // An image that can't be loaded has an empty size, so a wrong path fails here and not in
        // the comparison.
        QVERIFY(!logo.isEmpty());
        // Two entries mean one picture at each opening: none missing the second time, none added.
        QCOMPARE(shown, QList<QSize>({logo, logo}));
    }

    void storedRightClickMessageIsReadAtStart() {
        const auto dir = lotrix::test::freshDataDir("right-click-start");
        // "Stare ż" in Windows-1250, as the file holds it.
        lotrix::test::writeBytes(dir / "blokada.dk", "Stare \xBF");
        // The file has to be there before the window is made, as the message is read during the
        // start.
        WindowFixture f(WindowFixture::InDir{dir});
        // The form holds UTF-8: the single byte 0xBF of the file has become the two bytes of "ż".
        QCOMPARE(f.window->form().m_rightClickText, std::string("Stare ż"));
        QString shown;
        lotrix::test::whenModal([&](QDialog& dialog) {
            shown =
                dialog.findChild<QLineEdit*>(QString::number(ids::rightClick::kAlertEdit))->text();
            // Closes the dialog so that the click below can return; the text has been copied by
            // then.
            dialog.reject();
        });
        // Ticking the box opens the dialog for the message, which has to start from the stored
        // text.
        f.click(mw::kBlockRightClickCheck);
        QCOMPARE(shown, QStringLiteral("Stare ż"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

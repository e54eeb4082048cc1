/*
 * Drives the program's main window through WindowFixture and checks what a keyboard or screen
 * reader user depends on: names, shortcuts, drop-down sizes, arrow keys in the colour palette,
 * legible colours and sharp pictures. Tests that need a window build their own fixture, so no form
 * state passes from one to the next. Where a click opens a modal dialog, the handler is given to
 * whenModal first and the click comes second, because the handler has to be waiting when the
 * dialog appears. Prompter answers are likewise queued before the key press that asks for them.
 * The palette and picture tests at the end need no window.
 */
#include "WindowTestSupport.h"
#include "app/ProgramPalette.h"
#include "colour/WebSafePalette.h"
#include "colour/qt/PaletteControls.h"
#include "sectioneditor/CMarketplaceDlg.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

using namespace lotrix;
using lotrix::test::WindowFixture;

namespace mw = ids::mainWindow;

namespace {

// Asks the accessibility interface, as a screen reader does, and not the widget's accessibleName
// property. The two can differ, since Qt may fill in a name from elsewhere, such as a buddy label.
// The widget must have an accessibility interface, because the result is used unchecked.
QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Shortcuts and keyboard focus work only in the active window, so tests that send keys or compare
// focus call this before anything else.
void showActive(WindowFixture& f) {
    f.window->show();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
}

} // namespace

class ReadableControlsTest : public QObject {
    Q_OBJECT

private slots:
    void layoutButtonsShowTheirLayoutsName() {
        WindowFixture f("layout-names");
        // The tool tip and the accessible name must both equal the listed text, so mouse and
        // screen reader users are told the same thing. The literals hold UTF-8, hence fromUtf8 in
        // the comparisons.
        const std::pair<int, const char*> layouts[] = {
            {mw::kLeftColumnLayoutRadio, "Kolumna po lewej"},
            {mw::kRowsLayoutRadio, "Wiersze"},
            {mw::kRightColumnLayoutRadio, "Kolumna po prawej"},
            {mw::kCentreLayoutRadio, "Środek"},
            {mw::kPopOutMenuLayoutRadio, "Menu rozwijane"},
            {mw::kCustomLayoutRadio, "Własny układ"}};
        for (const auto& [id, name] : layouts) {
            auto* radio = f.control<QRadioButton>(id);
            QCOMPARE(radio->toolTip(), QString::fromUtf8(name));
            QCOMPARE(accessibleName(radio), QString::fromUtf8(name));
        }
        // Each picture beside them is 32 x 32 and shows whole.
        int pictures = 0;
        for (QLabel* label : f.window->findChildren<QLabel*>()) {
            // Text labels have no pixmap, and a picture without a tool tip is not one of the
            // layout pictures counted here.
            if (label->pixmap().isNull() || label->toolTip().isEmpty()) {
                continue;
            }
            ++pictures;
            // The device independent size divides out the pixel ratio: a 64 x 64 pixmap with ratio
            // 2 still counts as 32 x 32, so the check holds on high-density screens too.
            QCOMPARE(label->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
            QVERIFY(label->width() >= 32 && label->height() >= 32);
        }
        // Without this count the loop would pass even if it found no pictures at all. Six is one
        // for each layout in the table above.
        QCOMPARE(pictures, 6);
    }

    void controlsAreNamedForScreenReaders() {
        WindowFixture f("accessible-names");
        const std::pair<int, const char*> names[] = {
            {mw::kMainHeaderEdit, "Nagłówek główny"},
            {mw::kDescHeaderEdit, "Nagłówek tabeli z opisem"},
            {mw::kPhoneEdit, "Telefon"},
            {mw::kGaduGaduEdit, "Gadu-Gadu"},
            {mw::kBankAccountEdit, "Numer konta"},
            {mw::kTermsEdit, "Regulamin aukcji"},
            {mw::kShipping1Edit, "Koszt wysyłki 1"},
            {mw::kShipping4Edit, "Koszt wysyłki 4"},
            {mw::kDescriptionEdit, "Opis sprzedawanego przedmiotu"},
            {mw::kSchemeCombo, "Schemat"},
            {mw::kBackgroundCombo, "Obraz tła"},
            {mw::kBannerCombo, "Banner"},
            {mw::kPageEnterCombo, "Wejście na stronę"},
            {mw::kSiteExitCombo, "Wyjście z witryny"},
            {mw::kPageEnterTime, "Czas akcji: Wejście na stronę"},
            {mw::kSiteExitTime, "Czas akcji: Wyjście z witryny"},
            {mw::kBackgroundColourButton, "Kolor: tło strony"},
            {mw::kActiveLinkColourButton, "Kolor: link aktywny"},
            {mw::kVisitedLinkColourButton, "Kolor: link odwiedzony"},
            {mw::kMainHeaderBgColourButton, "Kolor: tło nagłówka głównego"},
            {mw::kTableTextColourButton, "Kolor: tekst w tabelach"},
            {mw::kHeaderTextColourButton, "Kolor: tekst nagłówków"},
            {mw::kTableBorderColourButton, "Kolor: obramowanie tabel"},
            {mw::kTableFillColourButton, "Kolor: wypełnienie tabel"},
            {mw::kMainHeaderColourButton, "Kolor: tekst nagłówka głównego"},
            {mw::kDescColourButton, "Kolor: tekst opisu"},
            {mw::kPreviewButton, "Uruchom podgląd strony aukcji"},
            {mw::kSaveAllButton, "Zapisz wszystko: kopia w formacie zapis.dk"},
            {mw::kLoadAllButton, "Wczytaj wszystko: kopia w formacie zapis.dk"},
        };
        for (const auto& [id, name] : names) {
            auto* control = f.control<QWidget>(id);
            // The property is checked for every entry, drop-down lists included, since the
            // interface check below leaves those out.
            QCOMPARE(control->accessibleName(), QString::fromUtf8(name));
            // On Linux a drop-down list is read by its current item and its label.
            if (qobject_cast<QComboBox*>(control) == nullptr) {
                QCOMPARE(accessibleName(control), QString::fromUtf8(name));
            }
        }
        // A label's mnemonic and click go to its control.
        for (QLabel* label : f.window->findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("Telefon")) {
                QCOMPARE(label->buddy(), f.control<QWidget>(mw::kPhoneEdit));
            }
        }
    }

    void keysRunTheMainCommandsFromAnyField() {
        WindowFixture f("shortcuts");
        showActive(f);
        auto* phone = f.control<QLineEdit>(mw::kPhoneEdit);
        phone->setFocus();
        // 601 is the value that goes into the project file; seeing it again later proves that the
        // file was read.
        phone->setText(QStringLiteral("601"));

        const QString project = QString::fromStdString(f.path("oferta.lotrix").string());
        f.prompter.answerFile(project);
        QTest::keyClick(phone, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(std::filesystem::exists(f.path("oferta.lotrix")));
        QCOMPARE(f.status(), QStringLiteral("Zapisano projekt."));

        // The edit makes the project differ from its file, so Ctrl+O first asks about saving and
        // then for a file. The two answers are queued in that order. If 601 comes back, the file's
        // value has replaced 999.
        phone->setText(QStringLiteral("999"));
        f.prompter.answerQuestion(QStringLiteral("Nie zapisuj"));
        f.prompter.answerFile(project);
        QTest::keyClick(phone, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(phone->text(), QStringLiteral("601"));
        QCOMPARE(f.status(), QStringLiteral("Wczytano projekt."));

        // One field has a single line and the other several. In both, Ctrl+Enter must create the
        // page and must not type a line break into the field.
        for (const int id : {mw::kMainHeaderEdit, mw::kDescriptionEdit}) {
            // Emptied on each pass, so text found afterwards can only come from this key press and
            // not from the field before.
            QApplication::clipboard()->clear();
            auto* field = f.control<QWidget>(id);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
            QVERIFY2(!QApplication::clipboard()->text().isEmpty(), qPrintable(QString::number(id)));
            QVERIFY(!f.text(id).contains(QLatin1Char('\n')));
        }

        // F5 previews; a browser that cannot start says so.
        f.window->form().m_browserPath = "/nie/ma/takiej/przegladarki";
        // Drops messages from the earlier steps, so the count of one below belongs to F5 alone.
        f.prompter.messages.clear();
        QTest::keyClick(phone, Qt::Key_F5);
        QCOMPARE(f.status(), QStringLiteral("Nie otwarto podglądu."));
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});

        // Ctrl+Shift+Enter opens the description the marketplace accepts.
        QTest::keyClick(phone, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
        // The dialog is still visible after keyClick has returned, so it is not modal and needs no
        // whenModal handler.
        auto* marketplace = f.window->findChild<CMarketplaceDlg*>();
        QVERIFY(marketplace != nullptr && marketplace->isVisible());
        marketplace->close();

        QStringList names;
        for (QAction* action : f.window->actions()) {
            names << action->text() + QLatin1Char('=') + action->shortcut().toString();
        }
        // Sorting makes the comparison independent of the order in which the window adds its
        // actions. The whole list is compared, so a new action, a renamed one or a changed
        // shortcut has to be entered here as well.
        names.sort();
        QCOMPARE(names, QStringList({"&Nowy=Ctrl+N", "&Otwórz…=Ctrl+O", "&Zapisz=Ctrl+S",
                                     "Opis dla Allegro=Ctrl+Shift+Return", "Podgląd=F5",
                                     "Utwórz aukcję!=Ctrl+Return", "Zapisz &jako…=Ctrl+Shift+S"}));
    }

    void dropDownListsOpenWideEnoughAndAScreenfulAtATime() {
        WindowFixture f("drop-downs");
        showActive(f);
        for (const int id :
             {mw::kPageEnterCombo, mw::kBackgroundCombo, mw::kBannerCombo, mw::kSchemeCombo}) {
            auto* combo = f.control<QComboBox>(id);
            int longest = 0;
            for (int i = 0; i < combo->count(); ++i) {
                // Width of the widest entry in pixels, measured in the list's own font.
                longest =
                    std::max(longest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
            }
            combo->showPopup();
            QAbstractItemView* view = combo->view();
            QTRY_VERIFY(view->isVisible());
            // The viewport leaves out the frame and any scroll bar, so an entry that fits here is
            // not covered by either.
            QVERIFY2(view->viewport()->width() >= longest, qPrintable(QString::number(id)));
            // The limit is in rows, not pixels, and so follows the font: with rows 20 pixels high
            // the popup may be at most 340 high.
            QVERIFY(view->height() <= 17 * view->sizeHintForRow(0));
            combo->hidePopup();
        }

        // The text editor's sizes show 12 at a time.
        int shownSizes = 0;
        lotrix::test::whenModal([&shownSizes](QDialog& editor) {
            auto* sizes =
                editor.findChild<QComboBox*>(QString::number(ids::textEditor::kSizeCombo));
            sizes->showPopup();
            QTRY_VERIFY(sizes->view()->isVisible());
            // Whole-number division drops a partly shown row: a viewport of 238 pixels with rows
            // of 20 gives 11, not 12. That is why both 11 and 12 are accepted below. The starting
            // value 0 fails that check if the handler never ran.
            shownSizes = sizes->view()->viewport()->height() / sizes->view()->sizeHintForRow(0);
            // A visible scroll bar shows that there are more sizes than fit at once.
            QVERIFY(sizes->view()->verticalScrollBar()->isVisible());
            sizes->hidePopup();
        });
        f.click(mw::kTextEditorButton);
        QVERIFY(shownSizes >= 11 && shownSizes <= 12);
    }

    void aPushedLineEditShowsTheStartOfItsText() {
        WindowFixture f("line-start");
        // The text goes into the form, and push() carries it to the widgets. QLineEdit::setText
        // leaves the cursor at the end, which would scroll a text this long until its start is out
        // of sight, so the cursor has to be moved back to 0.
        f.window->form().m_mainHeader = "Początek " + std::string(300, 'x') + " koniec";
        f.window->push();
        QCOMPARE(f.control<QLineEdit>(mw::kMainHeaderEdit)->cursorPosition(), 0);
    }

    void thePaletteTakesATypedColourAndMovesByArrows() {
        WindowFixture f("palette-keys");
        showActive(f);
        lotrix::test::whenModal([](QDialog& palette) {
            auto* own =
                palette.findChild<QLineEdit*>(QString::number(ids::palette::kOwnColourEdit));
            // keyClicks sends its keys straight to the field whether or not it has focus, so focus
            // is checked on its own: the user can type a colour as soon as the palette opens.
            QCOMPARE(palette.focusWidget(), own);
            QTest::keyClicks(own, QStringLiteral("#ABCDEF"));
            QTest::keyClick(own, Qt::Key_Return);
        });
        f.click(mw::kBackgroundColourButton);
        QCOMPARE(f.text(mw::kBackgroundColourText), QStringLiteral("#ABCDEF"));

        lotrix::test::whenModal([](QDialog& palette) {
            // Finds a swatch by row and then column; its object name is the control number written
            // in decimal.
            const auto swatch = [&palette](int row, int column) {
                return palette.findChild<QWidget*>(
                    QString::number(ids::palette::swatchControl(row, column)));
            };
            swatch(0, 0)->setFocus();
            // The walk goes from (0,0) right to (0,1), down to (1,1) and left to (1,0), where
            // another Left changes nothing. Each key is sent to the swatch that should have focus
            // by then, and Space picks the last one.
            QTest::keyClick(swatch(0, 0), Qt::Key_Right);
            QCOMPARE(QApplication::focusWidget(), swatch(0, 1));
            QTest::keyClick(swatch(0, 1), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), swatch(1, 1));
            QTest::keyClick(swatch(1, 1), Qt::Key_Left);
            QTest::keyClick(swatch(1, 0), Qt::Key_Left); // the edge stops it
            QCOMPARE(QApplication::focusWidget(), swatch(1, 0));
            QTest::keyClick(swatch(1, 0), Qt::Key_Space);
        });
        f.click(mw::kActiveLinkColourButton);
        QCOMPARE(f.text(mw::kActiveLinkColourText),
                 QString::fromStdString(WebSafePalette::colour(1, 0)));
    }

    void aDarkDesktopStillGetsBlackOnWhite() {
        QPalette dark;
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::ToolTipBase}) {
            // Without a colour group, setColor sets the active, inactive and disabled groups
            // alike, so the whole input palette is dark.
            dark.setColor(role, QColor(0x30, 0x30, 0x30));
        }
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
            dark.setColor(role, QColor(0xee, 0xee, 0xee));
        }
        const QPalette shown = programPalette(dark);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
                {QPalette::Window, QPalette::WindowText},
                {QPalette::Base, QPalette::Text},
                {QPalette::Button, QPalette::ButtonText},
                {QPalette::ToolTipBase, QPalette::ToolTipText}};
            for (const auto& [background, text] : pairs) {
                // Lightness runs from 0 to 255. The grey put in above has 48, so a background
                // passed through unchanged fails.
                QVERIFY(shown.color(group, background).lightness() > 220);
                QCOMPARE(shown.color(group, text), QColor(Qt::black));
            }
        }
        QVERIFY(shown.color(QPalette::Disabled, QPalette::Button).lightness() > 220);
        // Disabled text may be grey instead of black, but must stay more than 60 steps darker than
        // its button. The input's text, at 238, would fail.
        QVERIFY(shown.color(QPalette::Disabled, QPalette::ButtonText).lightness() < 160);
    }

    // Qt takes the "@2x" file beside a picture on a high-density screen.
    void everyPictureHasATwiceAsLargeVersion() {
        QStringList names;
        for (const int number : test::kWindowPictures) {
            names << QString::number(number);
        }
        // The program icon exists in two sizes, with the size as part of the file name.
        names << QStringLiteral("%1-32").arg(ids::pictures::kProgramIcon)
              << QStringLiteral("%1-48").arg(ids::pictures::kProgramIcon);
        for (const QString& name : names) {
            const QSize size = QImage(QStringLiteral(":/pictures/%1.png").arg(name)).size();
            // Must come before the comparison below. A picture that cannot be loaded has size 0 x
            // 0, and twice that is still 0 x 0, so two absent files would compare as equal.
            QVERIFY2(!size.isEmpty(), qPrintable(name));
            QCOMPARE(QImage(QStringLiteral(":/pictures/%1@2x.png").arg(name)).size(), size * 2);
        }
        // Ties the doubling to a known size: the plain file is 32 x 32 and therefore its large
        // version 64 x 64, as the layout labels expect.
        QCOMPARE(QImage(QStringLiteral(":/pictures/%1.png").arg(ids::pictures::kLeftColumnLayout))
                     .size(),
                 QSize(32, 32));
    }
};

QTEST_MAIN(ReadableControlsTest)
#include "ReadableControlsTest.moc"

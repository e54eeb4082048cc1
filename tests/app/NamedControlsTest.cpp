/*
 * Checks that the numbered controls of the main window and its dialogs agree with the id
 * constants, using one table, kNamed, in both directions. One test goes from a table row to the
 * widget, finding its dialog by title, then the control by number, then checking its class.
 * Another goes from the widgets back to the table and fails on a number that has no row for that
 * dialog. The table stands for the naming header here, so a new id needs a row as well. Menu
 * commands and pictures are checked against lists of their own. Each test method builds its own
 * window, so the methods share nothing but constant data.
 */
#include "WindowTestSupport.h"
#include "colour/qt/PaletteControls.h"
#include "resources/Pictures.h"
#include "widgets/ControlIds.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QtTest>
#include <set>

using namespace lotrix;
using lotrix::test::WindowFixture;

namespace {

// Every name of the naming header, where it must be and what it must be.
struct Named {
    // Serves only as a label in the test output. It is a plain string that the compiler does not
    // tie to id, so a renamed constant has to be changed in both places.
    const char* name;
    // Compared with windowTitle() letter for letter, so a retitled dialog needs its rows changed
    // too, or dialogOf() finds nothing for them.
    const char* dialog; // the title; empty for the window itself
    // Unique only together with the dialog: kOk and kCancel are used again in several dialogs,
    // which is why lookups start from the dialog and not from the whole window.
    int id;
    // A class name as Qt's meta-object system spells it, namespace included, as in
    // "lotrix::DurationEdit". A base class is enough: a row with "QAbstractButton" accepts a
    // QPushButton or a QToolButton, while a row with "QPushButton" turns the QToolButton down.
    const char* type;
};

// Rows may stand in any order, since both readers walk the whole table. The pair of name and
// dialog should stay unique, because it becomes the label of a test row: kOk appears many times,
// but "Dodaj link: kOk" only once. Ids held in arrays, such as textEditor::kAlignButtons, take one
// row per element.
const Named kNamed[] = {
    {"mainWindow::kCreatePage", "", ids::mainWindow::kCreatePage, "QPushButton"},
    {"mainWindow::kMainHeaderColourButton", "", ids::mainWindow::kMainHeaderColourButton,
     "QAbstractButton"},
    {"mainWindow::kHeaderTextColourButton", "", ids::mainWindow::kHeaderTextColourButton,
     "QAbstractButton"},
    {"mainWindow::kMainHeaderEdit", "", ids::mainWindow::kMainHeaderEdit, "QLineEdit"},
    {"mainWindow::kDescHeaderEdit", "", ids::mainWindow::kDescHeaderEdit, "QLineEdit"},
    {"mainWindow::kPageEnterCombo", "", ids::mainWindow::kPageEnterCombo, "QComboBox"},
    {"mainWindow::kPageEnterTime", "", ids::mainWindow::kPageEnterTime, "lotrix::DurationEdit"},
    {"mainWindow::kPageExitCombo", "", ids::mainWindow::kPageExitCombo, "QComboBox"},
    {"mainWindow::kPageExitTime", "", ids::mainWindow::kPageExitTime, "lotrix::DurationEdit"},
    {"mainWindow::kSiteEnterCombo", "", ids::mainWindow::kSiteEnterCombo, "QComboBox"},
    {"mainWindow::kSiteEnterTime", "", ids::mainWindow::kSiteEnterTime, "lotrix::DurationEdit"},
    {"mainWindow::kSiteExitCombo", "", ids::mainWindow::kSiteExitCombo, "QComboBox"},
    {"mainWindow::kSiteExitTime", "", ids::mainWindow::kSiteExitTime, "lotrix::DurationEdit"},
    {"mainWindow::kBackgroundCombo", "", ids::mainWindow::kBackgroundCombo, "QComboBox"},
    {"mainWindow::kBackgroundColourButton", "", ids::mainWindow::kBackgroundColourButton,
     "QAbstractButton"},
    {"mainWindow::kActiveLinkColourButton", "", ids::mainWindow::kActiveLinkColourButton,
     "QAbstractButton"},
    {"mainWindow::kVisitedLinkColourButton", "", ids::mainWindow::kVisitedLinkColourButton,
     "QAbstractButton"},
    {"mainWindow::kTableTextColourButton", "", ids::mainWindow::kTableTextColourButton,
     "QAbstractButton"},
    {"mainWindow::kTableBorderColourButton", "", ids::mainWindow::kTableBorderColourButton,
     "QAbstractButton"},
    {"mainWindow::kBannerCombo", "", ids::mainWindow::kBannerCombo, "QComboBox"},
    {"mainWindow::kSchemeCombo", "", ids::mainWindow::kSchemeCombo, "QComboBox"},
    {"mainWindow::kGalleryCheck", "", ids::mainWindow::kGalleryCheck, "QCheckBox"},
    {"mainWindow::kHighlightLinksCheck", "", ids::mainWindow::kHighlightLinksCheck, "QCheckBox"},
    {"mainWindow::kShipping1Edit", "", ids::mainWindow::kShipping1Edit, "QLineEdit"},
    {"mainWindow::kShipping2Edit", "", ids::mainWindow::kShipping2Edit, "QLineEdit"},
    {"mainWindow::kBankAccountEdit", "", ids::mainWindow::kBankAccountEdit, "QLineEdit"},
    {"mainWindow::kShipping3Edit", "", ids::mainWindow::kShipping3Edit, "QLineEdit"},
    {"mainWindow::kShipping4Edit", "", ids::mainWindow::kShipping4Edit, "QLineEdit"},
    {"mainWindow::kDescriptionEdit", "", ids::mainWindow::kDescriptionEdit, "QPlainTextEdit"},
    {"mainWindow::kTermsEdit", "", ids::mainWindow::kTermsEdit, "QPlainTextEdit"},
    {"mainWindow::kSaveSellerDataButton", "", ids::mainWindow::kSaveSellerDataButton,
     "QAbstractButton"},
    {"mainWindow::kImportSellerDataButton", "", ids::mainWindow::kImportSellerDataButton,
     "QAbstractButton"},
    {"mainWindow::kAlignRightButton", "", ids::mainWindow::kAlignRightButton, "QAbstractButton"},
    {"mainWindow::kAlignLeftButton", "", ids::mainWindow::kAlignLeftButton, "QAbstractButton"},
    {"mainWindow::kCentreButton", "", ids::mainWindow::kCentreButton, "QAbstractButton"},
    {"mainWindow::kJustifyButton", "", ids::mainWindow::kJustifyButton, "QAbstractButton"},
    {"mainWindow::kNewLineButton", "", ids::mainWindow::kNewLineButton, "QAbstractButton"},
    {"mainWindow::kAddLinkButton", "", ids::mainWindow::kAddLinkButton, "QAbstractButton"},
    {"mainWindow::kBackgroundColourText", "", ids::mainWindow::kBackgroundColourText, "QLabel"},
    {"mainWindow::kActiveLinkColourText", "", ids::mainWindow::kActiveLinkColourText, "QLabel"},
    {"mainWindow::kVisitedLinkColourText", "", ids::mainWindow::kVisitedLinkColourText, "QLabel"},
    {"mainWindow::kTableTextColourText", "", ids::mainWindow::kTableTextColourText, "QLabel"},
    {"mainWindow::kTableBorderColourText", "", ids::mainWindow::kTableBorderColourText, "QLabel"},
    {"mainWindow::kMainHeaderColourText", "", ids::mainWindow::kMainHeaderColourText, "QLabel"},
    {"mainWindow::kHeaderTextColourText", "", ids::mainWindow::kHeaderTextColourText, "QLabel"},
    {"mainWindow::kTableFillColourButton", "", ids::mainWindow::kTableFillColourButton,
     "QAbstractButton"},
    {"mainWindow::kTableFillColourText", "", ids::mainWindow::kTableFillColourText, "QLabel"},
    {"mainWindow::kAddPhotoButton", "", ids::mainWindow::kAddPhotoButton, "QAbstractButton"},
    {"mainWindow::kPhoneEdit", "", ids::mainWindow::kPhoneEdit, "QLineEdit"},
    {"mainWindow::kGaduGaduEdit", "", ids::mainWindow::kGaduGaduEdit, "QLineEdit"},
    {"mainWindow::kDescColourText", "", ids::mainWindow::kDescColourText, "QLabel"},
    {"mainWindow::kMainHeaderBgColourButton", "", ids::mainWindow::kMainHeaderBgColourButton,
     "QAbstractButton"},
    {"mainWindow::kMainHeaderBgColourText", "", ids::mainWindow::kMainHeaderBgColourText, "QLabel"},
    {"mainWindow::kAskSellerCheck", "", ids::mainWindow::kAskSellerCheck, "QCheckBox"},
    {"mainWindow::kSaveSchemeButton", "", ids::mainWindow::kSaveSchemeButton, "QAbstractButton"},
    {"mainWindow::kImportSchemeButton", "", ids::mainWindow::kImportSchemeButton,
     "QAbstractButton"},
    {"mainWindow::kDescColourButton", "", ids::mainWindow::kDescColourButton, "QAbstractButton"},
    {"mainWindow::kGradientCheck", "", ids::mainWindow::kGradientCheck, "QCheckBox"},
    {"mainWindow::kTextEditorButton", "", ids::mainWindow::kTextEditorButton, "QAbstractButton"},
    {"mainWindow::kCentreLayoutRadio", "", ids::mainWindow::kCentreLayoutRadio, "QRadioButton"},
    {"mainWindow::kLeftColumnLayoutRadio", "", ids::mainWindow::kLeftColumnLayoutRadio,
     "QRadioButton"},
    {"mainWindow::kRowsLayoutRadio", "", ids::mainWindow::kRowsLayoutRadio, "QRadioButton"},
    {"mainWindow::kRightColumnLayoutRadio", "", ids::mainWindow::kRightColumnLayoutRadio,
     "QRadioButton"},
    {"mainWindow::kPopOutMenuLayoutRadio", "", ids::mainWindow::kPopOutMenuLayoutRadio,
     "QRadioButton"},
    {"mainWindow::kCustomLayoutRadio", "", ids::mainWindow::kCustomLayoutRadio, "QRadioButton"},
    {"mainWindow::kBlockRightClickCheck", "", ids::mainWindow::kBlockRightClickCheck, "QCheckBox"},
    {"mainWindow::kKeywordsCheck", "", ids::mainWindow::kKeywordsCheck, "QCheckBox"},
    {"mainWindow::kPreviewButton", "", ids::mainWindow::kPreviewButton, "QAbstractButton"},
    {"mainWindow::kSaveAllButton", "", ids::mainWindow::kSaveAllButton, "QAbstractButton"},
    {"mainWindow::kLoadAllButton", "", ids::mainWindow::kLoadAllButton, "QAbstractButton"},
    {"mainWindow::kPanelCheck", "", ids::mainWindow::kPanelCheck, "QCheckBox"},
    {"textEditor::kSaveAndClose", "Edycja tekstu", ids::textEditor::kSaveAndClose, "QPushButton"},
    {"textEditor::kTextColourButton", "Edycja tekstu", ids::textEditor::kTextColourButton,
     "QAbstractButton"},
    {"textEditor::kNeonColourButton", "Edycja tekstu", ids::textEditor::kNeonColourButton,
     "QAbstractButton"},
    {"textEditor::kTextEdit", "Edycja tekstu", ids::textEditor::kTextEdit, "QPlainTextEdit"},
    {"textEditor::kLinkEdit", "Edycja tekstu", ids::textEditor::kLinkEdit, "QLineEdit"},
    {"textEditor::kSizeCombo", "Edycja tekstu", ids::textEditor::kSizeCombo, "QComboBox"},
    {"textEditor::kCodeEdit", "Edycja tekstu", ids::textEditor::kCodeEdit, "QPlainTextEdit"},
    {"textEditor::kFontCombo", "Edycja tekstu", ids::textEditor::kFontCombo, "QComboBox"},
    {"textEditor::kCollapseButton", "Edycja tekstu", ids::textEditor::kCollapseButton,
     "QAbstractButton"},
    {"textEditor::kAddPhotoButton", "Edycja tekstu", ids::textEditor::kAddPhotoButton,
     "QAbstractButton"},
    {"textEditor::kNewLineButton", "Edycja tekstu", ids::textEditor::kNewLineButton,
     "QAbstractButton"},
    {"textEditor::kAddPieceButton", "Edycja tekstu", ids::textEditor::kAddPieceButton,
     "QAbstractButton"},
    {"textEditor::kBoldButton", "Edycja tekstu", ids::textEditor::kBoldButton, "QAbstractButton"},
    {"textEditor::kItalicButton", "Edycja tekstu", ids::textEditor::kItalicButton,
     "QAbstractButton"},
    {"textEditor::kUnderlineButton", "Edycja tekstu", ids::textEditor::kUnderlineButton,
     "QAbstractButton"},
    {"textEditor::kGalleryButton", "Edycja tekstu", ids::textEditor::kGalleryButton,
     "QAbstractButton"},
    {"textEditor::kAlignButtons[0]", "Edycja tekstu", ids::textEditor::kAlignButtons[0],
     "QAbstractButton"},
    {"textEditor::kAlignButtons[1]", "Edycja tekstu", ids::textEditor::kAlignButtons[1],
     "QAbstractButton"},
    {"textEditor::kAlignButtons[2]", "Edycja tekstu", ids::textEditor::kAlignButtons[2],
     "QAbstractButton"},
    {"textEditor::kAlignButtons[3]", "Edycja tekstu", ids::textEditor::kAlignButtons[3],
     "QAbstractButton"},
    {"textEditor::kTextColourText", "Edycja tekstu", ids::textEditor::kTextColourText, "QLabel"},
    {"textEditor::kModeRadios[0]", "Edycja tekstu", ids::textEditor::kModeRadios[0],
     "QRadioButton"},
    {"textEditor::kModeRadios[1]", "Edycja tekstu", ids::textEditor::kModeRadios[1],
     "QRadioButton"},
    {"textEditor::kModeRadios[2]", "Edycja tekstu", ids::textEditor::kModeRadios[2],
     "QRadioButton"},
    {"textEditor::kNeonColourText", "Edycja tekstu", ids::textEditor::kNeonColourText, "QLabel"},
    {"textEditor::kDirectionRadios[0]", "Edycja tekstu", ids::textEditor::kDirectionRadios[0],
     "QRadioButton"},
    {"textEditor::kDirectionRadios[1]", "Edycja tekstu", ids::textEditor::kDirectionRadios[1],
     "QRadioButton"},
    {"textEditor::kDelayEdit", "Edycja tekstu", ids::textEditor::kDelayEdit, "QSpinBox"},
    {"textEditor::kAmountEdit", "Edycja tekstu", ids::textEditor::kAmountEdit, "QSpinBox"},
    {"textEditor::kBehaviourRadios[0]", "Edycja tekstu", ids::textEditor::kBehaviourRadios[0],
     "QRadioButton"},
    {"textEditor::kBehaviourRadios[1]", "Edycja tekstu", ids::textEditor::kBehaviourRadios[1],
     "QRadioButton"},
    {"textEditor::kBehaviourRadios[2]", "Edycja tekstu", ids::textEditor::kBehaviourRadios[2],
     "QRadioButton"},
    {"textEditor::kColourLabel", "Edycja tekstu", ids::textEditor::kColourLabel, "QLabel"},
    {"textEditor::kTextGroup", "Edycja tekstu", ids::textEditor::kTextGroup, "QGroupBox"},
    {"photo::kInsert", "Dodaj zdjęcie", ids::photo::kInsert, "QPushButton"},
    {"photo::kClose", "Dodaj zdjęcie", ids::photo::kClose, "QPushButton"},
    {"photo::kAddButton", "Dodaj zdjęcie", ids::photo::kAddButton, "QAbstractButton"},
    {"photo::kClearButton", "Dodaj zdjęcie", ids::photo::kClearButton, "QAbstractButton"},
    {"photo::kAddressEdit", "Dodaj zdjęcie", ids::photo::kAddressEdit, "QLineEdit"},
    {"photo::kWidthEdit", "Dodaj zdjęcie", ids::photo::kWidthEdit, "QLineEdit"},
    {"photo::kWebSourceRadio", "Dodaj zdjęcie", ids::photo::kWebSourceRadio, "QRadioButton"},
    {"photo::kGallerySourceRadio", "Dodaj zdjęcie", ids::photo::kGallerySourceRadio,
     "QRadioButton"},
    {"photo::kOriginalSizeRadio", "Dodaj zdjęcie", ids::photo::kOriginalSizeRadio, "QRadioButton"},
    {"photo::kFittedSizeRadio", "Dodaj zdjęcie", ids::photo::kFittedSizeRadio, "QRadioButton"},
    {"photo::kList", "Dodaj zdjęcie", ids::photo::kList, "QListWidget"},
    {"photo::kAddressGroup", "Dodaj zdjęcie", ids::photo::kAddressGroup, "QGroupBox"},
    {"link::kTitleEdit", "Dodaj link", ids::link::kTitleEdit, "QLineEdit"},
    {"link::kUrlEdit", "Dodaj link", ids::link::kUrlEdit, "QLineEdit"},
    {"keywords::kUseButton", "Słowa kluczowe", ids::keywords::kUseButton, "QAbstractButton"},
    {"keywords::kAddButton", "Słowa kluczowe", ids::keywords::kAddButton, "QAbstractButton"},
    {"keywords::kNewKeywordEdit", "Słowa kluczowe", ids::keywords::kNewKeywordEdit, "QLineEdit"},
    {"keywords::kList", "Słowa kluczowe", ids::keywords::kList, "QListWidget"},
    {"panel::kCodeEdit", "Panel aukcji trwających", ids::panel::kCodeEdit, "QPlainTextEdit"},
    {"panel::kPlaceRadios[0]", "Panel aukcji trwających", ids::panel::kPlaceRadios[0],
     "QRadioButton"},
    {"panel::kPlaceRadios[1]", "Panel aukcji trwających", ids::panel::kPlaceRadios[1],
     "QRadioButton"},
    {"panel::kPlaceRadios[2]", "Panel aukcji trwających", ids::panel::kPlaceRadios[2],
     "QRadioButton"},
    {"panel::kPlaceRadios[3]", "Panel aukcji trwających", ids::panel::kPlaceRadios[3],
     "QRadioButton"},
    {"rightClick::kAlertEdit", "Blokada prawego klawisza myszki", ids::rightClick::kAlertEdit,
     "QLineEdit"},
    {"layout::kLeftSellerCheck", "Konfiguracja układu strony", ids::layout::kLeftSellerCheck,
     "QCheckBox"},
    {"layout::kLeftContactCheck", "Konfiguracja układu strony", ids::layout::kLeftContactCheck,
     "QCheckBox"},
    {"layout::kLeftAccountCheck", "Konfiguracja układu strony", ids::layout::kLeftAccountCheck,
     "QCheckBox"},
    {"layout::kLeftTermsCheck", "Konfiguracja układu strony", ids::layout::kLeftTermsCheck,
     "QCheckBox"},
    {"layout::kLeftShippingCheck", "Konfiguracja układu strony", ids::layout::kLeftShippingCheck,
     "QCheckBox"},
    {"layout::kRightSellerCheck", "Konfiguracja układu strony", ids::layout::kRightSellerCheck,
     "QCheckBox"},
    {"layout::kRightContactCheck", "Konfiguracja układu strony", ids::layout::kRightContactCheck,
     "QCheckBox"},
    {"layout::kRightAccountCheck", "Konfiguracja układu strony", ids::layout::kRightAccountCheck,
     "QCheckBox"},
    {"layout::kRightTermsCheck", "Konfiguracja układu strony", ids::layout::kRightTermsCheck,
     "QCheckBox"},
    {"layout::kRightShippingCheck", "Konfiguracja układu strony", ids::layout::kRightShippingCheck,
     "QCheckBox"},
    {"palette::kHelpButton", "Paleta kolorów", ids::palette::kHelpButton, "QAbstractButton"},
    {"palette::kOwnColourEdit", "Paleta kolorów", ids::palette::kOwnColourEdit, "QLineEdit"},
    {"addresses::kObjectsEdit", "Adresy stron z obiektami", ids::addresses::kObjectsEdit,
     "QLineEdit"},
    {"addresses::kBannerEdit", "Adresy stron z obiektami", ids::addresses::kBannerEdit,
     "QLineEdit"},
    {"addresses::kBackgroundEdit", "Adresy stron z obiektami", ids::addresses::kBackgroundEdit,
     "QLineEdit"},
    {"browserPath::kFindButton", "Ścieżka adresowa do przeglądarki", ids::browserPath::kFindButton,
     "QAbstractButton"},
    {"browserPath::kHelpButton", "Ścieżka adresowa do przeglądarki", ids::browserPath::kHelpButton,
     "QAbstractButton"},
    {"browserPath::kPathEdit", "Ścieżka adresowa do przeglądarki", ids::browserPath::kPathEdit,
     "QLineEdit"},
    {"sellerId::kNumberEdit", "Numer sprzedającego", ids::sellerId::kNumberEdit, "QLineEdit"},
    {"sellerId::kReasonLabel", "Numer sprzedającego", ids::sellerId::kReasonLabel, "QLabel"},
    {"kOk", "Dodaj link", ids::kOk, "QPushButton"},
    {"kCancel", "Dodaj link", ids::kCancel, "QPushButton"},
    {"kOk", "Panel aukcji trwających", ids::kOk, "QPushButton"},
    {"kCancel", "Panel aukcji trwających", ids::kCancel, "QPushButton"},
    {"kOk", "Blokada prawego klawisza myszki", ids::kOk, "QPushButton"},
    {"kOk", "Konfiguracja układu strony", ids::kOk, "QPushButton"},
    {"kOk", "Paleta kolorów", ids::kOk, "QPushButton"},
    {"kCancel", "Paleta kolorów", ids::kCancel, "QPushButton"},
    {"kOk", "Adresy stron z obiektami", ids::kOk, "QPushButton"},
    {"kCancel", "Adresy stron z obiektami", ids::kCancel, "QPushButton"},
    {"kOk", "Ścieżka adresowa do przeglądarki", ids::kOk, "QPushButton"},
    {"kCancel", "Ścieżka adresowa do przeglądarki", ids::kCancel, "QPushButton"},
    {"kOk", "Numer sprzedającego", ids::kOk, "QPushButton"},
    {"kCancel", "Numer sprzedającego", ids::kCancel, "QPushButton"},
    {"kOk", "O programie Lotrix", ids::kOk, "QPushButton"},
};

// The window itself, or its dialog of that title.
QWidget* dialogOf(CMainDlg& window, const QString& title) {
    // findChildren() returns descendants and never the object it is called on, so the window has
    // to be handled apart from the search.
    if (title.isEmpty()) {
        return &window;
    }
    // The search is recursive and ignores visibility, so a hidden dialog is found as long as it
    // already exists somewhere below the window. If two dialogs had the same title, the first one
    // in the list would be returned. The pointer is borrowed from the window's object tree and
    // must not outlive it.
    for (QDialog* dialog : window.findChildren<QDialog*>()) {
        if (dialog->windowTitle() == title) {
            return dialog;
        }
    }
    // Reached when no existing dialog has the title. Callers test for null before they dereference
    // the result, so that a missing dialog shows up as a failed test and not as a crash.
    return nullptr;
}

// Tells numbered controls from the rest by their object name. The converted value is dropped and
// only the success flag counts: "1005" gives true, while "" and "qt_spinbox_lineedit" give false,
// as does a number too large for an int. Callers may therefore call toInt() on an accepted name
// without checking it again.
bool isNumber(const QString& name) {
    bool number = false;
    name.toInt(&number);
    return number;
}

} // namespace

// Qt Test runs the private slots one after another as separate tests, except those whose name ends
// in _data, which supply rows for the slot named before the suffix. A failed QVERIFY2 or QCOMPARE
// returns from the current slot only, so the remaining rows and tests still run.
class NamedControlsTest : public QObject {
    Q_OBJECT

private slots:
    // Paired with the test below purely by its name, so the two must be renamed together. The
    // column names and types here have to match the QFETCH lines there, and the values streamed
    // into a row must follow the order of the addColumn calls.
    void everyNamedControlIsInItsDialog_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("type");
        for (const Named& named : kNamed) {
            // Titles such as "Dodaj zdjęcie" hold letters outside Latin-1, so they must be decoded
            // as UTF-8 to equal the real window title. Class names are plain ASCII, and for them
            // Latin-1 is enough.
            const QString dialog = QString::fromUtf8(named.dialog);
            // The label tells which row failed. The window has no title in the table, so "okno"
            // takes its place: the first row reads "okno: mainWindow::kCreatePage", and a dialog
            // row reads "Dodaj link: link::kUrlEdit".
            QTest::newRow(qPrintable((dialog.isEmpty() ? QStringLiteral("okno") : dialog) +
                                     QStringLiteral(": ") + QLatin1String(named.name)))
                << dialog << named.id << QString::fromLatin1(named.type);
        }
    }
    // Runs once for each row of kNamed, with a new window each time, so no row depends on what an
    // earlier one did. The three checks go from dialog to control to class, and each one guards
    // the pointer that the next step uses.
    void everyNamedControlIsInItsDialog() {
        QFETCH(QString, dialog);
        QFETCH(int, id);
        QFETCH(QString, type);
        WindowFixture f("named-controls");
        // Has to come before dialogOf(), which only sees dialogs that exist at the moment it
        // searches.
        f.openTextEditorOnce();
        QWidget* owner = dialogOf(*f.window, dialog);
        QVERIFY2(owner != nullptr, qPrintable(dialog));
        // Asks for a plain QWidget, leaving the class to the check further down. A missing control
        // and a control of the wrong class thus fail with different messages: the first shows the
        // number, the second the class that was really found.
        auto* control = findControlIfAny<QWidget>(*owner, id);
        QVERIFY2(control != nullptr, qPrintable(QString::number(id)));
        // inherits() compares names along the whole chain of base classes, so the row may name
        // either the exact class or one of its ancestors.
        QVERIFY2(control->inherits(qPrintable(type)), control->metaObject()->className());
    }

    // The other way round: no control carries a number the header does not
    // name for its dialog. The palette's swatches are numbered by their rows.
    void everyNumberedControlIsNamed() {
        // One window serves all the dialogs here, because the loop only reads widgets and changes
        // nothing. The first number without a row ends the test, so further ones appear only after
        // that one has been dealt with.
        WindowFixture f("numbered-controls");
        f.openTextEditorOnce();
        // A set, so that a dialog with dozens of rows is scanned once. The empty title is among
        // them and stands for the main window. Only titles found in kNamed are visited, so a new
        // dialog joins this check with its first row in the table.
        std::set<QString> titles;
        for (const Named& named : kNamed) {
            titles.insert(QString::fromUtf8(named.dialog));
        }
        for (const QString& title : titles) {
            QWidget* owner = dialogOf(*f.window, title);
            QVERIFY2(owner != nullptr, qPrintable(title));
            // Collected afresh for each title, because a number is valid only within its own
            // dialog. A number that kNamed lists for "Dodaj link" alone does not excuse a control
            // in "Paleta kolorów" that carries it.
            std::set<int> named;
            for (const Named& entry : kNamed) {
                if (QString::fromUtf8(entry.dialog) == title) {
                    named.insert(entry.id);
                }
            }
            // From the main window this list also reaches into the dialogs, since they are its
            // descendants.
            for (QWidget* widget : owner->findChildren<QWidget*>()) {
                // window() gives the nearest enclosing top-level widget, which keeps a dialog's
                // controls out of the main window's turn. Without it, the kOk button of "Dodaj
                // link" would be looked up among the window's own ids. The swatch class is matched
                // by its full name as a string, so if that class were renamed its buttons would
                // fall under the check below.
                if (widget->window() == owner && isNumber(widget->objectName()) &&
                    !widget->inherits("lotrix::SwatchButton")) {
                    // The set holds a number at most once, so count() is 1 for a named number and
                    // 0 for an unknown one. The message gives the title and the number, which is
                    // what a new row in kNamed needs.
                    QVERIFY2(named.count(widget->objectName().toInt()) == 1,
                             qPrintable(title + QStringLiteral(": ") + widget->objectName()));
                }
            }
        }
    }

    // Works on QAction objects, which are not widgets and so are never met by the two tests above.
    // That is why the menu ids have no rows in kNamed.
    void everyMenuCommandIsInTheMenu() {
        WindowFixture f("menu-commands");
        // A new numbered menu command must be added to this list as well, or the comparison at the
        // end fails. The order does not matter, because both sides are turned into sets.
        const int commands[] = {ids::menu::kAddresses, ids::menu::kAbout, ids::menu::kBrowserPath,
                                ids::menu::kSellerId};
        std::set<int> numbered;
        for (QAction* action : f.window->findChildren<QAction*>()) {
            // Actions with no name or a textual one are passed over, so separators or submenu
            // entries without a number do not disturb the result.
            if (isNumber(action->objectName())) {
                numbered.insert(action->objectName().toInt());
            }
        }
        // Comparing whole sets checks both directions at once: a command without an action fails,
        // and so does an action whose number is not in the list. QCOMPARE wants the same type on
        // both sides, hence the set built from the array.
        QCOMPARE(numbered, std::set<int>(std::begin(commands), std::end(commands)));
    }

    // Goes through the picture numbers of the test support header and stops at the first whose
    // path does not exist, printing that path.
    void everyNamedPictureIsCompiledIn() {
        WindowFixture f("named-pictures");
        for (const int number : test::kWindowPictures) {
            QVERIFY2(QFile::exists(picturePath(number)), qPrintable(picturePath(number)));
        }
        // An icon made from a file that cannot be loaded is not necessarily null, so the test asks
        // for its sizes: an empty list means there is no picture behind it.
        QVERIFY(!programIcon().availableSizes().isEmpty());
    }
};

// Supplies main(), which creates the application object that widgets need before it runs the test
// class. The moc include has to follow the class, because Q_OBJECT is used in a .cpp file and the
// generated code needs the full definition above it.
QTEST_MAIN(NamedControlsTest)
#include "NamedControlsTest.moc"

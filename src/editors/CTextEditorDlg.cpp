#include "editors/CTextEditorDlg.h"

#include "resources/Pictures.h"
#include "widgets/ControlBuilder.h"
#include "widgets/DialogUnits.h"
#include "widgets/EditorWidgets.h"
#include "widgets/PromptMessageSink.h"
#include "widgets/TextFields.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace lotrix {

namespace {

// Dialog units: the generated code sits below the collapse line.
constexpr int kWidth = 400;
constexpr int kCollapsedHeight = 201;
constexpr int kExpandedHeight = 300;

QPushButton* pushLike(const char* caption, int id, QWidget* parent) {
    auto* button = numbered(new QPushButton(QString::fromUtf8(caption), parent), id);
    button->setCheckable(true);
    button->setAutoDefault(false);
    return button;
}

QPushButton* plainButton(const char* caption, int id, QWidget* parent) {
    auto* button = numbered(new QPushButton(QString::fromUtf8(caption), parent), id);
    button->setAutoDefault(false);
    return button;
}

QSpinBox* wholeNumber(int id, QWidget* parent) {
    auto* edit = numbered(new QSpinBox(parent), id);
    edit->setRange(0, 99999);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return edit;
}

// checkedId is -1 when no button is checked, which becomes index 0. The groups here number their
// buttons from 0 so that an id can serve as an index.
int checkedIndex(const QButtonGroup* group) {
    return std::max(group->checkedId(), 0);
}

// An index without a button changes nothing: for 4 in the alignment group, whose ids run from 0 to
// 3, button returns null and the earlier choice stays.
void checkIndex(QButtonGroup* group, int index) {
    if (QAbstractButton* button = group->button(index)) {
        button->setChecked(true);
    }
}

} // namespace

// m_photoDlg keeps a reference to m_photoState, so the state must stay declared before the dialog
// in the class; members are initialised in that order.
CTextEditorDlg::CTextEditorDlg(QWidget* parent)
    : QDialog(parent), m_photoState(editorPhotoDialogStartState()), m_photoDlg(m_photoState, this),
      m_palette(this) {
    setWindowTitle(QStringLiteral("Edycja tekstu"));
    buildControls();
    setTooltips();
    const DialogUnits du(*this);
    // Both heights must be set before setCollapsed, which fixes the window to one of them; until
    // then they are 0.
    m_expandedHeight = du.y(kExpandedHeight);
    m_collapsedHeight = du.y(kCollapsedHeight);
    setCollapsed(false);
}

void CTextEditorDlg::buildControls() {
    const DialogUnits du(*this);

    du.place(new QLabel(QStringLiteral("czcionka"), this), 7, 7, 60, 8);
    m_fontCombo = numbered(new QComboBox(this), 1007);
    for (const std::string& font : textEditorFonts()) {
        m_fontCombo->addItem(qtText(font));
    }
    setUpDropDown(m_fontCombo, 16);
    du.place(m_fontCombo, 7, 17, 100, 14);
    du.place(new QLabel(QStringLiteral("rozmiar"), this), 111, 7, 32, 8);
    m_sizeCombo = numbered(new QComboBox(this), 1005);
    for (int size = 1; size <= kFontSizeCount; ++size) {
        m_sizeCombo->addItem(QString::number(size));
    }
    setUpDropDown(m_sizeCombo, 12);
    du.place(m_sizeCombo, 111, 17, 32, 14);
    du.place(new QLabel(QStringLiteral("kolor"), this), 147, 20, 18, 8);
    m_colorLabel = numbered(new QLabel(this), 1244);
    du.place(m_colorLabel, 166, 7, 60, 8);
    m_textColourText = newColourText(this, 1231);
    du.place(m_textColourText, 166, 18, 44, 12);
    m_textColourButton = plainButton("", 1001, this);
    du.place(m_textColourButton, 214, 19, 10, 10);

    m_boldButton = pushLike("pogrubienie", 1021, this);
    du.place(m_boldButton, 7, 35, 54, 14);
    m_italicButton = pushLike("kursywa", 1022, this);
    du.place(m_italicButton, 63, 35, 54, 14);
    m_underlineButton = pushLike("podkreślenie", 1053, this);
    du.place(m_underlineButton, 119, 35, 54, 14);
    m_alignGroup = new QButtonGroup(this);
    const char* alignCaptions[4] = {"do lewej", "do prawej", "wyśrodkuj", "wyjustuj"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* button = pushLike(alignCaptions[i], 1227 + i, this);
        m_alignGroup->addButton(button, i);
        du.place(button, 7 + 55 * i, 51, 53, 14);
    }

    m_textGroup = numbered(new QGroupBox(this), 1245);
    du.place(m_textGroup, 7, 68, 220, 88);
    m_inputEdit = numbered(new QPlainTextEdit(this), 1003);
    du.place(m_inputEdit, 13, 79, 208, 71);

    du.place(new QGroupBox(QStringLiteral("Opcje dodatkowe"), this), 232, 7, 161, 170);
    m_modeGroup = new QButtonGroup(this);
    const char* modeCaptions[3] = {"zwykły sformatowany tekst", "neon (ruchomy tekst)",
                                   "link do strony"};
    for (int i = 0; i < 3; ++i) {
        auto* radio =
            numbered(new QRadioButton(QString::fromUtf8(modeCaptions[i]), this), 1232 + i);
        m_modeGroup->addButton(radio, i);
        du.place(radio, 239, 18 + 11 * i, 148, 10);
        connect(radio, &QRadioButton::clicked, this, &CTextEditorDlg::UpdateModeControls);
    }

    du.place(new QGroupBox(QStringLiteral("Kierunek"), this), 239, 53, 70, 45);
    m_directionGroup = new QButtonGroup(this);
    const char* directionCaptions[2] = {"w lewo", "w prawo"};
    for (int i = 0; i < 2; ++i) {
        auto* radio =
            numbered(new QRadioButton(QString::fromUtf8(directionCaptions[i]), this), 1236 + i);
        m_directionGroup->addButton(radio, i);
        du.place(radio, 245, 64 + 11 * i, 60, 10);
    }

    du.place(new QGroupBox(QStringLiteral("Zachowanie"), this), 313, 53, 74, 45);
    m_behaviorGroup = new QButtonGroup(this);
    const char* behaviorCaptions[3] = {"Przewijanie", "Wysuwanie", "Przemiennie"};
    for (int i = 0; i < 3; ++i) {
        auto* radio =
            numbered(new QRadioButton(QString::fromUtf8(behaviorCaptions[i]), this), 1241 + i);
        m_behaviorGroup->addButton(radio, i);
        du.place(radio, 319, 64 + 11 * i, 66, 10);
    }

    du.place(new QGroupBox(QStringLiteral("Szybkość"), this), 239, 101, 148, 25);
    du.place(new QLabel(QStringLiteral("Opóźnienie"), this), 245, 112, 40, 8);
    m_delayEdit = wholeNumber(1239, this);
    du.place(m_delayEdit, 286, 110, 26, 11);
    du.place(new QLabel(QStringLiteral("Wielkość"), this), 320, 112, 34, 8);
    m_amountEdit = wholeNumber(1240, this);
    du.place(m_amountEdit, 355, 110, 26, 11);

    du.place(new QGroupBox(QStringLiteral("Kolor tła"), this), 239, 129, 148, 27);
    m_neonColourText = newColourText(this, 1235);
    du.place(m_neonColourText, 245, 140, 48, 12);
    m_neonColourButton = plainButton("", 1002, this);
    du.place(m_neonColourButton, 297, 141, 10, 10);

    du.place(new QLabel(QStringLiteral("http://"), this), 239, 163, 24, 8);
    m_linkEdit = newLineEdit(this, 1004);
    du.place(m_linkEdit, 263, 161, 124, 12);

    m_galleryButton = pushLike("wstaw galerię", 1225, this);
    du.place(m_galleryButton, 7, 162, 62, 14);
    auto* photo = plainButton("dodaj zdjęcie", 1015, this);
    du.place(photo, 72, 162, 62, 14);
    auto* newLine = plainButton("nowa linijka", 1016, this);
    du.place(newLine, 137, 162, 62, 14);
    auto* add = numbered(new QPushButton(QStringLiteral("Dodaj"), this), 1017);
    add->setDefault(true);
    du.place(add, 7, 180, 220, 16);
    m_collapseButton = plainButton("Zwiń", 1014, this);
    du.place(m_collapseButton, 232, 182, 50, 14);
    auto* save = plainButton("Zapisz i zamknij", 1, this);
    du.place(save, 300, 182, 93, 14);

    m_codeEdit = numbered(new QPlainTextEdit(this), 1006);
    du.place(m_codeEdit, 7, 204, 386, 89);

    new EnterPresses(m_inputEdit, add);
    new EnterPresses(m_codeEdit, add);
    connect(add, &QPushButton::clicked, this, &CTextEditorDlg::onAddPiece);
    connect(newLine, &QPushButton::clicked, this, &CTextEditorDlg::onNewLine);
    connect(photo, &QPushButton::clicked, this, &CTextEditorDlg::onAddPhoto);
    connect(m_galleryButton, &QPushButton::clicked, this, &CTextEditorDlg::onGallery);
    connect(m_collapseButton, &QPushButton::clicked, this, &CTextEditorDlg::ToggleCollapse);
    connect(save, &QPushButton::clicked, this, &CTextEditorDlg::onSaveAndClose);
    connect(m_textColourButton, &QPushButton::clicked, this,
            [this] { pickColour(m_fields.m_textColor); });
    connect(m_neonColourButton, &QPushButton::clicked, this,
            [this] { pickColour(m_fields.m_neonBgColor); });
}

void CTextEditorDlg::setTooltips() {
    const struct {
        int id;
        const char* text;
    } tips[] = {
        {1007, "Wybierz rodzaj czcionki."},
        {1005, "Wybierz rozmiar czcionki."},
        {1001, "Wybierz kolor tekstu, neonu lub linku."},
        {1003, "Wpisz tekst."},
        {1225, "Wstaw galerię w to miejsce w projekcie."},
        {1015, "Dodaj zdjęcie do strony."},
        {1016, "Wstaw linię. Nie używaj klawisza \"ENTER\""},
        {1014, "Zwiń\\Rozwiń okno \"Edytora tekstu\""},
        {1006, "A oto generowany kod."},
        {1, "Zapisz i zamknij \"Edytor tekstu\". Możliwe tylko wtedy gdy jest wpisany jakiś "
            "tekst."},
        {1017, "Wciskając ten przycisk dodajesz tekst do pamięci programu i możesz wpisywać "
               "następny tekst."},
        {1004, "Podaj link do strony."},
    };
    for (const auto& tip : tips) {
        findChild<QWidget*>(QString::number(tip.id), Qt::FindDirectChildrenOnly)
            ->setToolTip(QString::fromUtf8(tip.text));
    }
}

int CTextEditorDlg::run() {
    if (!m_colourIconMade) {
        const QIcon icon(pictureIcon(812));
        m_textColourButton->setIcon(icon);
        m_neonColourButton->setIcon(icon);
        m_colourIconMade = true;
    }
    resetForOpening(m_fields);
    push();
    UpdateModeControls();
    m_galleryButton->setEnabled(m_fields.m_galleryInserted != 1);
    setCollapsed(false);
    m_inputEdit->setFocus();
    return exec();
}

// isHidden looks at the field's own flag. isVisible would also be false whenever the dialog itself
// is not on screen.
bool CTextEditorDlg::isCollapsed() const {
    return m_codeEdit->isHidden();
}

void CTextEditorDlg::UpdateModeControls() {
    pull();
    const int mode = m_fields.m_mode;
    m_textGroup->setTitle(qtText(modeGroupCaption(mode)));
    m_fields.m_colorLabel = modeColorLabel(mode);
    const bool neon = mode == kTextModeNeon;
    for (int id : {1236, 1237, 1239, 1240, 1241, 1242, 1243, 1002}) {
        findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly)->setEnabled(neon);
    }
    m_linkEdit->setEnabled(mode == kTextModeLink);
    for (QAbstractButton* button : m_alignGroup->buttons()) {
        button->setEnabled(!neon);
    }
    push();
}

void CTextEditorDlg::ToggleCollapse() {
    setCollapsed(m_collapseButton->text() == QStringLiteral("Zwiń"));
}

void CTextEditorDlg::setCollapsed(bool collapsed) {
    m_codeEdit->setVisible(!collapsed);
    m_collapseButton->setText(collapsed ? QStringLiteral("Rozwiń") : QStringLiteral("Zwiń"));
    // The size is fixed, so hiding the code field alone would leave an empty strip below the
    // buttons.
    setFixedSize(DialogUnits(*this).x(kWidth), collapsed ? m_collapsedHeight : m_expandedHeight);
}

void CTextEditorDlg::onAddPiece() {
    pull();
    PromptMessageSink messages(this);
    // The helper reports through the message sink; the fields are shown again whether or not it
    // had something to report.
    AddPiece(m_fields, messages);
    push();
}

void CTextEditorDlg::onNewLine() {
    pull();
    addLineBreak(m_fields);
    push();
}

// The pull comes before the photo dialog so that hand edits of the code are in m_generatedCode
// when the photo is appended. The photo goes to the end of the code, not to the caret.
void CTextEditorDlg::onAddPhoto() {
    pull();
    if (m_photoDlg.run() == QDialog::Accepted) {
        m_fields.m_generatedCode += m_photoState.m_photoHtml;
    }
    push();
}

void CTextEditorDlg::onGallery() {
    pull();
    if (insertEditorGallery(m_fields)) {
        m_galleryButton->setEnabled(false);
    }
    push();
}

void CTextEditorDlg::onSaveAndClose() {
    pull();
    PromptMessageSink messages(this);
    // A refusal leaves the editor open with its contents untouched.
    if (canSaveGeneratedCode(m_fields, messages)) {
        accept();
    }
}

void CTextEditorDlg::pickColour(WebColor& colour) {
    pull();
    if (m_palette.PickColor(colour)) {
        push();
    }
}

void CTextEditorDlg::pull() {
    m_fields.m_align = checkedIndex(m_alignGroup);
    m_fields.m_bold = m_boldButton->isChecked() ? 1 : 0;
    m_fields.m_italic = m_italicButton->isChecked() ? 1 : 0;
    m_fields.m_underline = m_underlineButton->isChecked() ? 1 : 0;
    // currentIndex is -1 for a combo without a selection, and the stored index must not be
    // negative.
    m_fields.m_sizeIndex = std::max(m_sizeCombo->currentIndex(), 0);
    m_fields.m_fontName = coreText(m_fontCombo->currentText());
    m_fields.m_inputText = coreText(*m_inputEdit);
    m_fields.m_scrollDelay = m_delayEdit->value();
    m_fields.m_scrollAmount = m_amountEdit->value();
    m_fields.m_mode = checkedIndex(m_modeGroup);
    m_fields.m_direction = checkedIndex(m_directionGroup);
    m_fields.m_behavior = checkedIndex(m_behaviorGroup);
    m_fields.m_linkAddress = coreText(m_linkEdit->text());
    m_fields.m_generatedCode = coreText(*m_codeEdit);
    m_fields.m_galleryInserted = m_galleryButton->isChecked() ? 1 : 0;
}

void CTextEditorDlg::push() {
    checkIndex(m_alignGroup, m_fields.m_align);
    m_boldButton->setChecked(m_fields.m_bold == 1);
    m_italicButton->setChecked(m_fields.m_italic == 1);
    m_underlineButton->setChecked(m_fields.m_underline == 1);
    m_sizeCombo->setCurrentIndex(m_fields.m_sizeIndex);
    m_fontCombo->setCurrentIndex(m_fontCombo->findText(qtText(m_fields.m_fontName)));
    m_inputEdit->setPlainText(qtText(m_fields.m_inputText));
    m_delayEdit->setValue(m_fields.m_scrollDelay);
    m_amountEdit->setValue(m_fields.m_scrollAmount);
    checkIndex(m_modeGroup, m_fields.m_mode);
    checkIndex(m_directionGroup, m_fields.m_direction);
    checkIndex(m_behaviorGroup, m_fields.m_behavior);
    m_textColourText->setText(qtText(m_fields.m_textColor));
    m_neonColourText->setText(qtText(m_fields.m_neonBgColor));
    m_linkEdit->setText(qtText(m_fields.m_linkAddress));
    m_colorLabel->setText(qtText(m_fields.m_colorLabel));
    m_codeEdit->setPlainText(qtText(m_fields.m_generatedCode));
    m_galleryButton->setChecked(m_fields.m_galleryInserted == 1);
}

} // namespace lotrix

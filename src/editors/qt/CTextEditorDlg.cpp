#include "editors/qt/CTextEditorDlg.h"

#include "editors/GalleryMarker.h"
#include "form/MessageSink.h"
#include "resources/PictureNumbers.h"
#include "resources/Pictures.h"
#include "widgets/ControlBuilder.h"
#include "widgets/ControlIds.h"
#include "widgets/DialogUnits.h"
#include "widgets/DropDownList.h"
#include "widgets/EditorWidgets.h"
#include "widgets/PromptMessageSink.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"
#include "widgets/TextMarkerWatch.h"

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

namespace te = ids::textEditor;

// Dialog units: the generated code sits below the collapse line.
constexpr int kWidth = 400;
constexpr int kCollapsedHeight = 201;
constexpr int kExpandedHeight = 300;
// Items each drop-down list shows at a time.
constexpr int kFontsShown = 16;
constexpr int kSizesShown = 12;

// A button that stays pressed; Enter belongs to "Dodaj".
QPushButton* pushLike(const ControlBuilder& b, int id, const char* caption, int l, int t, int w) {
    auto* button = b.sideButton(id, caption, l, t, w, 14);
    button->setCheckable(true);
    return button;
}

QSpinBox* wholeNumber(QWidget* parent) {
    auto* edit = new QSpinBox(parent);
    edit->setRange(0, 99999);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return edit;
}

int checkedIndex(const QButtonGroup* group) {
    return std::max(group->checkedId(), 0);
}

void checkIndex(QButtonGroup* group, int index) {
    if (QAbstractButton* button = group->button(index)) {
        button->setChecked(true);
    }
}

} // namespace

CTextEditorDlg::CTextEditorDlg(QWidget* parent)
    : QDialog(parent), m_photoState(editorPhotoDialogStartState()), m_photoDlg(m_photoState, this),
      m_palette(this) {
    setWindowTitle(QStringLiteral("Edycja tekstu"));
    buildControls();
    setTooltips();
    const DialogUnits du(*this);
    m_expandedHeight = du.y(kExpandedHeight);
    m_collapsedHeight = du.y(kCollapsedHeight);
    setCollapsed(false);
}

void CTextEditorDlg::buildControls() {
    const DialogUnits du(*this);
    const ControlBuilder b(this, du);

    b.label("czcionka", 7, 7, 60);
    m_fontCombo = b.put(new DropDownList(kFontsShown, this), te::kFontCombo, 7, 17, 100, 14);
    for (const std::string& font : textEditorFonts()) {
        m_fontCombo->addItem(qtText(font));
    }
    b.label("rozmiar", 111, 7, 32);
    m_sizeCombo = b.put(new DropDownList(kSizesShown, this), te::kSizeCombo, 111, 17, 32, 14);
    for (int size = 1; size <= kFontSizeCount; ++size) {
        m_sizeCombo->addItem(QString::number(size));
    }
    b.label("kolor", 147, 20, 18);
    m_colourLabel = b.put(new QLabel(this), te::kColourLabel, 166, 7, 60, 8);
    m_textColourText =
        b.put(newColourText(this, te::kTextColourText), te::kTextColourText, 166, 18, 44, 12);
    m_textColourButton = b.sideButton(te::kTextColourButton, "", 214, 19, 10, 10);

    m_boldButton = pushLike(b, te::kBoldButton, "pogrubienie", 7, 35, 54);
    m_italicButton = pushLike(b, te::kItalicButton, "kursywa", 63, 35, 54);
    m_underlineButton = pushLike(b, te::kUnderlineButton, "podkreślenie", 119, 35, 54);
    m_alignGroup = new QButtonGroup(this);
    const char* alignCaptions[4] = {"do lewej", "do prawej", "wyśrodkuj", "wyjustuj"};
    for (int i = 0; i < 4; ++i) {
        m_alignGroup->addButton(pushLike(b, te::kAlignButtons[static_cast<std::size_t>(i)],
                                         alignCaptions[i], 7 + 55 * i, 51, 53),
                                i);
    }

    m_textGroup = b.put(new QGroupBox(this), te::kTextGroup, 7, 68, 220, 88);
    m_inputEdit = b.put(new QPlainTextEdit(this), te::kTextEdit, 13, 79, 208, 71);

    b.group("Opcje dodatkowe", 232, 7, 161, 170);
    m_modeGroup = new QButtonGroup(this);
    const char* modeCaptions[3] = {"zwykły sformatowany tekst", "neon (ruchomy tekst)",
                                   "link do strony"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = b.radio(te::kModeRadios[static_cast<std::size_t>(i)], modeCaptions[i], 239,
                              18 + 11 * i, 148, 10);
        m_modeGroup->addButton(radio, i);
        connect(radio, &QRadioButton::clicked, this, &CTextEditorDlg::updateModeControls);
    }

    b.group("Kierunek", 239, 53, 70, 45);
    m_directionGroup = new QButtonGroup(this);
    const char* directionCaptions[2] = {"w lewo", "w prawo"};
    for (int i = 0; i < 2; ++i) {
        m_directionGroup->addButton(b.radio(te::kDirectionRadios[static_cast<std::size_t>(i)],
                                            directionCaptions[i], 245, 64 + 11 * i, 60, 10),
                                    i);
    }

    b.group("Zachowanie", 313, 53, 74, 45);
    m_behaviorGroup = new QButtonGroup(this);
    const char* behaviorCaptions[3] = {"Przewijanie", "Wysuwanie", "Przemiennie"};
    for (int i = 0; i < 3; ++i) {
        m_behaviorGroup->addButton(b.radio(te::kBehaviourRadios[static_cast<std::size_t>(i)],
                                           behaviorCaptions[i], 319, 64 + 11 * i, 66, 10),
                                   i);
    }

    b.group("Szybkość", 239, 101, 148, 25);
    b.label("Opóźnienie", 245, 112, 40);
    m_delayEdit = b.put(wholeNumber(this), te::kDelayEdit, 286, 110, 26, 11);
    b.label("Wielkość", 320, 112, 34);
    m_amountEdit = b.put(wholeNumber(this), te::kAmountEdit, 355, 110, 26, 11);

    b.group("Kolor tła", 239, 129, 148, 27);
    m_neonColourText =
        b.put(newColourText(this, te::kNeonColourText), te::kNeonColourText, 245, 140, 48, 12);
    m_neonColourButton = b.sideButton(te::kNeonColourButton, "", 297, 141, 10, 10);

    b.label("http://", 239, 163, 24);
    m_linkEdit = b.edit(te::kLinkEdit, 263, 161, 124, 12);

    m_galleryButton = pushLike(b, te::kGalleryButton, "wstaw galerię", 7, 162, 62);
    auto* photo = b.sideButton(te::kAddPhotoButton, "dodaj zdjęcie", 72, 162, 62, 14);
    auto* newLine = b.sideButton(te::kNewLineButton, "nowa linijka", 137, 162, 62, 14);
    auto* add = b.defaultButton(te::kAddPieceButton, "Dodaj", 7, 180, 220, 16);
    m_collapseButton = b.sideButton(te::kCollapseButton, "Zwiń", 232, 182, 50, 14);
    auto* save = b.sideButton(te::kSaveAndClose, "Zapisz i zamknij", 300, 182, 93, 14);

    m_codeEdit = b.put(new QPlainTextEdit(this), te::kCodeEdit, 7, 204, 386, 89);

    // Enter in the text adds the piece; in the code it breaks the line.
    new EnterPresses(m_inputEdit, add);
    m_codeGalleryWatch = new TextMarkerWatch(*m_codeEdit->document(), kGalleryMarker, this);
    connect(m_codeEdit, &QPlainTextEdit::textChanged, this, &CTextEditorDlg::followGalleryMarker);
    connect(add, &QPushButton::clicked, this, &CTextEditorDlg::onAddPiece);
    connect(newLine, &QPushButton::clicked, this, &CTextEditorDlg::onNewLine);
    connect(photo, &QPushButton::clicked, this, &CTextEditorDlg::onAddPhoto);
    connect(m_galleryButton, &QPushButton::clicked, this, &CTextEditorDlg::onGallery);
    connect(m_collapseButton, &QPushButton::clicked, this, &CTextEditorDlg::toggleCollapse);
    connect(save, &QPushButton::clicked, this, &CTextEditorDlg::onSaveAndClose);
    connect(m_textColourButton, &QPushButton::clicked, this,
            [this] { pickColour(m_fields.m_textColour); });
    connect(m_neonColourButton, &QPushButton::clicked, this,
            [this] { pickColour(m_fields.m_neonBgColour); });
}

void CTextEditorDlg::setTooltips() {
    const struct {
        int id;
        const char* text;
    } tips[] = {
        {te::kFontCombo, "Wybierz rodzaj czcionki."},
        {te::kSizeCombo, "Wybierz rozmiar czcionki."},
        {te::kTextColourButton, "Wybierz kolor tekstu, neonu lub linku."},
        {te::kTextEdit, "Wpisz tekst."},
        {te::kGalleryButton, "Wstaw galerię w to miejsce w projekcie."},
        {te::kAddPhotoButton, "Dodaj zdjęcie do strony."},
        {te::kNewLineButton, "Wstaw linię. Nie używaj klawisza \"ENTER\""},
        {te::kCollapseButton, "Zwiń\\Rozwiń okno \"Edytora tekstu\""},
        {te::kCodeEdit, "A oto generowany kod."},
        {te::kSaveAndClose,
         "Zapisz i zamknij \"Edytor tekstu\". Możliwe tylko wtedy gdy jest wpisany jakiś "
         "tekst."},
        {te::kAddPieceButton,
         "Wciskając ten przycisk dodajesz tekst do pamięci programu i możesz wpisywać "
         "następny tekst."},
        {te::kLinkEdit, "Podaj link do strony."},
    };
    for (const auto& tip : tips) {
        findChild<QWidget*>(QString::number(tip.id), Qt::FindDirectChildrenOnly)
            ->setToolTip(QString::fromUtf8(tip.text));
    }
}

int CTextEditorDlg::run() {
    if (!m_colourIconMade) {
        const QIcon icon(pictureIcon(ids::pictures::kColourButton));
        m_textColourButton->setIcon(icon);
        m_neonColourButton->setIcon(icon);
        m_colourIconMade = true;
    }
    resetForOpening(m_fields);
    m_fields.m_galleryInserted = m_galleryInDescription ? 1 : 0;
    push();
    // Each opening edits anew: Ctrl+Z cannot bring back an earlier opening's text.
    m_inputEdit->document()->clearUndoRedoStacks();
    m_codeEdit->document()->clearUndoRedoStacks();
    updateModeControls();
    followGalleryMarker();
    setCollapsed(false);
    m_inputEdit->setFocus();
    return exec();
}

void CTextEditorDlg::setGalleryInDescription(bool placed) {
    m_galleryInDescription = placed;
    m_fields.m_galleryInserted = placed ? 1 : 0;
}

void CTextEditorDlg::reject() {
    pull();
    if (!m_fields.m_generatedCode.empty() &&
        Prompter::current().ask(this, qtText(kProgramCaption),
                                QStringLiteral("Odrzucić dodany tekst?"),
                                {QStringLiteral("Odrzuć"), QStringLiteral("Anuluj")}) != 0) {
        return;
    }
    QDialog::reject();
}

bool CTextEditorDlg::isCollapsed() const {
    return m_codeEdit->isHidden();
}

void CTextEditorDlg::updateModeControls() {
    pull();
    const int mode = m_fields.m_mode;
    m_textGroup->setTitle(qtText(modeGroupCaption(mode)));
    m_fields.m_colourLabel = modeColourLabel(mode);
    const bool neon = mode == kTextModeNeon;
    for (int id : {te::kDirectionRadios[0], te::kDirectionRadios[1], te::kDelayEdit,
                   te::kAmountEdit, te::kBehaviourRadios[0], te::kBehaviourRadios[1],
                   te::kBehaviourRadios[2], te::kNeonColourButton}) {
        findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly)->setEnabled(neon);
    }
    m_linkEdit->setEnabled(mode == kTextModeLink);
    for (QAbstractButton* button : m_alignGroup->buttons()) {
        button->setEnabled(!neon);
    }
    push();
}

void CTextEditorDlg::toggleCollapse() {
    setCollapsed(m_collapseButton->text() == QStringLiteral("Zwiń"));
}

void CTextEditorDlg::setCollapsed(bool collapsed) {
    m_codeEdit->setVisible(!collapsed);
    m_collapseButton->setText(collapsed ? QStringLiteral("Rozwiń") : QStringLiteral("Zwiń"));
    setFixedSize(DialogUnits(*this).x(kWidth), collapsed ? m_collapsedHeight : m_expandedHeight);
}

void CTextEditorDlg::onAddPiece() {
    pull();
    PromptMessageSink messages(this);
    AddPiece(m_fields, messages);
    push();
}

void CTextEditorDlg::onNewLine() {
    pull();
    addLineBreak(m_fields);
    push();
}

void CTextEditorDlg::onAddPhoto() {
    pull();
    if (m_photoDlg.run() == QDialog::Accepted) {
        m_fields.m_generatedCode += m_photoState.m_photoHtml;
    }
    push();
}

void CTextEditorDlg::onGallery() {
    pull();
    insertEditorGallery(m_fields);
    push();
}

void CTextEditorDlg::followGalleryMarker() {
    const bool placed = m_galleryInDescription || m_codeGalleryWatch->present();
    m_galleryButton->setChecked(placed);
    m_galleryButton->setEnabled(!placed);
}

void CTextEditorDlg::onSaveAndClose() {
    pull();
    PromptMessageSink messages(this);
    if (canSaveGeneratedCode(m_fields, messages)) {
        accept();
    }
}

void CTextEditorDlg::pickColour(WebColour& colour) {
    pull();
    if (m_palette.pickColour(colour)) {
        push();
    }
}

void CTextEditorDlg::pull() {
    m_fields.m_align = checkedIndex(m_alignGroup);
    m_fields.m_bold = m_boldButton->isChecked() ? 1 : 0;
    m_fields.m_italic = m_italicButton->isChecked() ? 1 : 0;
    m_fields.m_underline = m_underlineButton->isChecked() ? 1 : 0;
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
    showText(*m_inputEdit, qtText(m_fields.m_inputText));
    m_delayEdit->setValue(m_fields.m_scrollDelay);
    m_amountEdit->setValue(m_fields.m_scrollAmount);
    checkIndex(m_modeGroup, m_fields.m_mode);
    checkIndex(m_directionGroup, m_fields.m_direction);
    checkIndex(m_behaviorGroup, m_fields.m_behavior);
    m_textColourText->setText(qtText(m_fields.m_textColour));
    m_neonColourText->setText(qtText(m_fields.m_neonBgColour));
    showText(*m_linkEdit, qtText(m_fields.m_linkAddress));
    m_colourLabel->setText(qtText(m_fields.m_colourLabel));
    showText(*m_codeEdit, qtText(m_fields.m_generatedCode));
    m_galleryButton->setChecked(m_fields.m_galleryInserted == 1);
}

} // namespace lotrix

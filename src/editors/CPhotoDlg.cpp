#include "editors/CPhotoDlg.h"

#include "editors/PhotoList.h"
#include "widgets/DialogUnits.h"
#include "widgets/EditorWidgets.h"
#include "widgets/FolderMemory.h"
#include "widgets/PromptMessageSink.h"
#include "widgets/TextFields.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace lotrix {

CPhotoDlg::CPhotoDlg(PhotoDialogState& state, QWidget* parent) : QDialog(parent), m_state(state) {
    setWindowTitle(QStringLiteral("Dodaj zdjęcie"));
    const DialogUnits du(*this);
    setFixedSize(du.size(260, 153));

    du.place(new QGroupBox(QStringLiteral("Dodaj zdjęcie podając:"), this), 7, 7, 120, 36);
    m_webSource = numbered(new QRadioButton(QStringLiteral("adres WWW"), this), 1227);
    du.place(m_webSource, 14, 18, 108, 10);
    m_gallerySource =
        numbered(new QRadioButton(QStringLiteral("używając galerii Allegro"), this), 1228);
    du.place(m_gallerySource, 14, 29, 108, 10);
    auto* sources = new QButtonGroup(this);
    sources->addButton(m_webSource);
    sources->addButton(m_gallerySource);

    du.place(new QGroupBox(QStringLiteral("Rozmiar zdjęcia"), this), 7, 46, 120, 48);
    m_originalSize = numbered(new QRadioButton(QStringLiteral("oryginalny"), this), 1230);
    du.place(m_originalSize, 14, 57, 100, 10);
    m_fittedSize = numbered(new QRadioButton(QStringLiteral("dopasuj"), this), 1232);
    du.place(m_fittedSize, 14, 68, 100, 10);
    auto* sizes = new QButtonGroup(this);
    sizes->addButton(m_originalSize);
    sizes->addButton(m_fittedSize);
    du.place(new QLabel(QStringLiteral("Szerokość"), this), 14, 81, 40, 8);
    m_widthEdit = newLineEdit(this, 1004);
    m_widthEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    du.place(m_widthEdit, 56, 79, 40, 12);

    du.place(new QGroupBox(QStringLiteral("Numer zdjęcia"), this), 133, 7, 120, 87);
    m_list = numbered(new QListWidget(this), 1247);
    du.place(m_list, 140, 18, 106, 52);
    m_addButton = numbered(new QPushButton(QStringLiteral("Dodaj"), this), 1001);
    du.place(m_addButton, 140, 74, 50, 14);
    m_clearButton = numbered(new QPushButton(QStringLiteral("Czyść"), this), 1002);
    du.place(m_clearButton, 196, 74, 50, 14);

    m_addressGroup = numbered(new QGroupBox(QStringLiteral("Adres do obrazka"), this), 1253);
    du.place(m_addressGroup, 7, 97, 246, 30);
    m_addressEdit = newLineEdit(this, 1003);
    du.place(m_addressEdit, 14, 108, 232, 12);

    auto* insert = numbered(new QPushButton(QStringLiteral("Wstaw"), this), 1);
    insert->setDefault(true);
    du.place(insert, 140, 132, 50, 14);
    auto* close = numbered(new QPushButton(QStringLiteral("Zamknij"), this), 2);
    du.place(close, 196, 132, 50, 14);

    connect(m_webSource, &QRadioButton::clicked, this, &CPhotoDlg::applyAddressSource);
    connect(m_gallerySource, &QRadioButton::clicked, this, &CPhotoDlg::applyGallerySource);
    connect(m_originalSize, &QRadioButton::clicked, this, [this] {
        pull();
        updateWidthEnabled();
    });
    connect(m_fittedSize, &QRadioButton::clicked, this, [this] {
        pull();
        updateWidthEnabled();
    });
    connect(m_list, &QListWidget::currentRowChanged, this, &CPhotoDlg::onSelectionChanged);
    connect(m_addButton, &QPushButton::clicked, this, &CPhotoDlg::onAddFile);
    connect(m_clearButton, &QPushButton::clicked, this, &CPhotoDlg::onClear);
    connect(insert, &QPushButton::clicked, this, &CPhotoDlg::onInsert);
    connect(close, &QPushButton::clicked, this, &CPhotoDlg::reject);
}

// push has to come first, since both apply methods start with a pull that would otherwise copy the
// previous contents of the controls over the state.
int CPhotoDlg::run() {
    push();
    {
        // Clearing a list with a current row would signal a row change and run onSelectionChanged
        // in the middle of the rebuild.
        const QSignalBlocker blocker(m_list);
        m_list->clear();
    }
    if (m_state.m_photoSource == 0) {
        applyAddressSource();
    } else {
        applyGallerySource();
    }
    updateWidthEnabled();
    fillList();
    return exec();
}

// Escape, the close box and "Zamknij" all end here, so one pull covers every way of leaving
// without an insert.
void CPhotoDlg::reject() {
    // What the user chose stays for the next opening.
    pull();
    QDialog::reject();
}

void CPhotoDlg::applyAddressSource() {
    pull();
    m_addButton->setEnabled(false);
    m_clearButton->setEnabled(false);
    m_list->setEnabled(false);
    m_addressGroup->setTitle(QStringLiteral("Podaj adres WWW do obrazka:"));
    push();
}

void CPhotoDlg::applyGallerySource() {
    pull();
    m_addButton->setEnabled(true);
    m_clearButton->setEnabled(true);
    m_list->setEnabled(true);
    m_addressGroup->setTitle(QStringLiteral("Odnajdź na dysku zdjęcie i ustal poniższe opcje:"));
    updateWidthEnabled();
    // During run the list is still empty at this point and the step is skipped; it matters when
    // the user switches the source with photos already listed.
    if (m_list->count() > 0) {
        onSelectionChanged();
    }
    push();
}

// Reads the state and not the radio buttons, so a pull or push must have brought the two into line
// before the call.
void CPhotoDlg::updateWidthEnabled() {
    m_widthEdit->setEnabled(m_state.m_photoSize == 1);
}

// The pull keeps the latest edits before selectPhoto changes the state for the new row. currentRow
// is -1 when no row is selected.
void CPhotoDlg::onSelectionChanged() {
    pull();
    selectPhoto(m_state, m_list->currentRow());
    push();
}

void CPhotoDlg::onAddFile() {
    pull();
    PromptMessageSink messages(this);
    // A refusal comes before the file dialog opens, so the user does not choose a file in vain.
    if (!canAddPhoto(m_state, messages)) {
        return;
    }
    FileDialogRequest request;
    request.fileName = QStringLiteral("*.*");
    request.filters = {QStringLiteral("Plik graficzny (*.*)")};
    const QString path = chooseFileToOpen(this, FileKind::Photos, request);
    if (!path.isEmpty()) {
        const int position = AddPhotoFile(m_state, coreText(path));
        // Without the blocker the new current row would run onSelectionChanged, whose pull copies
        // the old control values over the state before the push below shows it.
        const QSignalBlocker blocker(m_list);
        m_list->addItem(qtText(m_state.m_photoNames[static_cast<std::size_t>(position)]));
        m_list->setCurrentRow(position);
    }
    push();
}

void CPhotoDlg::onClear() {
    pull();
    {
        const QSignalBlocker blocker(m_list);
        m_list->clear();
    }
    ClearPhotoList(m_state);
    push();
}

void CPhotoDlg::onInsert() {
    pull();
    PromptMessageSink messages(this);
    // The row may be -1 here. When InsertPhoto returns false the dialog stays open with the fields
    // shown again.
    const bool inserted = InsertPhoto(m_state, m_list->currentRow(), messages);
    push();
    if (inserted) {
        accept();
    }
}

// Only appends, so the caller must have emptied the list. Row 0 is selected silently, without a
// call to selectPhoto.
void CPhotoDlg::fillList() {
    const QSignalBlocker blocker(m_list);
    const int count = photoCount(m_state);
    for (int i = 0; i < count; ++i) {
        m_list->addItem(qtText(m_state.m_photoNames[static_cast<std::size_t>(i)]));
    }
    if (count > 0) {
        m_list->setCurrentRow(0);
    }
}

void CPhotoDlg::pull() {
    m_state.m_photoSource = m_gallerySource->isChecked() ? 1 : 0;
    m_state.m_photoSize = m_fittedSize->isChecked() ? 1 : 0;
    m_state.m_photoWidth = coreText(m_widthEdit->text());
    m_state.m_photoAddress = coreText(m_addressEdit->text());
}

// setChecked does not emit clicked, so showing the state cannot start the radio button handlers
// again.
void CPhotoDlg::push() {
    (m_state.m_photoSource == 1 ? m_gallerySource : m_webSource)->setChecked(true);
    (m_state.m_photoSize == 1 ? m_fittedSize : m_originalSize)->setChecked(true);
    m_widthEdit->setText(qtText(m_state.m_photoWidth));
    m_addressEdit->setText(qtText(m_state.m_photoAddress));
}

} // namespace lotrix

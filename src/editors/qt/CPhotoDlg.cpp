#include "editors/qt/CPhotoDlg.h"

#include "editors/PhotoList.h"
#include "widgets/ControlBuilder.h"
#include "widgets/ControlIds.h"
#include "widgets/FolderMemory.h"
#include "widgets/PromptMessageSink.h"
#include "widgets/TextFields.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace lotrix {

CPhotoDlg::CPhotoDlg(PhotoDialogState& state, QWidget* parent) : QDialog(parent), m_state(state) {
    const ControlBuilder b(this, "Dodaj zdjęcie", 260, 153);
    b.group("Dodaj zdjęcie podając:", 7, 7, 120, 36);
    m_webSource = b.radio(ids::photo::kWebSourceRadio, "adres WWW", 14, 18, 108, 10);
    m_gallerySource =
        b.radio(ids::photo::kGallerySourceRadio, "używając galerii Allegro", 14, 29, 108, 10);
    auto* sources = new QButtonGroup(this);
    sources->addButton(m_webSource);
    sources->addButton(m_gallerySource);

    b.group("Rozmiar zdjęcia", 7, 46, 120, 48);
    m_originalSize = b.radio(ids::photo::kOriginalSizeRadio, "oryginalny", 14, 57, 100, 10);
    m_fittedSize = b.radio(ids::photo::kFittedSizeRadio, "dopasuj", 14, 68, 100, 10);
    auto* sizes = new QButtonGroup(this);
    sizes->addButton(m_originalSize);
    sizes->addButton(m_fittedSize);
    b.label("Szerokość", 14, 81, 40);
    m_widthEdit = b.edit(ids::photo::kWidthEdit, 56, 79, 40, 12);
    m_widthEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));

    b.group("Numer zdjęcia", 133, 7, 120, 87);
    m_list = b.put(new QListWidget(this), ids::photo::kList, 140, 18, 106, 52);
    m_addButton = b.button(ids::photo::kAddButton, "Dodaj", 140, 74, 50, 14);
    m_clearButton = b.button(ids::photo::kClearButton, "Czyść", 196, 74, 50, 14);

    m_addressGroup = b.put(b.group("Adres do obrazka", 7, 97, 246, 30), ids::photo::kAddressGroup,
                           7, 97, 246, 30);
    m_addressEdit = b.edit(ids::photo::kAddressEdit, 14, 108, 232, 12);

    auto* insert = b.defaultButton(ids::photo::kInsert, "Wstaw", 140, 132, 50, 14);
    // "Zamknij" keeps what was set in the dialog: it rejects without undoing.
    b.cancelButton(this, "Zamknij", 196, 132, 50, 14);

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
}

int CPhotoDlg::run() {
    push();
    {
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
    if (m_list->count() > 0) {
        onSelectionChanged();
    }
    push();
}

void CPhotoDlg::updateWidthEnabled() {
    m_widthEdit->setEnabled(m_state.m_photoSize == 1);
}

void CPhotoDlg::onSelectionChanged() {
    pull();
    selectPhoto(m_state, m_list->currentRow());
    push();
}

void CPhotoDlg::onAddFile() {
    pull();
    PromptMessageSink messages(this);
    if (!canAddPhoto(m_state, messages)) {
        return;
    }
    FileDialogRequest request;
    request.fileName = QStringLiteral("*.*");
    request.filters = {QStringLiteral("Plik graficzny (*.*)")};
    const QString path = chooseFileToOpen(this, FileKind::Photos, request);
    if (!path.isEmpty()) {
        const int position = AddPhotoFile(m_state, coreText(path));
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
    const bool inserted = InsertPhoto(m_state, m_list->currentRow(), messages);
    push();
    if (inserted) {
        accept();
    }
}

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

void CPhotoDlg::push() {
    (m_state.m_photoSource == 1 ? m_gallerySource : m_webSource)->setChecked(true);
    (m_state.m_photoSize == 1 ? m_fittedSize : m_originalSize)->setChecked(true);
    m_widthEdit->setText(qtText(m_state.m_photoWidth));
    m_addressEdit->setText(qtText(m_state.m_photoAddress));
}

} // namespace lotrix

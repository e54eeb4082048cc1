#pragma once

#include "form/PhotoDialogState.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace lotrix {

// "Dodaj zdjęcie": the HTML of one photo, from a web address or from the list of
// up to eight local files that stand for the auction's own pictures. The
// fields live in a PhotoDialogState owned by whoever owns the dialog.
class CPhotoDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CPhotoDlg(PhotoDialogState& state, QWidget* parent = nullptr);

    // Shows the fields and rebuilds the list; after Accepted read
    // state().m_photoHtml.
    int run();

    PhotoDialogState& state() { return m_state; }

    void reject() override;

private:
    void applyAddressSource();
    void applyGallerySource();
    void updateWidthEnabled();
    void onSelectionChanged();
    void onAddFile();
    void onClear();
    void onInsert();
    void fillList();
    void pull();
    void push();

    PhotoDialogState& m_state;
    QRadioButton* m_webSource;
    QRadioButton* m_gallerySource;
    QRadioButton* m_originalSize;
    QRadioButton* m_fittedSize;
    QLineEdit* m_widthEdit;
    QLineEdit* m_addressEdit;
    QGroupBox* m_addressGroup;
    QListWidget* m_list;
    QPushButton* m_addButton;
    QPushButton* m_clearButton;
};

} // namespace lotrix

#pragma once

#include "colour/qt/CPaletteDlg.h"
#include "editors/TextPiece.h"
#include "editors/qt/CPhotoDlg.h"

#include <QDialog>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace lotrix {

class TextMarkerWatch;

// "Edycja tekstu": builds formatted text, neon and link pieces for the
// description. It has its own photo dialog and palette.
class CTextEditorDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CTextEditorDlg(QWidget* parent = nullptr);

    // Resets the formatting fields and runs the editor; after Accepted the
    // caller appends fields().m_generatedCode to the description.
    int run();

    // Whether the description holds the gallery marker: while it does, or
    // the generated code does, the gallery button stays ticked and disabled.
    void setGalleryInDescription(bool placed);

    TextEditorFields& fields() { return m_fields; }
    // Its own photo dialog's fields, kept between openings.
    const PhotoDialogState& photoState() const { return m_photoState; }
    CPhotoDlg& photoDialog() { return m_photoDlg; }
    bool isCollapsed() const;

    // Escape and the close box: added pieces are thrown away only when the
    // user says so.
    void reject() override;

private:
    void buildControls();
    void setTooltips();
    void updateModeControls();
    void toggleCollapse();
    void setCollapsed(bool collapsed);
    void onAddPiece();
    void onNewLine();
    void onAddPhoto();
    void onGallery();
    void followGalleryMarker();
    void onSaveAndClose();
    void pickColour(WebColour& colour);
    void pull();
    void push();

    TextEditorFields m_fields;
    PhotoDialogState m_photoState;
    CPhotoDlg m_photoDlg;
    CPaletteDlg m_palette;
    bool m_colourIconMade = false;
    bool m_galleryInDescription = false;
    int m_expandedHeight = 0;
    int m_collapsedHeight = 0;

    QButtonGroup* m_alignGroup;
    QButtonGroup* m_modeGroup;
    QButtonGroup* m_directionGroup;
    QButtonGroup* m_behaviorGroup;
    QPushButton* m_boldButton;
    QPushButton* m_italicButton;
    QPushButton* m_underlineButton;
    QPushButton* m_galleryButton;
    QPushButton* m_collapseButton;
    QPushButton* m_textColourButton;
    QPushButton* m_neonColourButton;
    QComboBox* m_sizeCombo;
    QComboBox* m_fontCombo;
    QGroupBox* m_textGroup;
    QPlainTextEdit* m_inputEdit;
    QPlainTextEdit* m_codeEdit;
    TextMarkerWatch* m_codeGalleryWatch;
    QSpinBox* m_delayEdit;
    QSpinBox* m_amountEdit;
    QLabel* m_colourLabel;
    QLabel* m_textColourText;
    QLabel* m_neonColourText;
    QLineEdit* m_linkEdit;
};

} // namespace lotrix

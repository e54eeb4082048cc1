#pragma once

#include "colour/qt/CPaletteDlg.h"
#include "form/AuctionForm.h"

#include <QObject>
#include <QPointer>

class QComboBox;

namespace lotrix {

class FormHost;

// The main window's colour commands: the ten colour buttons, all on one
// palette, the scheme list and the scheme file buttons "Zapisz" and
// "Importuj".
// Create it once the window's controls exist: it finds them by number.
class ColourCommands final : public QObject {
    Q_OBJECT
public:
    explicit ColourCommands(FormHost& host);
    ~ColourCommands() override;

    // Selects entry `index` of the scheme list and applies it exactly as if
    // the user had chosen it; the window runs selectScheme(0) at start-up.
    void selectScheme(int index);

    // Selection change of the scheme list: a built-in scheme, or the import for "własny".
    void applyScheme();
    // The scheme file buttons "Zapisz" and "Importuj".
    void saveSchemeFile();
    void importSchemeFile();
    // A colour button: the palette on the field's colour.
    void pickColour(WebColour AuctionForm::*field);

    // The palette shared by the ten buttons, made at its first use: the
    // window is shown without its many swatches.
    CPaletteDlg& palette();

private:
    FormHost& m_host;
    QComboBox* m_schemes = nullptr;
    // A child of the window, so it may already be gone when this goes.
    QPointer<CPaletteDlg> m_palette;
};

} // namespace lotrix

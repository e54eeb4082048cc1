#pragma once

#include "form/AuctionForm.h"

#include <QDialog>
#include <string>
#include <vector>

class QLineEdit;

namespace lotrix {

class SwatchButton;

namespace test {
struct PaletteInspection;
} // namespace test

// The palette ("Paleta kolorów"): the 216 web-safe swatches and a field for an
// own colour. One instance serves all colour buttons of its owner and keeps
// its own-colour text and its swatch images between openings.
class CPaletteDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CPaletteDlg(QWidget* parent = nullptr);
    ~CPaletteDlg() override;

    // Runs the palette modally with `colour` as the incoming colour. After
    // "OK" or a swatch click returns true with `colour` set to the result:
    // the swatch's colour, the own colour if its field was edited during
    // this opening, else the incoming colour unchanged. After "Anuluj",
    // Escape or the close box returns false and leaves `colour` alone.
    bool pickColour(WebColour& colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct test::PaletteInspection;

    void prepareOpening();
    void ownColourEdited(const QString& text);
    void showOwnColourHelp();
    void acceptOk();
    void swatchClicked(const WebColour& colour);

    WebColour m_colour;
    // The own-colour field's text as last left by the user.
    std::string m_ownColourText;
    bool m_swatchImagesLoaded = false;
    std::vector<SwatchButton*> m_swatches;
    QLineEdit* m_ownColourEdit = nullptr;
};

} // namespace lotrix

#pragma once

#include "form/AuctionForm.h"

#include <QDialog>
#include <string>
#include <vector>

class QLineEdit;

namespace lotrix {

class SwatchButton;

// The palette (dialog 131): the 216 web-safe swatches and a field for an
// own colour. One instance serves all colour buttons of its owner and keeps
// its own-colour text and its swatch images between openings.
class CPaletteDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CPaletteDlg(QWidget* parent = nullptr);
    ~CPaletteDlg() override;

    // Runs the palette modally with `colour` as the incoming colour. After
    // "OK" or a swatch click returns true with `colour` set to the result:
    // the swatch's colour, the own colour if field 1223 was edited during
    // this opening, else the incoming colour unchanged. After "Anuluj",
    // Escape or the close box returns false and leaves `colour` alone.
    bool PickColor(WebColor& colour);

    // Text of field 1223 as last left by the user.
    const std::string& ownColorText() const { return m_ownColorText; }
    bool swatchImagesLoaded() const { return m_swatchImagesLoaded; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareOpening();
    void ownColorEdited(const QString& text);
    void showOwnColorHelp();
    void acceptOk();
    void swatchClicked(const WebColor& colour);

    WebColor m_color;
    std::string m_ownColorText;
    bool m_swatchImagesLoaded = false;
    std::vector<SwatchButton*> m_swatches;
    QLineEdit* m_ownColorEdit = nullptr;
};

} // namespace lotrix

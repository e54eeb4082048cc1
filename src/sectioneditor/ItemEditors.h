#pragma once

#include "conversion/TextBlocks.h"
#include "description/MarketplaceDescription.h"
#include "net/Transport.h"

#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lotrix {

class PhotoView;
class SectionTextEdit;

// The editors of one section's items, side by side: a text with its format
// buttons, a photo with its address and file button on either side of it.
// Made once; a section shown fills them and hides what it does not use, so
// the caret and the focus stay where they are while the section changes.
class ItemEditors final : public QWidget {
    Q_OBJECT
public:
    ItemEditors(net::Transport& photos, QWidget* parent = nullptr);

    // Shows the section's items; an empty one shows the hint to add one.
    void showSection(const marketplace::Section* section);
    SectionTextEdit& text() const { return *m_text; }
    // The item the text edits, of the section shown.
    std::size_t textItem() const { return m_textItem; }
    // Gives the focus to the item's editor.
    void focusItem(std::size_t item);

signals:
    // The text changed; `step` names it for the history, and typing
    // merges into one step.
    void textEdited(const char* step);
    void longPasteStarted(std::size_t bytes);
    void pasted(const marketplace::Paste& paste);
    void photoAddressEntered(std::size_t item, const std::string& url);
    void photoFileRequested(std::size_t item);
    // "Z galerii oferty…": a photo the offer has on the site.
    void galleryRequested(std::size_t item);
    // A file dropped from a file manager onto a photo.
    void photoFileDropped(std::size_t item, const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PhotoCell {
        QWidget* cell = nullptr;
        PhotoView* view = nullptr;
        QLineEdit* address = nullptr;
        QLabel* upload = nullptr;
        std::optional<marketplace::Item> shown;
    };
    QWidget* makeTextCell();
    void makePhotoCell(net::Transport& photos, std::size_t item);
    void showPhoto(std::size_t item, const marketplace::Item& photo);

    QLabel* m_empty = nullptr;
    QWidget* m_textCell = nullptr;
    SectionTextEdit* m_text = nullptr;
    std::size_t m_textItem = 0;
    std::array<PhotoCell, 2> m_photos;
    const char* m_step;
};

} // namespace lotrix

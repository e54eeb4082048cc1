/*
 * Shows a photo in a label, scaled down by the loader to fit 320 by 240, or a text in its place.
 * showPhoto() puts up a placeholder first, and the loader's answer then replaces it with the
 * picture or with the reason there is none.
 */
#include "sectioneditor/PhotoView.h"

#include "description/MarketplaceTexts.h"
#include "widgets/TextFields.h"

namespace lotrix {

namespace {

namespace t = marketplace::texts;

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;

} // namespace

PhotoView::PhotoView(net::Transport& transport, QWidget* parent)
    : QLabel(parent), m_loader(transport, QSize(kPictureWidth, kPictureHeight)) {
    setAlignment(Qt::AlignCenter);
    setMinimumSize(kPictureWidth / 2, kPictureHeight / 2);
    setFrameShape(QFrame::StyledPanel);
    setWordWrap(true);
}

void PhotoView::showPhoto(const QString& source, bool localFile) {
    // Counted before the empty check, so clearing the photo also outdates an answer still on its
    // way.
    const unsigned shown = ++m_shown;
    if (source.isEmpty()) {
        showPlaceholder(qtText(t::kNoPhotoChosen));
        return;
    }
    showPlaceholder(qtText(t::kPhotoLoading));
    m_loader.load(source, localFile, [this, shown](const QImage& image, const QString& reason) {
        if (shown != m_shown) {
            return;
        }
        if (image.isNull()) {
            showPlaceholder(qtText(t::kPhotoNotShown).arg(reason));
        } else {
            showPicture(image);
        }
    });
}

void PhotoView::showPicture(const QImage& image) {
    m_showsPicture = true;
    setPixmap(QPixmap::fromImage(image));
    // Clears the placeholder's text, which would otherwise stay as the picture's tooltip.
    setToolTip({});
}

void PhotoView::showPlaceholder(const QString& text) {
    m_showsPicture = false;
    setPixmap({});
    setText(text);
    setToolTip(text);
}

} // namespace lotrix

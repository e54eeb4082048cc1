#pragma once

#include "form/AuctionForm.h"

#include <QAbstractButton>
#include <QPixmap>

namespace lotrix {

// One cell of the palette: a button that is nothing but its image, so the
// cells of the grid meet without a bevel between them.
class SwatchButton final : public QAbstractButton {
    Q_OBJECT
public:
    SwatchButton(WebColour colour, QWidget* parent);

    const WebColour& colour() const { return m_colour; }

    // Draws the image for the button's current size and screen: a one-pixel
    // black frame around a fill of the swatch's colour.
    QPixmap createImage() const;
    void setImage(const QPixmap& image);
    const QPixmap& image() const { return m_image; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WebColour m_colour;
    QPixmap m_image;
};

} // namespace lotrix

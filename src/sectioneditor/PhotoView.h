#pragma once

#include "sectioneditor/PhotoLoader.h"

#include <QLabel>

namespace lotrix {

// The picture of an IMAGE item as the site will show it, with a placeholder
// that says why while it loads or when it cannot be shown.
class PhotoView final : public QLabel {
    Q_OBJECT
public:
    PhotoView(net::Transport& transport, QWidget* parent = nullptr);

    void showPhoto(const QString& source, bool localFile);
    // True once a picture shows, not a placeholder.
    bool showsPicture() const { return m_showsPicture; }

private:
    void showPicture(const QImage& image);
    void showPlaceholder(const QString& text);

    PhotoLoader m_loader;
    // Answers of an earlier photo are dropped when they come.
    unsigned m_shown = 0;
    bool m_showsPicture = false;
};

} // namespace lotrix

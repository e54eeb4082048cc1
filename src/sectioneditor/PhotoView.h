#pragma once

#include "net/Transport.h"

#include <QLabel>
#include <string>

namespace lotrix {

// The picture of an IMAGE item as the site will show it: a photo from the
// disk at once, one from the web loaded in the background through the
// program's transport, with a placeholder that says why while it loads or
// when it cannot be shown.
class PhotoView final : public QLabel {
    Q_OBJECT
public:
    PhotoView(net::Transport& transport, QWidget* parent = nullptr);

    void showPhoto(const QString& source, bool localFile);
    // True once a picture shows, not a placeholder.
    bool showsPicture() const { return m_showsPicture; }

private:
    void fetch(const std::string& url, int redirects);
    void loaded(const std::string& url, int redirects, const net::HttpResponse& answer);
    void showPicture(const QImage& image);
    void showPlaceholder(const QString& text);

    net::Transport& m_transport;
    net::Lifeline m_lifeline;
    // Answers of an earlier photo are dropped when they come.
    unsigned m_shown = 0;
    bool m_showsPicture = false;
};

} // namespace lotrix

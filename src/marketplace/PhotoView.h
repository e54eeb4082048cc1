#pragma once

#include <QLabel>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace lotrix {

// The picture of an IMAGE item as the site will show it: a photo from the
// disk at once, one from the web loaded in the background, with a
// placeholder that says why while it loads or when it cannot be shown.
class PhotoView final : public QLabel {
    Q_OBJECT
public:
    PhotoView(QNetworkAccessManager& network, QWidget* parent = nullptr);
    ~PhotoView() override;

    void showPhoto(const QString& source, bool localFile);
    // True once a picture shows, not a placeholder.
    bool showsPicture() const { return m_showsPicture; }

private:
    void showPicture(const QImage& image);
    void showPlaceholder(const QString& text);
    void loaded(QNetworkReply* reply);

    QNetworkAccessManager& m_network;
    QPointer<QNetworkReply> m_reply;
    bool m_showsPicture = false;
};

} // namespace lotrix

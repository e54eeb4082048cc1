#pragma once

#include "sectioneditor/PhotoLoader.h"

#include <QHash>
#include <QTextBrowser>

namespace lotrix {

// The description as the site lays it out, each section a table of the
// page's width; a click in a section names it. Photos, from the web or
// the disk, are loaded in the background, a placeholder showing until they come.
class DescriptionPreview final : public QTextBrowser {
    Q_OBJECT
public:
    DescriptionPreview(net::Transport& photos, QWidget* parent = nullptr);

    // Shows the page, keeping the place being read.
    void showPage(const QString& html);
    QVariant loadResource(int type, const QUrl& name) override;

signals:
    void sectionClicked(std::size_t section);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PhotoLoader m_loader;
    QString m_page;
    // Each photo is asked for once; a null one has not come yet.
    QHash<QUrl, QImage> m_photos;
    QImage m_placeholder;
};

} // namespace lotrix

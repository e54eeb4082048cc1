#pragma once

#include <QTextBrowser>

namespace lotrix {

// The description as the site lays it out, each section a table of the
// page's width; a click in a section names it.
class DescriptionPreview final : public QTextBrowser {
    Q_OBJECT
public:
    explicit DescriptionPreview(QWidget* parent = nullptr);

signals:
    void sectionClicked(std::size_t section);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace lotrix

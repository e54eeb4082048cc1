#pragma once

#include "description/Expansion.h"

#include <QFrame>
#include <string>

class QLabel;
class QTextBrowser;

namespace lotrix {

// A section that stands for a block: one framed part showing the block's
// sections as they will read, not editable here; the block is edited on
// its own, for every project that uses it.
class BlockFrame final : public QFrame {
    Q_OBJECT
public:
    explicit BlockFrame(QWidget* parent = nullptr);

    void showBlock(const std::string& name, const marketplace::BlockContent& block);

signals:
    void editRequested(const std::string& name);

private:
    std::string m_name;
    QLabel* m_title = nullptr;
    QTextBrowser* m_sections = nullptr;
};

} // namespace lotrix

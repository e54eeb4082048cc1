/*
 * Shows one block in a read-only frame: showBlock keeps its name and fills the title and the text,
 * and the button emits editRequested with the name kept last.
 */
#include "sectioneditor/BlockFrame.h"

#include "conversion/MarketplaceView.h"
#include "sectioneditor/BlockTexts.h"
#include "widgets/TextFields.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace lotrix {

namespace b = blocktexts;

BlockFrame::BlockFrame(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("marketplaceBlockFrame"));
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    auto* column = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("marketplaceBlockTitle"));
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    m_sections = new QTextBrowser(this);
    m_sections->setObjectName(QStringLiteral("marketplaceBlockSections"));
    m_sections->setReadOnly(true);
    // A click on a link in the text must not make the browser load it, for that would replace the
    // sections shown.
    m_sections->setOpenLinks(false);
    column->addWidget(m_sections, 1);
    auto* edit = new QPushButton(qtText(b::kEditBlock), this);
    edit->setObjectName(QStringLiteral("marketplaceEditBlock"));
    edit->setAutoDefault(false);
    column->addWidget(edit, 0, Qt::AlignLeft);
    // The name is read at the click, not when the button is connected, so one connection serves
    // whichever block is shown.
    connect(edit, &QPushButton::clicked, this, [this] { emit editRequested(m_name); });
}

void BlockFrame::showBlock(const std::string& name, const marketplace::BlockContent& block) {
    m_name = name;
    m_title->setText(qtText(b::kBlockTitle).arg(qtText(name)));
    if (block.state == marketplace::BlockContent::State::Read) {
        m_sections->setHtml(qtText(marketplace::clipboardHtml(block.sections)));
    } else {
        // A missing block gives the fixed text, another that was not read its own reason; as plain
        // text, so angle brackets in a reason stay characters.
        m_sections->setPlainText(qtText(block.state == marketplace::BlockContent::State::Missing
                                            ? std::string(b::kMissingBlockText)
                                            : block.reason));
    }
}

} // namespace lotrix

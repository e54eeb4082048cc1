/*
 * Lists the findings in words and turns a click on one back into a section and an item. Each line
 * carries its index in m_findings, and the click handler reads the path from there rather than
 * from the text shown. Lines and m_findings are replaced together, so the indices stay in step.
 */
#include "sectioneditor/FindingList.h"

#include "description/MarketplaceTexts.h"
#include "description/PlaceNames.h"
#include "sectioneditor/FindingColours.h"
#include "widgets/TextFields.h"

#include <optional>
#include <string_view>

namespace lotrix {

namespace {

namespace t = marketplace::texts;

// The finding's index among those shown.
constexpr int kFindingRole = Qt::UserRole;

// The item a finding's path names: "sections[2].items[1]" gives 1.
std::optional<std::size_t> itemOfPath(const std::string& path) {
    static constexpr std::string_view kItems = ".items[";
    const std::size_t at = path.find(kItems);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t digit = at + kItems.size();
    // A path that ends at the bracket, or has no digit after it, names no item.
    if (digit >= path.size() || path[digit] < '0' || path[digit] > '9') {
        return std::nullopt;
    }
    return static_cast<std::size_t>(path[digit] - '0');
}

} // namespace

FindingList::FindingList(QWidget* parent) : QListWidget(parent) {
    setWordWrap(true);
    connect(this, &QListWidget::itemClicked, this, [this](const QListWidgetItem* item) {
        const QVariant index = item->data(kFindingRole);
        // The lines about the conversion and about no findings carry no index, so a click on them
        // does nothing.
        if (!index.isValid()) {
            return;
        }
        const std::string& path = m_findings.at(index.toULongLong()).path;
        if (const auto section = marketplace::sectionOfPath(path)) {
            // A finding on the section as a whole, such as "sections[2]", leads to item 0.
            emit placeChosen(*section, itemOfPath(path).value_or(0));
        }
    });
}

void FindingList::showFindings(const std::vector<marketplace::Finding>& findings,
                               const std::vector<marketplace::Section>& sections, bool gaveUp) {
    m_findings = findings;
    clear();
    if (gaveUp) {
        auto* item = new QListWidgetItem(qtText(t::kConversionGaveUp), this);
        item->setForeground(warningColour());
    }
    for (std::size_t i = 0; i < m_findings.size(); ++i) {
        // The path is put in words on a copy; m_findings must keep the original, which the click
        // parses.
        marketplace::Finding shown = m_findings[i];
        shown.path = marketplace::placeInWords(shown.path, sections);
        auto* item = new QListWidgetItem(qtText(marketplace::findingLine(shown)), this);
        item->setForeground(colourOf(shown.level));
        item->setData(kFindingRole, QVariant::fromValue(static_cast<qulonglong>(i)));
    }
    if (m_findings.empty() && !gaveUp) {
        addItem(qtText(t::kNoFindings));
    }
}

} // namespace lotrix

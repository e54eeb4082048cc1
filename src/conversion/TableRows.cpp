#include "conversion/TableRows.h"

#include "conversion/HtmlTree.h"
#include "conversion/InlineStyle.h"
#include "description/MarketplaceTexts.h"

#include <string_view>
#include <utility>

namespace lotrix::marketplace {

namespace {

// A row with more text than this is a layout holding a description, not a
// name and its value.
constexpr std::size_t kMaxRowText = 500;

// The longest name of a value in a row: "Długość wkładki", "Kompatybilność z systemami".
constexpr std::size_t kMaxNameText = 80;

} // namespace

std::vector<std::string> rowParagraphs(const TableRow& row) {
    std::vector<std::string> paragraphs(1);
    const bool pair = !row.header && row.columns == 2 && row.cells.size() == 2;
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
        const TableCell& cell = row.cells[c];
        if (pair && c == 0) {
            std::string name;
            for (const CellLine& line : cell) {
                name += (name.empty() ? "" : " ") + line.plain;
            }
            paragraphs.back() = "<b>" + name + (name.ends_with(':') ? "" : ":") + "</b> ";
            continue;
        }
        if (!pair && c > 0) {
            paragraphs.back() += texts::kCellSeparator;
        }
        for (std::size_t l = 0; l < cell.size(); ++l) {
            if (l > 0) {
                paragraphs.emplace_back();
            }
            paragraphs.back() += row.header ? cell[l].plain : cell[l].html;
        }
    }
    if (row.header) {
        for (std::string& paragraph : paragraphs) {
            paragraph = "<b>" + paragraph + "</b>";
        }
    }
    return paragraphs;
}

bool isFirstRow(const GumboNode* row) {
    const GumboVector& siblings = row->parent->v.element.children;
    for (unsigned i = 0; i < siblings.length; ++i) {
        const auto* sibling = static_cast<const GumboNode*>(siblings.data[i]);
        if (sibling->type == GUMBO_NODE_ELEMENT && sibling->v.element.tag == GUMBO_TAG_TR) {
            return sibling == row;
        }
    }
    return false;
}

bool isAllBold(const GumboNode* row) {
    std::vector<std::pair<const GumboNode*, bool>> stack{{row, false}};
    bool words = false;
    while (!stack.empty()) {
        const auto [node, bold] = stack.back();
        stack.pop_back();
        if (node->type == GUMBO_NODE_TEXT) {
            if (!bold) {
                return false;
            }
            words = true;
        } else if (node->type == GUMBO_NODE_ELEMENT) {
            const GumboElement& element = node->v.element;
            const bool inside = bold || kindOf(element.tag) == TagKind::Bold ||
                                readInlineStyle(attribute(element, "style"), kDefaultFontPx).bold;
            for (unsigned i = 0; i < element.children.length; ++i) {
                stack.emplace_back(childAt(node, i), inside);
            }
        }
    }
    return words;
}

bool isColumnLayout(const GumboNode* row) {
    const GumboNode* first = nullptr;
    const GumboElement& element = row->v.element;
    for (unsigned i = 0; i < element.children.length && first == nullptr; ++i) {
        const GumboNode* child = childAt(row, i);
        if (child->type == GUMBO_NODE_ELEMENT &&
            (child->v.element.tag == GUMBO_TAG_TD || child->v.element.tag == GUMBO_TAG_TH)) {
            first = child;
        }
    }
    if (first == nullptr) {
        return false;
    }
    std::size_t text = 0;
    int blocks = 0;
    std::vector<const GumboNode*> stack{first};
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (node->type == GUMBO_NODE_TEXT) {
            text += std::string_view(node->v.text.text).size();
        } else if (node->type == GUMBO_NODE_ELEMENT) {
            const GumboTag tag = node->v.element.tag;
            if (node != first && (has(tag, kBlock) || tag == GUMBO_TAG_BR)) {
                ++blocks;
            }
            for (unsigned i = 0; i < node->v.element.children.length; ++i) {
                stack.push_back(childAt(node, i));
            }
        }
    }
    return text > kMaxNameText || blocks >= 2;
}

namespace {

bool holdsContent(const GumboNode* cell) {
    std::vector<const GumboNode*> stack{cell};
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (node->type == GUMBO_NODE_TEXT) {
            return true;
        }
        if (node->type == GUMBO_NODE_ELEMENT) {
            if (node->v.element.tag == GUMBO_TAG_IMG) {
                return true;
            }
            for (unsigned i = 0; i < node->v.element.children.length; ++i) {
                stack.push_back(childAt(node, i));
            }
        }
    }
    return false;
}

bool isCell(const GumboNode* node) {
    return node->type == GUMBO_NODE_ELEMENT &&
           (node->v.element.tag == GUMBO_TAG_TD || node->v.element.tag == GUMBO_TAG_TH);
}

} // namespace

std::vector<bool> columnsInUse(const GumboNode* table) {
    std::vector<bool> used;
    const auto readRow = [&used](const GumboNode* row) {
        std::size_t column = 0;
        for (unsigned i = 0; i < row->v.element.children.length; ++i) {
            const GumboNode* cell = childAt(row, i);
            if (!isCell(cell)) {
                continue;
            }
            if (column >= used.size()) {
                used.resize(column + 1, false);
            }
            used[column] = used[column] || holdsContent(cell);
            ++column;
        }
    };
    for (unsigned i = 0; i < table->v.element.children.length; ++i) {
        const GumboNode* part = childAt(table, i);
        if (part->type != GUMBO_NODE_ELEMENT) {
            continue;
        }
        if (part->v.element.tag == GUMBO_TAG_TR) {
            readRow(part);
            continue;
        }
        for (unsigned k = 0; k < part->v.element.children.length; ++k) {
            const GumboNode* row = childAt(part, k);
            if (row->type == GUMBO_NODE_ELEMENT && row->v.element.tag == GUMBO_TAG_TR) {
                readRow(row);
            }
        }
    }
    return used;
}

std::unordered_set<const GumboNode*> layoutRows(const GumboNode* root) {
    struct Frame {
        const GumboNode* node;
        unsigned next = 0;
        bool layout = false;
        std::size_t text = 0;
    };
    std::unordered_set<const GumboNode*> rows;
    std::vector<Frame> stack{{root}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next < top.node->v.element.children.length) {
            const GumboNode* child = childAt(top.node, top.next++);
            if (child->type == GUMBO_NODE_ELEMENT) {
                top.layout = top.layout || has(child->v.element.tag, kLayout);
                stack.push_back({child});
            } else if (child->type == GUMBO_NODE_TEXT) {
                top.text += std::string_view(child->v.text.text).size();
            }
            continue;
        }
        const Frame done = top;
        stack.pop_back();
        const bool layout = done.layout || done.text > kMaxRowText;
        if (done.node->v.element.tag == GUMBO_TAG_TR && layout) {
            rows.insert(done.node);
        }
        if (!stack.empty()) {
            stack.back().layout = stack.back().layout || layout;
            stack.back().text += done.text;
        }
    }
    return rows;
}

} // namespace lotrix::marketplace

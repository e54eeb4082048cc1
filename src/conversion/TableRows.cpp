/*
 * Tells tables of names and values from tables that only lay out a page, and turns rows that were
 * read into paragraphs or lists. Entering an outermost table walks its whole tree once for filled
 * cells and layout rows; every open table then adds its own columns in use. Those columns let
 * spacer cells be dropped from a row, which sets the column count that the pair test relies on. So
 * spacers have to go before a row is written out. The walks keep their own stacks, so a deep tree
 * does not use up the call stack.
 */
#include "conversion/TableRows.h"

#include "conversion/HtmlTree.h"
#include "conversion/InlineStyle.h"
#include "description/MarketplaceTexts.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

namespace lotrix::marketplace {

namespace {

// A row with more text than this is a layout holding a description, not a
// name and its value.
constexpr std::size_t kMaxRowText = 500;

// The longest name of a value in a row: "Długość wkładki", "Kompatybilność z systemami".
constexpr std::size_t kMaxNameText = 80;

// A browser reads no colspan above this.
constexpr std::size_t kMaxColumnSpan = 1000;

// A line longer than this, or one ending as a sentence or a clause does, is
// a line of a value of several lines rather than one of a list of values.
constexpr std::size_t kMaxListedValue = 40;

// Both counts matter: two cells of which one covers two columns in use make three columns, and so
// no pair.
bool isPair(const TableRow& row) {
    return !row.header && row.columns == 2 && row.cells.size() == 2;
}

// The lines of the name are joined by blanks, and a colon is added only where none stands: "Kolor"
// and "Kolor:" both give "<b>Kolor:</b>".
std::string boldName(const TableCell& cell) {
    std::string name;
    for (const CellLine& line : cell) {
        name += (name.empty() ? "" : " ") + line.plain;
    }
    return "<b>" + name + (name.ends_with(':') ? "" : ":") + "</b>";
}

// The length is in bytes, so a Polish letter such as "ł" counts as two; exactly 40 still passes.
bool isShortValue(const CellLine& line) {
    const std::string& text = line.plain;
    return text.size() <= kMaxListedValue && !text.ends_with('.') && !text.ends_with(',') &&
           !text.ends_with(';') && !text.ends_with(':');
}

const GumboNode* firstCell(const GumboNode* row) {
    for (unsigned i = 0; i < row->v.element.children.length; ++i) {
        const GumboNode* child = childAt(row, i);
        if (child->type == GUMBO_NODE_ELEMENT &&
            (child->v.element.tag == GUMBO_TAG_TD || child->v.element.tag == GUMBO_TAG_TH)) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

// An empty result means the row is no list of values. The value cell needs two lines or more, and
// unless the row is marked as listed, a single long or sentence-like line rules the list out.
// "Kolor" beside "biały" and "czarny" gives a paragraph with the bold name, then a list of two
// items.
std::vector<std::string> valueListBlocks(const TableRow& row) {
    if (!isPair(row) || row.cells.back().size() < 2) {
        return {};
    }
    const TableCell& values = row.cells.back();
    if (!row.listed && !std::all_of(values.begin(), values.end(), isShortValue)) {
        return {};
    }
    std::string items;
    for (const CellLine& line : values) {
        items += "<li>" + line.html + "</li>";
    }
    return {"<p>" + boldName(row.cells.front()) + "</p>", "<ul>" + items + "</ul>"};
}

std::vector<std::string> rowParagraphs(const TableRow& row) {
    // Starts with one empty paragraph so that back() is valid; a row without cells returns just
    // that one.
    std::vector<std::string> paragraphs(1);
    const bool pair = isPair(row);
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
        const TableCell& cell = row.cells[c];
        if (pair && c == 0) {
            paragraphs.back() = boldName(cell) + " ";
            continue;
        }
        // A new cell goes on in the last paragraph of the cell before it: lines a and b beside c
        // give "a", then "b", the separator and "c".
        if (!pair && c > 0) {
            paragraphs.back() += texts::kCellSeparator;
        }
        for (std::size_t l = 0; l < cell.size(); ++l) {
            if (l > 0) {
                paragraphs.emplace_back();
            }
            // Header cells use their plain text because the whole paragraph is wrapped in bold
            // below.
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

// Rows before this one may hold header cells, but one with a td makes the answer false. Only rows
// under the same parent are looked at, so the first row of a tbody passes even after a thead.
bool isFirstRow(const GumboNode* row) {
    const GumboVector& siblings = row->parent->v.element.children;
    for (unsigned i = 0; i < siblings.length; ++i) {
        const auto* sibling = static_cast<const GumboNode*>(siblings.data[i]);
        if (sibling->type != GUMBO_NODE_ELEMENT || sibling->v.element.tag != GUMBO_TAG_TR) {
            continue;
        }
        if (sibling == row) {
            return true;
        }
        const GumboVector& cells = sibling->v.element.children;
        for (unsigned k = 0; k < cells.length; ++k) {
            const auto* cell = static_cast<const GumboNode*>(cells.data[k]);
            if (cell->type == GUMBO_NODE_ELEMENT && cell->v.element.tag == GUMBO_TAG_TD) {
                return false;
            }
        }
    }
    return false;
}

bool isAllBold(const GumboNode* row) {
    // Each entry carries whether an element around the node is bold; an inner style does not undo
    // that.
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
    // A row without text is not bold. Whitespace has its own node type in Gumbo and so counts as
    // no words.
    return words;
}

// Judges by the first cell alone: a name fits in 80 bytes with at most one block or line break, so
// more than that speaks for a column of text. A row without cells is none.
bool isColumnLayout(const GumboNode* row) {
    const GumboNode* first = firstCell(row);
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
            // The cell itself is not counted, only what breaks its content into lines.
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

// A name of a value is a few words: a cell of more elements than this is none.
constexpr std::size_t kMaxNameNodes = 64;

bool isCell(const GumboNode* node) {
    return node->type == GUMBO_NODE_ELEMENT &&
           (node->v.element.tag == GUMBO_TAG_TD || node->v.element.tag == GUMBO_TAG_TH);
}

} // namespace

// Visits children before closing their parent, so each element hands its count up. In a cell with
// a bold element around one image, the bold element reports one picture and the cell becomes
// filled and onePicture; a word beside the image makes two pieces and leaves it only filled. The
// root must be an element, as its children are read without a test.
CellContents cellContents(const GumboNode* root) {
    struct Frame {
        const GumboNode* node;
        unsigned next = 0;
        unsigned pieces = 0; // of text and pictures, counted up to two
        bool picture = false;
    };
    CellContents cells;
    std::vector<Frame> stack{{root}};
    const auto add = [](Frame& frame, unsigned pieces, bool picture) {
        if (pieces == 0) {
            return;
        }
        // Has to come before the count is raised, since it asks whether the frame was still empty.
        frame.picture = frame.pieces == 0 && pieces == 1 && picture;
        frame.pieces = std::min(frame.pieces + pieces, 2U);
    };
    while (!stack.empty()) {
        // A push may move the stack's storage, so this reference must not be used after one.
        Frame& top = stack.back();
        if (top.next < top.node->v.element.children.length) {
            const GumboNode* child = childAt(top.node, top.next++);
            if (child->type == GUMBO_NODE_TEXT) {
                add(top, 1, false);
            } else if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_IMG) {
                add(top, 1, true);
            } else if (child->type == GUMBO_NODE_ELEMENT) {
                stack.push_back({child});
            }
            continue;
        }
        // Copied because pop_back ends the life of the frame that top refers to.
        const Frame done = top;
        stack.pop_back();
        if (done.pieces > 0 && isCell(done.node)) {
            cells.filled.insert(done.node);
            if (done.pieces == 1 && done.picture) {
                cells.onePicture.insert(done.node);
            }
        }
        if (!stack.empty()) {
            add(stack.back(), done.pieces, done.picture);
        }
    }
    return cells;
}

// Climbs from the list to its cell, then asks that the cell be the second of exactly two filled
// ones and that the first read like a name. A layout element on the way up or inside the name cell
// makes the answer false.
bool isValueList(const GumboNode* list, const FilledCells& filled) {
    const GumboNode* cell = list->parent;
    while (cell != nullptr && cell->type == GUMBO_NODE_ELEMENT &&
           cell->v.element.tag != GUMBO_TAG_TD && cell->v.element.tag != GUMBO_TAG_TH) {
        if (has(cell->v.element.tag, kLayout)) {
            return false;
        }
        cell = cell->parent;
    }
    if (cell == nullptr || cell->type != GUMBO_NODE_ELEMENT || cell->parent == nullptr) {
        return false;
    }
    // Empty cells beside them are spacers of the layout.
    const GumboNode* row = cell->parent;
    const GumboNode* first = nullptr;
    std::size_t cells = 0;
    bool last = false;
    for (unsigned i = 0; i < row->v.element.children.length; ++i) {
        const GumboNode* child = childAt(row, i);
        if (isCell(child) && filled.count(child) != 0) {
            first = first == nullptr ? child : first;
            ++cells;
            // Overwritten by each filled cell, so it ends true only when the list's cell is the
            // last of them.
            last = child == cell;
        }
    }
    if (cells != 2 || !last || first == cell) {
        return false;
    }
    std::size_t text = 0;
    std::size_t nodes = 0;
    std::vector<const GumboNode*> stack{first};
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        // Stops the walk early, so a huge first cell costs no more than the limit; the cell itself
        // counts as a node.
        if (++nodes > kMaxNameNodes) {
            return false;
        }
        if (node->type == GUMBO_NODE_TEXT) {
            text += std::string_view(node->v.text.text).size();
        } else if (node->type == GUMBO_NODE_ELEMENT) {
            if (has(node->v.element.tag, kLayout)) {
                return false;
            }
            for (unsigned i = 0; i < node->v.element.children.length; ++i) {
                stack.push_back(childAt(node, i));
            }
        }
    }
    return text > 0 && text <= kMaxNameText;
}

// Reads the leading digits: "2" and "2x" give 2, "5000" is cut to 1000. An empty value, "0", "-1",
// a word or a number too big for size_t gives 1, so the result is always from 1 to 1000.
std::size_t columnSpan(const GumboElement& cell) {
    std::string_view value = attribute(cell, "colspan");
    // from_chars does not skip leading blanks itself.
    while (!value.empty() && value.front() == ' ') {
        value.remove_prefix(1);
    }
    std::size_t span = 1;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), span);
    if (ec != std::errc() || end == value.data() || span == 0) {
        return 1;
    }
    return std::min(span, kMaxColumnSpan);
}

// A column is in use when some row has a filled cell of span 1 in it. Rows count directly under
// the table or one level down, as in a tbody; those of nested tables do not.
std::vector<bool> columnsInUse(const GumboNode* table, const FilledCells& filled) {
    std::vector<bool> used;
    const auto readRow = [&used, &filled](const GumboNode* row) {
        std::size_t column = 0;
        for (unsigned i = 0; i < row->v.element.children.length; ++i) {
            const GumboNode* cell = childAt(row, i);
            if (!isCell(cell)) {
                continue;
            }
            const std::size_t span = columnSpan(cell->v.element);
            if (column + span > used.size()) {
                used.resize(column + span, false);
            }
            // A wider cell does not tell which of its columns the content needs, so it only widens
            // the table.
            if (span == 1) {
                used[column] = used[column] || filled.count(cell) != 0;
            }
            column += span;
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

namespace {

// Keeps a cell that has lines or covers a column in use, so an empty value in a real column still
// holds its place. With columns 0 and 2 in use, "Kolor", an empty cell and "biały" become two
// cells and two columns, which makes the row a pair. Columns past the known ones count as in use.
void dropSpacerCells(TableRow& row, const std::vector<bool>& used) {
    std::vector<TableCell> cells;
    std::vector<std::size_t> spans;
    std::size_t column = 0;
    row.columns = 0;
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const std::size_t span = i < row.spans.size() ? row.spans[i] : 1;
        std::size_t inUse = 0;
        for (std::size_t c = column; c < column + span; ++c) {
            inUse += c >= used.size() || used[c] ? 1 : 0;
        }
        // Dropped cells move the position on too, or the later ones would be matched with the
        // wrong columns.
        column += span;
        if (!row.cells[i].empty() || inUse > 0) {
            cells.push_back(std::move(row.cells[i]));
            spans.push_back(span);
            // A kept cell over unused columns only still counts as one column.
            row.columns += std::max<std::size_t>(inUse, 1);
        }
    }
    row.cells = std::move(cells);
    row.spans = std::move(spans);
}

} // namespace

// A row is a layout when something below it is a layout element other than a value list, or when
// its text passes 500 bytes. Both the mark and the text go up to the parent, so a row around a
// layout row is one as well.
std::unordered_set<const GumboNode*> layoutRows(const GumboNode* root, const FilledCells& filled) {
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
                const GumboTag tag = child->v.element.tag;
                const bool list = tag == GUMBO_TAG_UL || tag == GUMBO_TAG_OL;
                // Set on the parent before the push, which may leave top dangling.
                top.layout =
                    top.layout || (has(tag, kLayout) && !(list && isValueList(child, filled)));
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

// Each call needs a matching leave(). A nested table reuses the cells found from the outermost
// one, and its withLayouts has no effect.
void OpenTables::enter(const GumboNode* table, bool withLayouts) {
    // A row's kind depends on all below it, so each outermost table is
    // looked through once before its rows are read.
    if (m_columns.empty()) {
        m_cells = cellContents(table);
        if (withLayouts) {
            m_layoutRows = layoutRows(table, m_cells.filled);
        }
    }
    // One entry for each open table, the innermost last.
    m_columns.push_back(columnsInUse(table, m_cells.filled));
}

// Needs a table still open. Closing the outermost one drops the node pointers, so none are kept
// past the table they came from.
void OpenTables::leave() {
    m_columns.pop_back();
    if (m_columns.empty()) {
        m_layoutRows.clear();
        m_cells = {};
    }
}

const GumboNode* OpenTables::pictureHolder(const GumboNode* image) const {
    for (const GumboNode* node = image->parent; node != nullptr && node->type == GUMBO_NODE_ELEMENT;
         node = node->parent) {
        // Tested before the block check, so the cell itself can never end the search as a block.
        if (isCell(node)) {
            return m_cells.onePicture.count(node) != 0 ? node : nullptr;
        }
        if (has(node->v.element.tag, kBlock)) {
            return nullptr;
        }
    }
    return nullptr;
}

// With no table open, no columns are known and each cell counts as one.
void OpenTables::dropSpacerCells(TableRow& row) const {
    if (m_columns.empty()) {
        row.columns = row.cells.size();
    } else {
        // The namespace is needed: inside the class the member's name hides the free function.
        marketplace::dropSpacerCells(row, m_columns.back());
    }
}

} // namespace lotrix::marketplace

#pragma once

#include <gumbo.h>
#include <string>
#include <unordered_set>
#include <vector>

// Table rows read as the description's list items: a name and its value,
// a header, or cells side by side.
namespace lotrix::marketplace {

struct CellLine {
    std::string html;
    std::string plain; // without bold, for a name or a header
};
using TableCell = std::vector<CellLine>;

struct TableRow {
    bool header = false;
    std::vector<TableCell> cells;   // an empty one where a cell holds no text
    std::vector<std::size_t> spans; // the columns each cell spans
    TableCell lines;                // of the cell being read
    std::size_t columns = 0;        // its cells, empty ones at its end included
    bool listed = false;            // a cell holds a list
};

// The paragraphs of a row: its cells one after the other, a line of a
// cell's value starting a paragraph of its own.
std::vector<std::string> rowParagraphs(const TableRow& row);

// A name and a value made of short values, each on its line or an item of
// a list: the name as a bold paragraph, then a list of one item a value.
// Empty for any other row.
std::vector<std::string> valueListBlocks(const TableRow& row);

using FilledCells = std::unordered_set<const GumboNode*>;

// What the table cells below `root` hold; one walk.
struct CellContents {
    FilledCells filled;                              // text or a picture
    std::unordered_set<const GumboNode*> onePicture; // one picture and nothing else
};
CellContents cellContents(const GumboNode* root);

// A list in the value cell of a row of two cells whose first holds a short
// name: values of that name, not a layout.
bool isValueList(const GumboNode* list, const FilledCells& filled);

// The first row of its table body, or one after header cells only: a table
// titled by a <th> spanning it may name its columns in bold below.
bool isFirstRow(const GumboNode* row);

// Every word of the row bold: a header of a table made of ordinary cells.
bool isAllBold(const GumboNode* row);

// A row of two cells whose first holds no name of a value: text of a
// column layout, with more words or lines than a name has.
bool isColumnLayout(const GumboNode* row);

// The columns a cell spans, as a browser reads its colspan.
std::size_t columnSpan(const GumboElement& cell);

// For each column of a table, whether a cell of it holds text or a
// picture in some row: a column empty in all is a spacer of the layout.
// A cell spanning columns says nothing of which of them is the spacer.
std::vector<bool> columnsInUse(const GumboNode* table, const FilledCells& filled);

// The rows of the tables below `root` that hold a layout (a photo, a list, a
// nested table, long text) rather than a name and its value; one walk.
std::unordered_set<const GumboNode*> layoutRows(const GumboNode* root, const FilledCells& filled);

// The tables open at a point of the walk: what their rows are read by.
class OpenTables {
public:
    // `withLayouts`: the outermost table is looked through once for its
    // layout rows; false where every row is read as names and values.
    void enter(const GumboNode* table, bool withLayouts);
    void leave();

    bool isLayoutRow(const GumboNode* row) const { return m_layoutRows.count(row) != 0; }

    // The cell around `image`, through inline elements, that shows nothing
    // else; null for none.
    const GumboNode* pictureHolder(const GumboNode* image) const;

    // Takes out the empty cells of a row of the innermost table standing in
    // its spacer columns only, and counts the row's columns without them.
    void dropSpacerCells(TableRow& row) const;

private:
    CellContents m_cells;                              // of the outermost open table
    std::unordered_set<const GumboNode*> m_layoutRows; // of the outermost open table
    std::vector<std::vector<bool>> m_columns;          // the columns in use of each open table
};

} // namespace lotrix::marketplace

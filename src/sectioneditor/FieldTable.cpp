/*
 * Holds the fields in m_fields and mirrors them in a two-column table, a row's number being the
 * field's index. Loading, adding and removing change m_fields first and then refill the table from
 * it; typing goes the other way, from the cell through cellChanged into m_fields, a name being
 * checked before it is stored. m_showing keeps the two directions apart. The user's changes are
 * announced with fieldsChanged, those made by setFields are not.
 */
#include "sectioneditor/FieldTable.h"

#include "description/Expansion.h"
#include "sectioneditor/BlockTexts.h"
#include "widgets/TextFields.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace lotrix {

namespace b = blocktexts;

namespace {

constexpr int kTableHeight = 90;

// `except` is the row being renamed, which must not clash with its own name. Passing fields.size()
// leaves no row out, as add() does.
bool taken(const ProjectFields& fields, const std::string& name, std::size_t except) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i != except && fields[i].first == name) {
            return true;
        }
    }
    return false;
}

} // namespace

FieldTable::FieldTable(QWidget* parent) : QGroupBox(qtText(b::kFieldsGroup), parent) {
    setObjectName(QStringLiteral("marketplaceFieldGroup"));
    auto* row = new QHBoxLayout(this);
    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("marketplaceFields"));
    m_table->setHorizontalHeaderLabels({qtText(b::kFieldName), qtText(b::kFieldValue)});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A few fields in view; the editor keeps the room for its sections.
    m_table->setMinimumHeight(0);
    m_table->setMaximumHeight(kTableHeight);
    row->addWidget(m_table, 1);
    auto* buttons = new QVBoxLayout;
    auto* add = new QPushButton(qtText(b::kAddField), this);
    add->setObjectName(QStringLiteral("marketplaceAddField"));
    auto* remove = new QPushButton(qtText(b::kRemoveField), this);
    remove->setObjectName(QStringLiteral("marketplaceRemoveField"));
    for (QPushButton* button : {add, remove}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    row->addLayout(buttons);
    connect(m_table, &QTableWidget::cellChanged, this, &FieldTable::cellChanged);
    connect(add, &QPushButton::clicked, this, &FieldTable::add);
    connect(remove, &QPushButton::clicked, this, &FieldTable::removeCurrent);
}

void FieldTable::setFields(const ProjectFields& fields) {
    m_fields = fields;
    show();
}

void FieldTable::show() {
    // setItem makes the table emit cellChanged. Without this flag each refill would be taken for
    // typing and announced as a change, cell by cell.
    m_showing = true;
    m_table->setRowCount(static_cast<int>(m_fields.size()));
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const int row = static_cast<int>(i);
        m_table->setItem(row, 0, new QTableWidgetItem(qtText(m_fields[i].first)));
        m_table->setItem(row, 1, new QTableWidgetItem(qtText(m_fields[i].second)));
    }
    m_showing = false;
}

void FieldTable::cellChanged(int row, int column) {
    if (m_showing || row < 0 || static_cast<std::size_t>(row) >= m_fields.size()) {
        return;
    }
    const auto index = static_cast<std::size_t>(row);
    const std::string text = coreText(m_table->item(row, column)->text());
    if (column == 0) {
        const char* problem = !marketplace::isFieldName(text) ? b::kNotFieldName
                              : taken(m_fields, text, index)  ? b::kFieldTwice
                                                              : nullptr;
        if (problem != nullptr) {
            show(); // the name it had comes back
            emit refused(coreText(qtText(problem).arg(qtText(text))));
            return;
        }
        m_fields[index].first = text;
    } else {
        m_fields[index].second = text;
    }
    emit fieldsChanged();
}

void FieldTable::add() {
    std::string name = b::kNewFieldName;
    // With the plain name and the one ending in 2 taken, the new field gets 3. The loop ends
    // because the fields are finite in number.
    for (int n = 2; taken(m_fields, name, m_fields.size()); ++n) {
        name = b::kNewFieldName + std::to_string(n);
    }
    m_fields.emplace_back(name, std::string());
    show();
    // The row exists only after show(), so the new field can be selected only now.
    m_table->setCurrentCell(static_cast<int>(m_fields.size()) - 1, 0);
    emit fieldsChanged();
}

void FieldTable::removeCurrent() {
    const int row = m_table->currentRow();
    // The current row is -1 when no cell is current; erasing there would be outside the vector.
    if (row < 0 || static_cast<std::size_t>(row) >= m_fields.size()) {
        return;
    }
    m_fields.erase(m_fields.begin() + row);
    show();
    emit fieldsChanged();
}

} // namespace lotrix

#pragma once

#include "storage/ProjectFile.h"

#include <QGroupBox>
#include <string>

class QTableWidget;

namespace lotrix {

// The project's fields, name and value, filling {{name}} in its texts. A
// name that is not one word, or one taken already, is refused and said.
class FieldTable final : public QGroupBox {
    Q_OBJECT
public:
    explicit FieldTable(QWidget* parent = nullptr);

    const ProjectFields& fields() const { return m_fields; }
    void setFields(const ProjectFields& fields);

signals:
    // The seller changed them.
    void fieldsChanged();
    // A name refused, and why, in Polish.
    void refused(const std::string& reason);

private:
    void show();
    void cellChanged(int row, int column);
    void add();
    void removeCurrent();

    ProjectFields m_fields;
    bool m_showing = false;
    QTableWidget* m_table = nullptr;
};

} // namespace lotrix

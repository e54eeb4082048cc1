/*
 * Keeps a list of the stored blocks with their usage counts, creates, renames and deletes them,
 * and asks the owner to open one for editing. Storage under the data directory is the source of
 * truth: after a successful change the list is read again and blocksChanged tells the owner. A
 * command first checks its input, then asks for confirmation if a project uses the block, and only
 * then writes, so an early return leaves the files as they were. The name field supplies the new
 * name and is also filled from the chosen row.
 */
#include "app/CBlocksDlg.h"

#include "app/BlocksDialogTexts.h"
#include "storage/BlockFiles.h"
#include "storage/ProjectDescriptions.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lotrix {

namespace t = blockstexts;

namespace {

// Auto-default is on for push buttons inside a QDialog, so Enter in the name field would click one
// of them; it is switched off here for that reason.
QPushButton* buttonIn(QWidget* parent, QBoxLayout* column, const char* caption, const char* name) {
    auto* button = new QPushButton(qtText(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    column->addWidget(button);
    return button;
}

} // namespace

CBlocksDlg::CBlocksDlg(std::string appDir, MessageSink& messages, QWidget* parent)
    : QDialog(parent), m_appDir(std::move(appDir)), m_messages(messages) {
    setObjectName(QStringLiteral("blocksDialog"));
    setWindowTitle(qtText(t::kTitle));
    auto* intro = new QLabel(qtText(t::kIntro), this);
    intro->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("blocksList"));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(qtText(t::kNameLabel), this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("blocksName"));
    nameRow->addWidget(m_name, 1);
    auto* buttons = new QVBoxLayout;
    QPushButton* create = buttonIn(this, buttons, t::kNew, "blocksNew");
    QPushButton* rename = buttonIn(this, buttons, t::kRename, "blocksRename");
    QPushButton* edit = buttonIn(this, buttons, t::kEdit, "blocksEdit");
    QPushButton* remove = buttonIn(this, buttons, t::kDelete, "blocksDelete");
    buttons->addStretch();
    QPushButton* close = buttonIn(this, buttons, t::kClose, "blocksClose");
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_list, 1);
    listRow->addLayout(buttons);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("blocksStatus"));
    m_status->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(listRow, 1);
    layout->addLayout(nameRow);
    layout->addWidget(m_status);

    // The chosen name is copied into the field so that a rename starts from it. With no current
    // row chosen() is empty and the field keeps its text.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        if (const std::string name = chosen(); !name.empty()) {
            m_name->setText(qtText(name));
        }
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        if (const std::string name = chosen(); !name.empty()) {
            emit editRequested(name);
        }
    });
    connect(create, &QPushButton::clicked, this, &CBlocksDlg::create);
    connect(rename, &QPushButton::clicked, this, &CBlocksDlg::renameChosen);
    // Unlike a double click, the button can be pressed with no row chosen, so this path has a
    // message for it.
    connect(edit, &QPushButton::clicked, this, [this] {
        if (const std::string name = chosen(); !name.empty()) {
            emit editRequested(name);
        } else {
            say(qtText(t::kNothingChosen));
        }
    });
    connect(remove, &QPushButton::clicked, this, &CBlocksDlg::removeChosen);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    showBlocks({});
}

// Reads the projects once and counts each row against that vector; calling usage() per row would
// read them again for each name.
void CBlocksDlg::showBlocks(const std::string& current) {
    const std::vector<nlohmann::ordered_json> projects = projectDescriptions(m_appDir, m_messages);
    m_list->clear();
    for (const std::string& name : blocks::list(m_appDir)) {
        auto* row = new QListWidgetItem(
            qtText(t::kRow).arg(qtText(name)).arg(blocks::usage(name, projects)), m_list);
        // The row's text also carries the count, so the bare name is stored apart. It must be set
        // before setCurrentItem(), whose change signal reads it through chosen().
        row->setData(Qt::UserRole, qtText(name));
        if (name == current) {
            m_list->setCurrentItem(row);
        }
    }
}

std::string CBlocksDlg::chosen() const {
    const QListWidgetItem* row = m_list->currentItem();
    return row != nullptr ? coreText(row->data(Qt::UserRole).toString()) : std::string();
}

// Reads the projects afresh, so a question shows the count of that moment and not the one from
// when the list was drawn.
std::size_t CBlocksDlg::usage(const std::string& name) const {
    return blocks::usage(name, projectDescriptions(m_appDir, m_messages));
}

// The rules for a name come first, then the clash with an existing block. A rename to the
// unchanged name is also answered as existing, because the old name is still listed.
QString CBlocksDlg::newNameProblem(const std::string& name) const {
    if (const std::string problem = blocks::nameProblem(name); !problem.empty()) {
        return qtText(problem);
    }
    const std::vector<std::string> names = blocks::list(m_appDir);
    if (std::ranges::find(names, name) != names.end()) {
        return qtText(t::kExists).arg(qtText(name));
    }
    return {};
}

// True tells the caller to stop. With a count of 0 nothing is asked and the result is false. With
// a count of 2 the question shows the name and 2; result 0, the confirming button, gives false and
// any other result gives true.
bool CBlocksDlg::usedAndNotConfirmed(const std::string& name, const char* question,
                                     const char* answer) {
    const std::size_t count = usage(name);
    return count > 0 && Prompter::current().ask(this, qtText(t::kTitle),
                                                qtText(question).arg(qtText(name)).arg(count),
                                                {qtText(answer), qtText(t::kCancel)}) != 0;
}

void CBlocksDlg::say(const QString& text) {
    m_status->setText(text);
}

void CBlocksDlg::create() {
    const std::string name = coreText(m_name->text().trimmed());
    if (const QString problem = newNameProblem(name); !problem.isEmpty()) {
        say(problem);
        return;
    }
    // A new block starts as an empty array. If the save fails, the status text and the list stay
    // as they are and no signal goes out.
    if (blocks::save(m_appDir, name, blocks::BlockJson::array(), m_messages)) {
        say(qtText(t::kCreated).arg(qtText(name)));
        showBlocks(name);
        emit blocksChanged();
    }
}

// The chosen row and the new name are checked before the question, so the seller is not asked to
// confirm a rename that would be refused anyway.
void CBlocksDlg::renameChosen() {
    const std::string from = chosen();
    const std::string to = coreText(m_name->text().trimmed());
    if (from.empty()) {
        say(qtText(t::kNothingChosen));
        return;
    }
    if (const QString problem = newNameProblem(to); !problem.isEmpty()) {
        say(problem);
        return;
    }
    // The count is taken for the old name, the one the projects refer to.
    if (usedAndNotConfirmed(from, t::kRenameQuestion, t::kRenameAnswer)) {
        return;
    }
    if (blocks::rename(m_appDir, from, to, m_messages)) {
        say(qtText(t::kRenamed).arg(qtText(from), qtText(to)));
        showBlocks(to);
        emit blocksChanged();
    }
}

// The row decides what is deleted; the text in the name field is not looked at, even when it
// differs.
void CBlocksDlg::removeChosen() {
    const std::string name = chosen();
    if (name.empty()) {
        say(qtText(t::kNothingChosen));
        return;
    }
    if (usedAndNotConfirmed(name, t::kDeleteQuestion, t::kDeleteAnswer)) {
        return;
    }
    if (blocks::remove(m_appDir, name, m_messages)) {
        say(qtText(t::kDeleted).arg(qtText(name)));
        showBlocks({});
        emit blocksChanged();
    }
}

} // namespace lotrix

#pragma once

#include "form/MessageSink.h"

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;

namespace lotrix {

// "Bloki…": the blocks of the data directory, each with the number of the
// projects folder's projects that use it; new, rename, edit and delete.
class CBlocksDlg final : public QDialog {
    Q_OBJECT
public:
    CBlocksDlg(std::string appDir, MessageSink& messages, QWidget* parent = nullptr);

signals:
    // The block's sections to be edited in the description's editor.
    void editRequested(const std::string& name);
    // A block was made, renamed or deleted.
    void blocksChanged();

private:
    void showBlocks(const std::string& current);
    std::string chosen() const;
    std::size_t usage(const std::string& name) const;
    // Why the name in the field cannot be a new block's; empty when it can.
    QString newNameProblem(const std::string& name) const;
    bool usedAndNotConfirmed(const std::string& name, const char* question, const char* answer);
    void say(const QString& text);
    void create();
    void renameChosen();
    void removeChosen();

    std::string m_appDir;
    MessageSink& m_messages;
    QListWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace lotrix

/*
 * Keeps two copies of the same data, the form and the Qt controls, and moves it between them on
 * request: pull() reads the controls into the form, push() writes the form back. Tests act on the
 * controls, run a command against the FormHost interface, then inspect either side or the recorded
 * messages. As a QWidget it needs a QApplication to exist first.
 */
#pragma once

#include "support/RecordingMessageSink.h"
#include "widgets/FormHost.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWidget>
#include <map>

namespace lotrix::test {

// A main window with only the controls the content commands use: the
// description, the buttons and the check boxes, bound to their fields.
class FakeFormHost final : public QWidget, public FormHost {
public:
    FakeFormHost() {
        m_description = new QPlainTextEdit(this);
        m_description->setObjectName(QStringLiteral("1028"));
        for (int id : {1033, 1034, 1032, 1035, 1036, 1037, 1047, 1226}) {
            auto* button = new QPushButton(this);
            button->setObjectName(QString::number(id));
        }
        // Filled before the loop below, which creates one check box per entry. pull() and push()
        // walk the same map and dereference check(id), so an entry without a box would crash them.
        m_checks = {{1021, &AuctionForm::m_insertGallery},
                    {1246, &AuctionForm::m_blockRightClick},
                    {1248, &AuctionForm::m_keywordsOn},
                    {1252, &AuctionForm::m_panelOn}};
        for (const auto& [id, field] : m_checks) {
            auto* check = new QCheckBox(this);
            check->setObjectName(QString::number(id));
        }
        m_form.m_photoDlg = mainPhotoDialogStartState();
        m_form.m_rightClickText = "zablokowane";
    }

    AuctionForm& form() override { return m_form; }
    bool pull() override {
        // Counted before the refusal, so a refused pull still raises the count but leaves the form
        // as it was.
        ++pulls;
        if (refusePull) {
            return false;
        }
        m_form.m_description = m_description->toPlainText().toStdString();
        for (const auto& [id, field] : m_checks) {
            m_form.*field = check(id)->isChecked() ? 1 : 0;
        }
        return true;
    }
    void push() override {
        m_description->setPlainText(QString::fromStdString(m_form.m_description));
        for (const auto& [id, field] : m_checks) {
            // Keeps toggled handlers from running while the form is being shown.
            const QSignalBlocker blocker(check(id));
            // Only 1 shows as checked; a field holding 2 shows unchecked, and the next pull stores
            // 0.
            check(id)->setChecked(m_form.*field == 1);
        }
    }
    bool createPage() override { return false; }
    QWidget* window() override { return this; }
    MessageSink& messages() override { return sink; }

    QCheckBox* check(int id) {
        // Direct children only, so a same-numbered control inside a child dialog is not picked up.
        // An unknown number gives null.
        return findChild<QCheckBox*>(QString::number(id), Qt::FindDirectChildrenOnly);
    }
    QPushButton* button(int id) {
        return findChild<QPushButton*>(QString::number(id), Qt::FindDirectChildrenOnly);
    }
    std::string description() const { return m_description->toPlainText().toStdString(); }
    void setDescription(const std::string& text) {
        m_description->setPlainText(QString::fromStdString(text));
    }

    RecordingMessageSink sink;
    bool refusePull = false;
    int pulls = 0;

private:
    AuctionForm m_form;
    QPlainTextEdit* m_description;
    std::map<int, int AuctionForm::*> m_checks;
};

} // namespace lotrix::test

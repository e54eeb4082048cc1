#pragma once

#include "form/AuctionForm.h"
#include "support/RecordingMessageSink.h"
#include "widgets/FormHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>
#include <string>

namespace lotrix::test {

// The part of the main window the subsystems' commands use, bound to a form:
// the description with its buttons and check boxes, the ten colour buttons
// with their colour texts, the scheme list with its buttons and the preview
// button. Like the real window, it refuses a page without a main header.
class FakeFormHost final : public QWidget, public FormHost {
public:
    FakeFormHost();

    AuctionForm& form() override { return m_form; }
    bool pull() override;
    void push() override;
    std::optional<std::string> createPage() override;
    QWidget* window() override { return this; }
    MessageSink& messages() override { return sink; }
    StatusReport& status() override { return reports; }

    QCheckBox* check(int id);
    QPushButton* button(int id);
    void click(int id);
    std::string description() const;
    void setDescription(const std::string& text);
    // A colour text, and all ten in the order of the window's colour rows.
    QString text(int id);
    QStringList colourTexts();
    QComboBox& schemes() { return *m_schemes; }

    struct : StatusReport {
        void report(const std::string& text) override { last = text; }
        std::string last;
    } reports;
    RecordingMessageSink sink;
    bool refusePull = false;
    int pulls = 0;
    int pushes = 0;
    int createdPages = 0;

private:
    AuctionForm m_form;
    QPlainTextEdit* m_description;
    QComboBox* m_schemes;
    std::map<int, int AuctionForm::*> m_checks;
};

} // namespace lotrix::test

#pragma once

#include "form/MessageSink.h"

class QWidget;

namespace lotrix {

// Shows the core's messages as message boxes through the current Prompter.
class PromptMessageSink final : public MessageSink {
public:
    explicit PromptMessageSink(QWidget* parent) : m_parent(parent) {}
    void show(const std::string& caption, const std::string& text) override;

private:
    QWidget* m_parent;
};

} // namespace lotrix

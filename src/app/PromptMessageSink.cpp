/*
 * Shows a message through whichever Prompter is current at the call, converting both UTF-8 strings
 * for Qt.
 */
#include "app/PromptMessageSink.h"

#include "app/Prompter.h"

namespace lotrix {

void PromptMessageSink::show(const std::string& caption, const std::string& text) {
    Prompter::current().message(m_parent, QString::fromStdString(caption),
                                QString::fromStdString(text));
}

} // namespace lotrix

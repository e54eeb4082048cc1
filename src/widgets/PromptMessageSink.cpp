/*
 * Turns UTF-8 messages into Qt text for whichever Prompter is current at each call.
 */
#include "widgets/PromptMessageSink.h"

#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

namespace lotrix {

void PromptMessageSink::show(const std::string& caption, const std::string& text) {
    Prompter::current().message(m_parent, qtText(caption), qtText(text));
}

} // namespace lotrix

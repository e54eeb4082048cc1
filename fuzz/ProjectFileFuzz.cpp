/*
 * Opens fuzz input as a project, saves it and requires the saved text to open and to give the same
 * text when saved again.
 */
#include "FuzzInput.h"
#include "storage/ProjectFile.h"

namespace {

class NoMessages final : public lotrix::MessageSink {
public:
    void show(const std::string&, const std::string&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    // Both parses get the same fixed keywords, so a difference can only come from the project
    // text.
    const auto keywords = [] { return std::string("k "); };
    NoMessages messages;
    AuctionForm form;
    const auto opened =
        ProjectFile::parse(fuzz::fileText(data, size), "p.lotrix", form, messages, keywords);
    // Refusing the input is a valid outcome, with nothing to save.
    if (!opened) {
        return 0;
    }
    const std::string text = ProjectFile::text(form, opened->keys);
    AuctionForm again;
    const auto reopened = ProjectFile::parse(text, "p.lotrix", again, messages, keywords);
    fuzz::require(reopened.has_value(), "a saved project opens");
    fuzz::require(ProjectFile::text(again, reopened->keys) == text, "a saved project loads back");
    return 0;
}

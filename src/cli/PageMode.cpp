#include "cli/PageMode.h"

#include "colour/SchemePresets.h"
#include "form/DurationRule.h"
#include "generator/PageGenerator.h"
#include "storage/DataDirectory.h"
#include "storage/DataFile.h"
#include "storage/ProjectSnapshot.h"
#include "storage/StartupFiles.h"
#include "storage/Windows1250.h"

#include <ostream>

namespace lotrix {

namespace {

// Each message on a line of its own, so line breaks inside become blanks.
class StreamMessageSink final : public MessageSink {
public:
    explicit StreamMessageSink(std::ostream& err) : m_err(err) {}

    void show(const std::string& caption, const std::string& text) override {
        std::string line = caption + ": " + text;
        for (char& c : line) {
            if (c == '\n' || c == '\r') {
                c = ' ';
            }
        }
        m_err << line << '\n' << std::flush;
    }

private:
    std::ostream& m_err;
};

} // namespace

int runPageMode(const CommandLine& options, std::ostream& out, std::ostream& err) {
    StreamMessageSink messages(err);
    const DataDirectory::Choice dir =
        DataDirectory::choose(DataDirectory::programFile(nullptr), options.dataDir);

    AuctionForm form;
    applySchemePreset(form, 0);
    loadStartupFiles(form, dir.appDir, messages);
    ProjectSnapshot::load(form);
    if (options.layout) {
        form.m_layout = *options.layout;
    }

    // The window's pull refuses a transition time longer than 3 characters,
    // and with it the page.
    if (!allDurationsFit(form)) {
        messages.show(kProgramCaption, kDurationTooLong);
        return 1;
    }
    if (!PageGenerator(messages).BuildPage(form)) {
        return 1;
    }
    const std::string page =
        options.windows1250Output ? cp1250::fromUtf8(form.m_pageCode) : form.m_pageCode;
    if (options.output) {
        return datafile::writeBytes(*options.output, page, messages) ? 0 : 1;
    }
    out << page << std::flush;
    return out ? 0 : 1;
}

} // namespace lotrix

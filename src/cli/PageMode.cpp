#include "cli/PageMode.h"

#include "colour/SchemePresets.h"
#include "form/DurationRule.h"
#include "generator/PageGenerator.h"
#include "storage/DataDirectory.h"
#include "storage/DataFile.h"
#include "storage/FileSystem.h"
#include "storage/ProjectSnapshot.h"
#include "storage/StartupFiles.h"
#include "storage/Windows1250.h"

#include <cerrno>
#include <filesystem>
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
    // Only reads: a mistyped directory is an error, not an empty start.
    const DataDirectory::Choice dir =
        DataDirectory::locate(DataDirectory::programFile(nullptr), options.dataDir);
    std::error_code ec;
    if (options.dataDir && !std::filesystem::is_directory(os::toPath(dir.appDir), ec)) {
        messages.show(datafile::kFileErrorCaption, missingDataDirText(*options.dataDir));
        return 1;
    }
    const datafile::Reading reading{messages, false};

    AuctionForm form;
    applySchemePreset(form, 0);
    loadStartupFiles(form, dir.appDir, reading);
    ProjectSnapshot::load(form, reading);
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
        return datafile::writeOutput(*options.output, page, messages) ? 0 : 1;
    }
    errno = 0;
    out << page << std::flush;
    if (!out) {
        // The stream keeps no reason; the failed write left it in errno.
        const int error = errno != 0 ? errno : EIO;
        messages.show(datafile::kFileErrorCaption,
                      standardOutputErrorText(os::reasonText(os::failureFromErrno(error))));
        return 1;
    }
    return 0;
}

std::string missingDataDirText(const std::string& dataDir) {
    return "Nie ma katalogu danych: " + dataDir;
}

std::string standardOutputErrorText(const std::string& reason) {
    return "Nie można zapisać strony na standardowe wyjście (" + reason + ")";
}

} // namespace lotrix

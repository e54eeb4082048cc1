#include "preview/qt/PreviewCommand.h"

#include "form/MessageSink.h"
#include "form/StatusTexts.h"
#include "preview/BrowserCommand.h"
#include "preview/PreviewFile.h"
#include "widgets/ControlIds.h"
#include "widgets/TextFields.h"

#include <QAbstractButton>
#include <optional>

namespace lotrix {

namespace {

constexpr const char* kErrorCaption = "Błąd";

} // namespace

PreviewCommand::PreviewCommand(FormHost& host, QObject* parent)
    : PreviewCommand(host, m_desktop, parent) {}

PreviewCommand::PreviewCommand(FormHost& host, ProgramLauncher& launcher, QObject* parent)
    : QObject(parent), m_host(host), m_launcher(launcher) {
    connect(m_host.control<QAbstractButton>(ids::mainWindow::kPreviewButton),
            &QAbstractButton::clicked, this, &PreviewCommand::showPreview);
}

void PreviewCommand::showPreview() {
    // A refused page has shown its message; an old page must not be shown
    // as if it were the current one.
    const std::optional<std::string> page = m_host.createPage();
    if (!page) {
        return;
    }
    const AuctionForm& form = m_host.form();
    const bool opened =
        writePreviewFile(form, *page, m_host.messages()) && openInBrowser(previewFilePath(form));
    m_host.status().report(opened ? status::kPreviewOpened : status::kPreviewFailed);
}

bool PreviewCommand::openInBrowser(const std::string& filePath) {
    const std::string& setting = m_host.form().m_browserPath;
    const std::optional<BrowserCommand> command = browserCommandFor(setting, filePath);
    if (command && command->program.empty()) {
        if (m_launcher.openUrl(QUrl::fromLocalFile(qtText(filePath)))) {
            return true;
        }
        m_host.messages().show(kErrorCaption, defaultBrowserFailure(filePath));
        return false;
    }
    if (command) {
        QStringList arguments;
        for (const std::string& argument : command->arguments) {
            arguments << qtText(argument);
        }
        if (m_launcher.startDetached(qtText(command->program), arguments)) {
            return true;
        }
        m_host.messages().show(kErrorCaption, browserStartFailure(setting));
        return false;
    }
    m_host.messages().show(kErrorCaption, browserSettingUnclosedQuote(setting));
    return false;
}

} // namespace lotrix

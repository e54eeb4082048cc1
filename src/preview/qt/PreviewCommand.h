#pragma once

#include "preview/qt/ProgramLauncher.h"
#include "widgets/FormHost.h"

#include <QObject>
#include <string>

namespace lotrix {

// Button "Podgląd": creates the page as "Utwórz\naukcję!" does, writes
// it with the picture script to podglad.html in the data directory and
// opens that file in the seller's browser.
class PreviewCommand final : public QObject {
    Q_OBJECT

public:
    // Starts real programs.
    explicit PreviewCommand(FormHost& host, QObject* parent = nullptr);
    // Starts programs through the given launcher (not owned).
    PreviewCommand(FormHost& host, ProgramLauncher& launcher, QObject* parent = nullptr);

    void showPreview();

private:
    // False, with the reason shown, when no browser could be started.
    bool openInBrowser(const std::string& filePath);

    FormHost& m_host;
    DesktopLauncher m_desktop;
    ProgramLauncher& m_launcher;
};

} // namespace lotrix

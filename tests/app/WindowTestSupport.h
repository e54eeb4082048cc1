#pragma once

#include "app/CMainDlg.h"
#include "resources/PictureNumbers.h"
#include "sectioneditor/CMarketplaceDlg.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"
#include "support/TestDataDir.h"
#include "widgets/ControlIds.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lotrix::test {

// The window's pictures besides the program icon, which has files of its own sizes.
inline constexpr std::array<int, 13> kWindowPictures = {
    ids::pictures::kColourButton,      ids::pictures::kLeftColumnLayout,
    ids::pictures::kRightColumnLayout, ids::pictures::kRowsLayout,
    ids::pictures::kSaveAll,           ids::pictures::kPreview,
    ids::pictures::kLoadAll,           ids::pictures::kCreatePage,
    ids::pictures::kAboutLogo,         ids::pictures::kLogo,
    ids::pictures::kCentreLayout,      ids::pictures::kPopOutMenuLayout,
    ids::pictures::kCustomLayout};

// Every file of a directory with its bytes, sorted: what a command wrote.
inline std::vector<std::string> listing(const std::filesystem::path& dir) {
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        entries.push_back(entry.path().filename().string() + "=" + readBytes(entry.path()));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// A main window started in a fresh data directory, with scripted prompts.
struct WindowFixture {
    explicit WindowFixture(const std::string& name) : WindowFixture(InDir{freshDataDir(name)}) {}
    // A data directory the test has filled before the window starts, and the
    // project named on its command line.
    struct InDir {
        std::filesystem::path dir;
        QString project = {};
    };
    explicit WindowFixture(InDir prepared)
        : dir(std::move(prepared.dir)),
          window(std::make_unique<CMainDlg>(appDirOf(dir), prepared.project)) {}

    template <class T> T* control(int id) { return window->control<T>(id); }
    void click(int id) { control<QAbstractButton>(id)->click(); }
    // The text editor is made at its first opening; one opening brings it
    // in beside the dialogs made with the window.
    void openTextEditorOnce() {
        whenModal([](QDialog& editor) { editor.reject(); });
        click(ids::mainWindow::kTextEditorButton);
    }
    void triggerMenu(int command) {
        window->findChild<QAction*>(QString::number(command))->trigger();
    }
    // What a line edit, a label or a multi-line edit shows.
    QString text(int id) {
        if (auto* edit = findControlIfAny<QLineEdit>(*window, id)) {
            return edit->text();
        }
        if (auto* label = findControlIfAny<QLabel>(*window, id)) {
            return label->text();
        }
        return control<QPlainTextEdit>(id)->toPlainText();
    }
    void setText(int id, const QString& text) {
        if (auto* edit = findControlIfAny<QLineEdit>(*window, id)) {
            edit->setText(text);
        } else {
            control<QPlainTextEdit>(id)->setPlainText(text);
        }
    }
    // What the status line under the form says now.
    QString status() const {
        return window->findChild<QStatusBar*>(QStringLiteral("statusLine"))->currentMessage();
    }
    // "Opis dla Allegro" opened by its button; the dialog, or null when none shows.
    CMarketplaceDlg* openMarketplace() {
        window->findChild<QPushButton*>(QStringLiteral("marketplaceButton"))->click();
        auto* dialog = window->findChild<CMarketplaceDlg*>();
        return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
    }
    std::string file(const std::string& name) const { return readBytes(dir / name); }
    std::filesystem::path path(const std::string& name) const { return dir / name; }

    ScriptedPrompter prompter;
    std::filesystem::path dir;
    std::unique_ptr<CMainDlg> window;
};

} // namespace lotrix::test

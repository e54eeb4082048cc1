#pragma once

#include "app/CMainDlg.h"
#include "app/Prompter.h"
#include "support/TestDataDir.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace lotrix::test {

// A main window started in a fresh data directory, with scripted prompts.
struct WindowFixture {
    explicit WindowFixture(const std::string& name) : WindowFixture(InDir{freshDataDir(name)}) {}
    // A data directory the test has filled before the window starts.
    struct InDir {
        std::filesystem::path dir;
    };
    explicit WindowFixture(InDir prepared)
        : dir(std::move(prepared.dir)), window(std::make_unique<CMainDlg>(appDirOf(dir))) {}

    template <class T> T* control(int id) { return window->control<T>(id); }
    std::string file(const std::string& name) const { return readBytes(dir / name); }
    std::filesystem::path path(const std::string& name) const { return dir / name; }

    ScriptedPrompter prompter;
    std::filesystem::path dir;
    std::unique_ptr<CMainDlg> window;
};

// Runs `act` on the next modal dialog once it is open; the dialog must be
// closed by `act`, or it is rejected so that the test does not hang.
inline void whenModal(std::function<void(QDialog&)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        act(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
}

} // namespace lotrix::test

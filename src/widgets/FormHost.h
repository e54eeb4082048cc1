#pragma once

#include "form/AuctionForm.h"
#include "form/StatusReport.h"
#include "widgets/ControlLookup.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <string>

namespace lotrix {

class MessageSink;
class Prompter;

// What the main window offers the command handlers of every subsystem: the
// one form, pull and push, its controls by number, and where messages go.
class FormHost {
public:
    virtual ~FormHost() = default;

    virtual AuctionForm& form() = 0;
    // Copies the controls into the form, combo selections included. False
    // when a value was refused (a duration longer than 3 characters); the
    // message was shown and the action that pulled must stop.
    virtual bool pull() = 0;
    // Shows the form in the controls; selecting combo items this way runs
    // none of their change handlers.
    virtual void push() = 0;
    // The command "Utwórz\naukcję!": pull, build the page, push and put it
    // on the clipboard. The page, or nothing when it was refused or the pull
    // stopped.
    virtual std::optional<std::string> createPage() = 0;
    virtual QWidget* window() = 0;
    virtual MessageSink& messages() = 0;
    // Whether a command may write the data files. False, after telling the
    // user, when the window has its data directory read-only.
    virtual bool maySaveData() { return true; }
    // Where commands say what they did; nowhere unless the host shows it.
    virtual StatusReport& status() {
        static SilentStatusReport silent;
        return silent;
    }

    // A control of the main window itself, never one of its dialogs'.
    template <class Control> Control* control(int id) {
        return findControl<Control>(*window(), id);
    }
};

} // namespace lotrix

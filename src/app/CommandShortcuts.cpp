/*
 * Adds one action per table row to the window, whose trigger clicks the button found by its id.
 * The buttons must exist before the call, and a second call would make the keys ambiguous and
 * repeat them in the tooltips.
 */
#include "app/CommandShortcuts.h"

#include "widgets/ControlIds.h"
#include "widgets/ControlLookup.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>

namespace lotrix {

namespace {

namespace mw = ids::mainWindow;

struct CommandShortcut {
    int button;
    const char* name;
    // Qt reports the main Enter as Key_Return and the keypad's as Key_Enter, so one command can
    // need both.
    QList<QKeySequence> keys;
    const char* shownKey;
};

} // namespace

void addCommandShortcuts(QWidget& window) {
    const CommandShortcut shortcuts[] = {
        {mw::kPreviewButton, "Podgląd", {QKeySequence(Qt::Key_F5)}, "F5"},
        {mw::kCreatePage,
         "Utwórz aukcję!",
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
         "Ctrl+Enter"},
    };
    for (const CommandShortcut& shortcut : shortcuts) {
        auto* button = findControl<QAbstractButton>(window, shortcut.button);
        auto* action = new QAction(QString::fromUtf8(shortcut.name), &window);
        action->setShortcuts(shortcut.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // With the button as context, the connection ends when it is destroyed, before the
        // captured pointer could dangle.
        QObject::connect(action, &QAction::triggered, button, [button] {
            if (button->isEnabled()) {
                button->click();
            }
        });
        window.addAction(action);
        // Appends to the existing text: "X" becomes "X (F5)".
        button->setToolTip(button->toolTip() +
                           QStringLiteral(" (%1)").arg(QLatin1String(shortcut.shownKey)));
    }
}

} // namespace lotrix

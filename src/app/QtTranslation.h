#pragma once

class QCoreApplication;

namespace lotrix {

// Makes Qt's own texts (file dialogs, standard buttons, context menus) speak
// Polish like the rest of the program. False when the system has no Polish
// translation of Qt; the texts stay in English then.
bool installQtTranslation(QCoreApplication& app);

} // namespace lotrix

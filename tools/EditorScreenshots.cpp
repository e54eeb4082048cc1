// Saves pictures of the text editor (expanded and collapsed) and the photo
// dialog for a visual check: editors_screenshots OUTPUT_DIR
#include "editors/PhotoList.h"
#include "editors/qt/CPhotoDlg.h"
#include "editors/qt/CTextEditorDlg.h"
#include "support/DialogControl.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

using namespace lotrix;
using lotrix::test::control;

namespace {

// Call this before the dialog's blocking run(): the single-shot timer fires 500 ms later from the
// event loop and picks up whichever modal dialog is active then. If there is none, or it is not a
// QDialog, nothing is saved and then is not called.
void saveWhenShown(const QString& file, const std::function<void(QDialog*)>& then) {
    QTimer::singleShot(500, [file, then] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        // The picture is taken before then runs, because then may change or close the dialog.
        dialog->grab().save(file);
        then(dialog);
    });
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // With no argument the pictures go to the current directory.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    CTextEditorDlg editor;
    editor.fields().m_textColour = "#CC0033";
    saveWhenShown(dir + "/text-editor-expanded.png", [dir](QDialog* dialog) {
        control<QPlainTextEdit>(*dialog, 1003)->setPlainText(QStringLiteral("Zażółć gęślą jaźń"));
        control(*dialog, 1017)->click();
        dialog->grab().save(dir + "/text-editor-piece.png");
        control(*dialog, 1014)->click();
        // Returning to the event loop for 300 ms lets the click's layout changes settle before the
        // grab. Having dialog as context cancels the call if the dialog is destroyed first.
        QTimer::singleShot(300, dialog, [dialog, dir] {
            dialog->grab().save(dir + "/text-editor-collapsed.png");
            // Past the question that guards the added piece.
            dialog->done(QDialog::Rejected);
        });
    });
    editor.run();

    PhotoDialogState state = mainPhotoDialogStartState();
    state.m_photoSource = 1;
    AddPhotoFile(state, "/home/ala/zdjęcia/rower górski.jpg");
    AddPhotoFile(state, "/home/ala/zdjęcia/koło.png");
    CPhotoDlg photo(state);
    // Rejecting the dialog once it is saved lets the program finish unattended.
    saveWhenShown(dir + "/photo-dialog.png", [](QDialog* dialog) { dialog->reject(); });
    photo.run();
    return 0;
}

/*
 * Starts a real CMainDlg on a fresh data directory and checks the Polish texts found in its widget
 * tree. shownTexts flattens that tree into one list of strings; one test looks in it for texts
 * that must be there, another for misspelt fragments that must not, and a third compares the
 * dialog titles with an exact list. Each test calls openTextEditorOnce before it collects, because
 * the editor's widgets do not exist until its first opening and their texts would be missed.
 */
#include "WindowTestSupport.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace lotrix;
using lotrix::test::WindowFixture;

namespace mw = ids::mainWindow;

namespace {

// Every text a seller can see in the window and its dialogs: captions,
// labels, list items, tooltips and titles.
QStringList shownTexts(QWidget& window) {
    // findChildren walks the whole tree, hidden dialogs included, but does not return the window
    // it starts from, so the main window's own title and tooltip are not in the result.
    QStringList texts;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        texts << widget->toolTip();
        if (widget->isWindow()) {
            texts << widget->windowTitle();
        }
        // None of the classes tried here derives from another, so a widget fits one branch at most
        // and their order does not matter. Widgets of other kinds, a QPlainTextEdit for one, give
        // just their tooltip.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            texts << label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            texts << group->title();
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                texts << combo->itemText(i);
            }
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                texts << list->item(i)->text();
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            texts << edit->text();
        }
    }
    // A widget without a tooltip adds a null string. QString() equals both null and empty strings,
    // so this drops the two alike; repeated texts stay.
    texts.removeAll(QString());
    return texts;
}

} // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    void mendedTextsAreShown() {
        WindowFixture f("mended-texts");
        f.openTextEditorOnce();
        const QStringList texts = shownTexts(*f.window);
        const char* const mended[] = {
            "Nagłówek tabeli z opisem",
            "Tekst nagłówków:",
            "słowa\nkluczowe",
            "Nie musisz ryzykować!",
            "Strzel w dziesiątkę!",
            "metalik",
            "Priorytet - 1zł",
            ("Wpisz tekst jaki będzie widniał w nagłówku głównym aukcji. UWAGA: To pole musi "
             "zostać wypełnione."),
            "Wybierz kolor tekstu nagłówka głównego.",
            "Wybierz kolor tekstu w nagłówkach wszystkich tabel z wyjątkiem nagłówka głównego.",
            "Wybierz kolor obramowania i nagłówków tabel z wyjątkiem nagłówka głównego.",
            "Wyrównaj tekst do lewej strony.",
            "Dodaj nową linijkę w opisie. Nie używaj w tym celu klawisza ENTER!",
            "Wybierz kolor tekstu opisu wystawionego przedmiotu.",
            "Uruchom zaawansowany edytor tekstu.",
            "W te 4 pola możesz wpisać dowolną treść dotyczącą wysyłki wraz z cenami.",
            "Dodaj link",
            "Adres",
            "Wklej kod Twojego panelu aukcji trwających:",
            "Wybierz miejsce wyświetlenia panelu:",
            "w bieżącym miejscu w opisie przedmiotu",
            "na końcu pod tabelką opisu przedmiotu",
            "Wybierz kolor tekstu, neonu lub linku.",
        };
        // QStringList::contains compares whole entries: "Adres" is not satisfied by "Adresy stron
        // z obiektami". The text is also the failure message, as the first miss ends the test.
        for (const char* text : mended) {
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        }
        // The list search cannot tell which widget a text came from, so these three are also
        // checked in their place. Item indexes count from 0: 11 is the twelfth entry.
        QCOMPARE(f.control<QWidget>(mw::kShipping3Edit)->toolTip(),
                 QStringLiteral("W te 4 pola możesz wpisać dowolną treść dotyczącą wysyłki wraz "
                                "z cenami."));
        QCOMPARE(f.control<QComboBox>(mw::kBannerCombo)->itemText(11),
                 QStringLiteral("Nie musisz ryzykować!"));
        QCOMPARE(f.control<QComboBox>(mw::kBackgroundCombo)->itemText(11),
                 QStringLiteral("metalik"));
    }

    void everyDialogTitleSaysWhatItIsFor() {
        WindowFixture f("dialog-titles");
        f.openTextEditorOnce();
        QStringList titles;
        for (QDialog* dialog : f.window->findChildren<QDialog*>()) {
            titles << dialog->windowTitle();
        }
        // Titles are compared as a sorted set, so a dialog with a new title fails here as well as
        // a changed one. The sort goes by character code, not by the Polish alphabet, which puts
        // "Ścieżka" after "Słowa"; the expected list has to keep that order.
        titles.removeDuplicates();
        titles.sort();
        QCOMPARE(titles,
                 QStringList({"Adresy stron z obiektami", "Blokada prawego klawisza myszki",
                              "Dodaj link", "Dodaj zdjęcie", "Edycja tekstu",
                              "Konfiguracja układu strony", "Numer sprzedającego",
                              "O programie Lotrix", "Paleta kolorów", "Panel aukcji trwających",
                              "Słowa kluczowe", "Ścieżka adresowa do przeglądarki"}));
    }

    void noMisspellingIsLeft() {
        WindowFixture f("misspellings");
        f.openTextEditorOnce();
        // These are matched as case-sensitive parts of a text, so each must be absent from correct
        // wording too. "klawisz ENTER" is usable because the right form, "klawisza ENTER", does
        // not contain it.
        const char* const misspelt[] = {
            "opisiem",    "  nagłówków", "slowa",         "muszisz",   "dziesiątke!",
            "metalic",    "Piotrytet",   "głónwym",       "musie ",    "zostac",
            "textu",      "nagłók",      "storny",        "linijke ",  "klawisz ENTER",
            "przedmioru", "teksu",       "dowolna treść", "dotyczacą", "podglad",
            "Inernet",    "bedzie",      "Dadaj",         "Adress",    "klinięciu",
            "panela",     "bierzącym",   "końu",
        };
        const QStringList texts = shownTexts(*f.window);
        for (const QString& text : texts) {
            for (const char* wrong : misspelt) {
                QVERIFY2(!text.contains(QString::fromUtf8(wrong)), qPrintable(text));
            }
        }
        // The browser help names the button it means and fits every system.
        lotrix::test::whenModal([](QDialog& dialog) {
            dialog.findChild<QAbstractButton*>(QString::number(ids::browserPath::kHelpButton))
                ->click();
        });
        // The handler above has to be in place before this opens the dialog; it presses the help
        // button from inside.
        f.triggerMenu(ids::menu::kBrowserPath);
        // A failed QCOMPARE leaves the test, so messages[0] is not read from an empty list.
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        const QString help = f.prompter.messages[0].text;
        QVERIFY2(help.contains(QStringLiteral("przycisk \"Znajdź\"")), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("plik programu")), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("Linux")), qPrintable(help));
        // "Zmień" is looked for in the help alone, not in the window's texts.
        for (const char* wrong : {"Zmień", "podglad", "Inernet", "bedzie"}) {
            QVERIFY2(!help.contains(QString::fromUtf8(wrong)), qPrintable(help));
        }
    }
};

QTEST_MAIN(WindowTextsTest)
#include "WindowTextsTest.moc"

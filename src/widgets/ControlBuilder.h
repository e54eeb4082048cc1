#pragma once

#include "widgets/DialogUnits.h"

#include <QString>
#include <span>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QIcon;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace lotrix {

class FormTextEdit;

// The label names the control: it is the control's buddy, and its text,
// without a closing colon or line breaks, the control's accessible name.
void nameBy(QLabel* label, QWidget* control);
// A control named by the group box around it or by other words.
void nameAs(const char* name, QWidget* control);

// Makes the controls of a dialog at their places in dialog units, each
// carrying its control number (0: none) as its object name.
class ControlBuilder {
public:
    ControlBuilder(QWidget* parent, const DialogUnits& du) : m_parent(parent), m_du(du) {}
    // For a dialog of a fixed size in dialog units, with its title.
    ControlBuilder(QDialog* dialog, const char* title, int width, int height);

    const DialogUnits& units() const { return m_du; }

    template <class W> W* put(W* widget, int id, int l, int t, int w, int h) const {
        if (id != 0) {
            widget->setObjectName(QString::number(id));
        }
        m_du.place(widget, l, t, w, h);
        return widget;
    }

    QLabel* label(const char* text, int l, int t, int w, int h = 8) const;
    QGroupBox* group(const char* title, int l, int t, int w, int h) const;
    QLineEdit* edit(int id, int l, int t, int w, int h = 12) const;
    FormTextEdit* multiLine(int id, int l, int t, int w, int h) const;
    QPushButton* button(int id, const char* text, int l, int t, int w, int h) const;
    // A button that Enter never presses, even when it has the focus: Enter
    // belongs to the dialog's default button.
    QPushButton* sideButton(int id, const char* text, int l, int t, int w, int h) const;
    QCheckBox* check(int id, const char* text, int l, int t, int w, int h) const;
    QComboBox* list(int id, std::span<const char* const> items, int l, int t, int w) const;
    // A colour button (its bitmap) and the centred, bordered text beside it.
    QPushButton* colour(int button, int text, int buttonLeft, int textLeft, int t,
                        int textWidth) const;
    // A button that shows only a picture; its tooltip names it.
    QPushButton* imageButton(int id, int picture, int l, int t) const;
    QPushButton* imageButton(int id, const QIcon& icon, int l, int t) const;

    QRadioButton* radio(int id, const char* text, int l, int t, int w, int h) const;

    // The dialog's default button: Enter from anywhere in the dialog presses it.
    QPushButton* defaultButton(int id, const char* text, int l, int t, int w, int h) const;
    // The default button ids::kOk, which accepts the dialog.
    QPushButton* okButton(QDialog* dialog, const char* text, int l, int t, int w, int h) const;
    // Button ids::kCancel, which rejects the dialog; Enter on it when it has the focus
    // cancels too, so Enter never confirms from a focused "Anuluj".
    QPushButton* cancelButton(QDialog* dialog, const char* text, int l, int t, int w, int h) const;

private:
    QWidget* m_parent;
    DialogUnits m_du;
};

} // namespace lotrix

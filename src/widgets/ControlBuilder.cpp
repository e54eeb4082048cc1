/*
 * Creates the controls of a dialog as children of m_parent, which therefore owns and deletes them,
 * and passes them through put, which names them by number and places them in dialog units. The
 * builder keeps no list of what it made: the caller works with the returned pointers or finds a
 * control by its object name. The default, side, OK and cancel buttons all start from button and
 * then differ in how they answer Enter and clicks.
 */
#include "widgets/ControlBuilder.h"

#include "resources/PictureNumbers.h"
#include "resources/Pictures.h"
#include "widgets/ControlIds.h"
#include "widgets/DropDownList.h"
#include "widgets/FormTextEdit.h"
#include "widgets/TextFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lotrix {

namespace {

// Items a drop-down list of the form shows at a time.
constexpr int kListVisibleItems = 16;

} // namespace

// m_du is built from the dialog first, because m_du.size has to turn width and height from dialog
// units into the fixed size.
ControlBuilder::ControlBuilder(QDialog* dialog, const char* title, int width, int height)
    : m_parent(dialog), m_du(*dialog) {
    dialog->setWindowTitle(QString::fromUtf8(title));
    dialog->setFixedSize(m_du.size(width, height));
}

void nameBy(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    // simplified() joins a label broken over lines and trims its ends, so the colon is found even
    // before trailing space: "Cena: " becomes "Cena".
    QString name = label->text().simplified();
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    control->setAccessibleName(name);
}

void nameAs(const char* name, QWidget* control) {
    control->setAccessibleName(QString::fromUtf8(name));
}

QLabel* ControlBuilder::label(const char* text, int l, int t, int w, int h) const {
    // The number 0 leaves the label without an object name, so it cannot be looked up by number.
    return put(new QLabel(QString::fromUtf8(text), m_parent), 0, l, t, w, h);
}

QGroupBox* ControlBuilder::group(const char* title, int l, int t, int w, int h) const {
    return put(new QGroupBox(QString::fromUtf8(title), m_parent), 0, l, t, w, h);
}

QLineEdit* ControlBuilder::edit(int id, int l, int t, int w, int h) const {
    return put(newLineEdit(m_parent, id), id, l, t, w, h);
}

FormTextEdit* ControlBuilder::multiLine(int id, int l, int t, int w, int h) const {
    return put(new FormTextEdit(m_parent), id, l, t, w, h);
}

QPushButton* ControlBuilder::button(int id, const char* text, int l, int t, int w, int h) const {
    return put(new QPushButton(QString::fromUtf8(text), m_parent), id, l, t, w, h);
}

QPushButton* ControlBuilder::sideButton(int id, const char* text, int l, int t, int w,
                                        int h) const {
    auto* b = button(id, text, l, t, w, h);
    // In a QDialog a push button is autoDefault from the start, and Enter would press it while it
    // has the focus.
    b->setAutoDefault(false);
    return b;
}

QCheckBox* ControlBuilder::check(int id, const char* text, int l, int t, int w, int h) const {
    return put(new QCheckBox(QString::fromUtf8(text), m_parent), id, l, t, w, h);
}

QComboBox* ControlBuilder::list(int id, std::span<const char* const> items, int l, int t,
                                int w) const {
    // Lists share one height of 12 units. Items are added in the order given, so an item's index
    // in `items` is its index in a new list.
    auto* combo = put(new DropDownList(kListVisibleItems, m_parent), id, l, t, w, 12);
    for (const char* item : items) {
        combo->addItem(QString::fromUtf8(item));
    }
    return combo;
}

// Makes two controls with a number each but returns only the button; the text beside it is reached
// through its object name.
QPushButton* ControlBuilder::colour(int button, int text, int buttonLeft, int textLeft, int t,
                                    int textWidth) const {
    auto* b = put(new QPushButton(m_parent), button, buttonLeft, t, 10, 10);
    b->setIcon(pictureIcon(ids::pictures::kColourButton));
    // Icon sizes are in pixels, while the 10 by 10 given to put is in dialog units.
    b->setIconSize(QSize(10, 10));
    // Tab still reaches the button, but a click does not take the focus from the field being
    // edited.
    b->setFocusPolicy(Qt::TabFocus);
    put(newColourText(m_parent, text), text, textLeft, t, textWidth, 10);
    return b;
}

QPushButton* ControlBuilder::imageButton(int id, int picture, int l, int t) const {
    return imageButton(id, pictureIcon(picture), l, t);
}

// The size is fixed at 24 by 21 dialog units around an icon of up to 32 by 32 pixels, so callers
// give only the position.
QPushButton* ControlBuilder::imageButton(int id, const QIcon& icon, int l, int t) const {
    auto* b = put(new QPushButton(m_parent), id, l, t, 24, 21);
    b->setIcon(icon);
    b->setIconSize(QSize(32, 32));
    return b;
}

QRadioButton* ControlBuilder::radio(int id, const char* text, int l, int t, int w, int h) const {
    return put(new QRadioButton(QString::fromUtf8(text), m_parent), id, l, t, w, h);
}

QPushButton* ControlBuilder::defaultButton(int id, const char* text, int l, int t, int w,
                                           int h) const {
    auto* b = button(id, text, l, t, w, h);
    // A dialog has one default button at a time, so use this or okButton once for each dialog.
    b->setDefault(true);
    return b;
}

// The dialog is passed in because m_parent is a plain QWidget, which has no accept().
QPushButton* ControlBuilder::okButton(QDialog* dialog, const char* text, int l, int t, int w,
                                      int h) const {
    auto* ok = defaultButton(ids::kOk, text, l, t, w, h);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}

QPushButton* ControlBuilder::cancelButton(QDialog* dialog, const char* text, int l, int t, int w,
                                          int h) const {
    // Made by button, not sideButton, which would clear autoDefault and send Enter to the default
    // button even with the focus here.
    auto* cancel = button(ids::kCancel, text, l, t, w, h);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return cancel;
}

} // namespace lotrix

/*
 * Moves values between the main window's controls and an AuctionForm, in both directions, from one
 * table that pairs a control number with a member pointer. pull and push walk that table, choose
 * widget type and conversion by kind, and then handle the combo lists in a second loop over
 * controls::kLists. A new Kind therefore needs a case in both switches. pull can stop halfway, at
 * a refused duration; push has no such exit.
 */
#include "app/FormBinding.h"

#include "app/DurationEdit.h"
#include "form/DurationRule.h"
#include "form/MessageSink.h"
#include "widgets/ControlIds.h"
#include "widgets/ControlLookup.h"
#include "widgets/FormControls.h"
#include "widgets/FormTextEdit.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace lotrix {

namespace {

using K = FormBinding::Kind;
using F = AuctionForm;
namespace mw = ids::mainWindow;

// The result is used without a check, so each control asked for must already exist below the
// window, with the widget type named here, before the first pull or push.
template <class T> T* find(QWidget& window, int id) {
    return findControl<T>(window, id);
}

} // namespace

FormBinding::FormBinding(QWidget& window) : m_window(window) {}

const std::vector<FormBinding::Entry>& FormBinding::entries() {
    // Built at the first call and shared by all bindings. It holds numbers and member pointers but
    // no widgets, so it does not depend on the window.
    static const std::vector<Entry> table = [] {
        // The durations first: a refused one stops the pull before any other field.
        std::vector<Entry> entries;
        for (const controls::TransitionRow& row : controls::kTransitionRows) {
            entries.push_back({row.time, K::Duration, row.timeField});
        }
        for (const controls::ColourRow& row : controls::kColourRows) {
            entries.push_back({row.text, K::ColourText, row.colour.field});
        }
        // The kind decides which member pointer is followed: text for the string kinds, flag for
        // Check and LayoutGroup. The other one stays null, so a row with the wrong kind would go
        // through a null member pointer.
        const Entry fields[] = {
            {mw::kMainHeaderEdit, K::Text, &F::m_mainHeader},
            {mw::kDescHeaderEdit, K::Text, &F::m_descHeader},
            {mw::kDescriptionEdit, K::MultiLine, &F::m_description},
            {mw::kPhoneEdit, K::Text, &F::m_phone},
            {mw::kGaduGaduEdit, K::Text, &F::m_ggNumber},
            {mw::kBankAccountEdit, K::Text, &F::m_bankAccount},
            {mw::kTermsEdit, K::MultiLine, &F::m_terms},
            {mw::kShipping1Edit, K::Text, &F::m_shipping1},
            {mw::kShipping2Edit, K::Text, &F::m_shipping2},
            {mw::kShipping3Edit, K::Text, &F::m_shipping3},
            {mw::kShipping4Edit, K::Text, &F::m_shipping4},
            {mw::kGalleryCheck, K::Check, nullptr, &F::m_insertGallery},
            {mw::kAskSellerCheck, K::Check, nullptr, &F::m_askSeller},
            {mw::kGradientCheck, K::Check, nullptr, &F::m_gradient},
            {mw::kBlockRightClickCheck, K::Check, nullptr, &F::m_blockRightClick},
            {mw::kKeywordsCheck, K::Check, nullptr, &F::m_keywordsOn},
            {mw::kLeftColumnLayoutRadio, K::LayoutGroup, nullptr, &F::m_layout},
            {mw::kHighlightLinksCheck, K::Check, nullptr, &F::m_highlightLinks},
            {mw::kPanelCheck, K::Check, nullptr, &F::m_panelOn},
        };
        entries.insert(entries.end(), std::begin(fields), std::end(fields));
        return entries;
    }();
    return table;
}

bool FormBinding::pull(AuctionForm& form, LongDurations durations) const {
    for (const Entry& e : entries()) {
        switch (e.kind) {
        case K::Text:
            form.*e.text = coreText(find<QLineEdit>(m_window, e.control)->text());
            break;
        case K::Duration: {
            auto* edit = find<DurationEdit>(m_window, e.control);
            std::string time = coreText(edit->text());
            // With Refuse, "1000" stops here and its form field keeps the old value, while
            // durations earlier in the table are already copied. Selecting the whole text lets the
            // user type over it.
            if (durations == LongDurations::Refuse && !durationFits(time)) {
                Prompter::current().message(&m_window, qtText(kProgramCaption),
                                            QString::fromUtf8(kDurationTooLong));
                edit->setFocus();
                edit->selectAll();
                return false;
            }
            form.*e.text = std::move(time);
            break;
        }
        case K::MultiLine:
            form.*e.text = coreText(*find<QPlainTextEdit>(m_window, e.control));
            break;
        case K::ColourText:
            form.*e.text = coreText(find<QLabel>(m_window, e.control)->text());
            break;
        case K::Check:
            form.*e.flag = find<QCheckBox>(m_window, e.control)->isChecked() ? 1 : 0;
            break;
        case K::LayoutGroup: {
            // Starts from "none checked", so a group without a checked button gives kNoLayout
            // instead of the form's earlier value.
            form.*e.flag = kNoLayout;
            for (const controls::LayoutButton& button : controls::kLayoutButtons) {
                if (find<QRadioButton>(m_window, button.control)->isChecked()) {
                    form.*e.flag = static_cast<int>(button.layout);
                }
            }
            break;
        }
        }
    }
    for (const controls::ListControl& c : controls::kLists) {
        // A combo without a selection gives -1, which is stored as it is; a later push skips it.
        form.*c.choice.field = find<QComboBox>(m_window, c.control)->currentIndex();
    }
    return true;
}

void FormBinding::push(const AuctionForm& form) const {
    for (const Entry& e : entries()) {
        switch (e.kind) {
        case K::Text:
            showText(*find<QLineEdit>(m_window, e.control), qtText(form.*e.text));
            break;
        case K::Duration: {
            auto* edit = find<DurationEdit>(m_window, e.control);
            const QString text = qtText(form.*e.text);
            // Setting an equal text again would still reset the cursor and the undo history, so it
            // is compared first.
            if (edit->text() != text) {
                edit->setWholeText(text);
            }
            break;
        }
        case K::MultiLine: {
            // Looked up as FormTextEdit, where pull is content with QPlainTextEdit, because
            // expectText is needed here, ahead of the change itself.
            auto* edit = find<FormTextEdit>(m_window, e.control);
            const QString text = qtText(form.*e.text);
            edit->expectText(text);
            showText(*edit, text);
            break;
        }
        case K::ColourText:
            find<QLabel>(m_window, e.control)->setText(qtText(form.*e.text));
            break;
        case K::Check: {
            auto* box = find<QCheckBox>(m_window, e.control);
            // Keeps toggled from firing, so ProjectCommands does not see a pushed value as a
            // change by the user.
            const QSignalBlocker quiet(box);
            // Any value but 0 shows as checked and comes back from a pull as 1.
            box->setChecked(form.*e.flag != 0);
            break;
        }
        case K::LayoutGroup: {
            const int layout = form.*e.flag;
            for (const controls::LayoutButton& button : controls::kLayoutButtons) {
                auto* radio = find<QRadioButton>(m_window, button.control);
                const QSignalBlocker quiet(radio);
                // An exclusive button refuses to be unchecked, which -1 needs.
                radio->setAutoExclusive(false);
                // Without exclusivity, checking one button does not uncheck the others, so the
                // loop has to set each of them. A layout that matches no button leaves the whole
                // group unchecked.
                radio->setChecked(static_cast<int>(button.layout) == layout);
                radio->setAutoExclusive(true);
            }
            break;
        }
        }
    }
    for (const controls::ListControl& c : controls::kLists) {
        // An index the list does not have leaves its selection as it was.
        auto* combo = find<QComboBox>(m_window, c.control);
        const int index = form.*c.choice.field;
        if (index >= 0 && index < combo->count()) {
            const QSignalBlocker quiet(combo);
            combo->setCurrentIndex(index);
        }
    }
}

} // namespace lotrix

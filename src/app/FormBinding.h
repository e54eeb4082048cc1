#pragma once

#include "form/AuctionForm.h"
#include "form/DurationRule.h"

#include <vector>

class QWidget;

namespace lotrix {

// The two-way exchange between the main window's controls and the form.
// Controls are found by their number (object name) below the window.
class FormBinding {
public:
    enum class Kind { Text, Duration, MultiLine, ColourText, Check, LayoutGroup };

    struct Entry {
        int control; // the first radio button for LayoutGroup
        Kind kind;
        std::string AuctionForm::*text = nullptr;
        int AuctionForm::*flag = nullptr;
    };

    explicit FormBinding(QWidget& window);

    // Bound fields in the order a pull copies them; the lists follow.
    static const std::vector<Entry>& entries();

    // What a pull does with a duration longer than 3 characters.
    enum class LongDurations { Refuse, TakeAsShown };

    // Copies the controls into the form, then the combo selections. Unless
    // told to take it as shown, stops at a duration longer than 3
    // characters: says so, focuses that edit and returns false; the fields
    // after it keep their values.
    bool pull(AuctionForm& form, LongDurations durations = LongDurations::Refuse) const;
    // Shows the form in the controls; combos are selected with their
    // signals blocked, so no change handler runs. A field that shows its
    // value already is left alone, its undo history included.
    void push(const AuctionForm& form) const;

private:
    QWidget& m_window;
};

} // namespace lotrix

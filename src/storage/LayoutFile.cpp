/*
 * Maps the form's column flags to lines of text and back by position alone: parse and save both
 * take their order from flagsOf, so that order is the file format.
 */
#include "storage/LayoutFile.h"

#include "storage/DataFile.h"

#include <string>
#include <vector>

namespace lotrix {

// Pointers into the form, for parse to write through; they hold only as long as the form lives.
// Both overloads must list the same order, or a saved file would load into the wrong flags.
std::array<int*, LayoutFile::kFlagCount> LayoutFile::flagsOf(AuctionForm& form) {
    return {&form.m_leftSeller,   &form.m_leftContact,  &form.m_leftAccount,  &form.m_leftTerms,
            &form.m_leftShipping, &form.m_rightSeller,  &form.m_rightContact, &form.m_rightAccount,
            &form.m_rightTerms,   &form.m_rightShipping};
}

std::array<int, LayoutFile::kFlagCount> LayoutFile::flagsOf(const AuctionForm& form) {
    return {form.m_leftSeller,   form.m_leftContact,  form.m_leftAccount,  form.m_leftTerms,
            form.m_leftShipping, form.m_rightSeller,  form.m_rightContact, form.m_rightAccount,
            form.m_rightTerms,   form.m_rightShipping};
}

void LayoutFile::parse(std::string_view text, AuctionForm& form) {
    const std::vector<std::string_view> lines = datafile::firstLines(text, kFlagCount);
    const auto flags = flagsOf(form);
    // A short text changes only the first flags: with three lines, flags 3 to 9 keep their values.
    for (std::size_t i = 0; i < lines.size() && i < kFlagCount; ++i) {
        if (lines[i] == datafile::kTrue) {
            *flags[i] = 1;
        } else if (lines[i] == datafile::kFalse) {
            *flags[i] = 0;
        }
    }
}

void LayoutFile::load(AuctionForm& form, const datafile::Reading& reading) {
    parse(datafile::loadText(form.m_appDir + kFileName, reading), form);
}

bool LayoutFile::save(const AuctionForm& form, MessageSink& messages) {
    std::vector<std::string> lines;
    for (const int flag : flagsOf(form)) {
        lines.emplace_back(datafile::flagText(flag));
    }
    return datafile::writeLines(form.m_appDir + kFileName, lines, messages);
}

} // namespace lotrix

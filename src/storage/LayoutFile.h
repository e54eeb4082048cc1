#pragma once

#include "form/AuctionForm.h"
#include "form/MessageSink.h"
#include "storage/DataFile.h"

#include <array>
#include <string_view>

namespace lotrix {

// uklad.dk: the custom layout's ten column flags, one "TRUE"/"FALSE" a line.
struct LayoutFile {
    static constexpr const char* kFileName = "uklad.dk";
    static constexpr std::size_t kFlagCount = 10;

    // The flags in file order: left seller, contact, account, terms,
    // shipping, then the same five of the right column.
    static std::array<int*, kFlagCount> flagsOf(AuctionForm& form);
    static std::array<int, kFlagCount> flagsOf(const AuctionForm& form);

    // Lines 1 to 10 set their flag when exactly "TRUE" or "FALSE"; any other
    // line leaves it unchanged, later lines are ignored.
    static void parse(std::string_view text, AuctionForm& form);
    // Creates the file empty when missing, then reads it into the form.
    static void load(AuctionForm& form, const datafile::Reading& reading);
    static bool save(const AuctionForm& form, MessageSink& messages);
};

} // namespace lotrix

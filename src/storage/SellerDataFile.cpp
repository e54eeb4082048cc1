/*
 * Stores the seller's part of the form as nine lines and reads it back by line position. The order
 * in lines() and the order of the pointers in parse() must match, or values land in the wrong
 * fields.
 */
#include "storage/SellerDataFile.h"

#include "storage/DataFile.h"

namespace lotrix {

std::vector<std::string> SellerDataFile::lines(const AuctionForm& form) {
    return {datafile::flagText(form.m_askSeller),
            form.m_phone,
            form.m_ggNumber,
            form.m_bankAccount,
            form.m_terms,
            form.m_shipping1,
            form.m_shipping2,
            form.m_shipping3,
            form.m_shipping4};
}

void SellerDataFile::parse(std::string_view text, AuctionForm& form) {
    std::string* const texts[] = {&form.m_phone,     &form.m_ggNumber,  &form.m_bankAccount,
                                  &form.m_terms,     &form.m_shipping1, &form.m_shipping2,
                                  &form.m_shipping3, &form.m_shipping4};
    // The flag, then the texts.
    const std::vector<std::string_view> fileLines =
        datafile::firstLines(text, std::size(texts) + 1);
    if (fileLines.empty()) {
        return;
    }
    form.m_askSeller = datafile::isTrue(fileLines[0]) ? 1 : 0;
    // Index 0 of the file's lines is the flag, hence texts[i - 1]. A file of three lines sets the
    // flag, the phone and the Gadu-Gadu number and leaves the other six texts alone.
    for (std::size_t i = 1; i < fileLines.size() && i <= std::size(texts); ++i) {
        *texts[i - 1] = fileLines[i];
    }
}

bool SellerDataFile::save(const std::string& path, const AuctionForm& form, MessageSink& messages) {
    return datafile::writeLines(path, lines(form), messages);
}

bool SellerDataFile::import(const std::string& path, AuctionForm& form, MessageSink& messages) {
    const std::string text = datafile::readText(path, messages);
    parse(text, form);
    // Tells only that there was text to apply, not that all nine lines were present.
    return !text.empty();
}

} // namespace lotrix

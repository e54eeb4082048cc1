/*
 * Reads arbitrary input as a scheme over a marked form. A refusal must leave the marked colour and
 * the scheme choice alone; an accepted scheme must write 70 characters that import into a fresh
 * form and write the same again.
 */
#include "FuzzInput.h"
#include "storage/SchemeFile.h"
#include "text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    AuctionForm form;
    // A marker: a parse that set the colour before refusing would be noticed.
    form.m_bgColour = "unchanged";
    const auto result = SchemeFile::parse(fuzz::fileText(data, size), form);
    if (result != SchemeFile::Result::Applied) {
        fuzz::require(form.m_bgColour == "unchanged" && form.m_schemeCombo == 0,
                      "a refused file changes nothing");
        return 0;
    }
    const std::string text = SchemeFile::text(form);
    fuzz::require(utf8::length(text) == SchemeFile::kTextLength,
                  "an applied scheme is 70 characters");
    AuctionForm again;
    fuzz::require(SchemeFile::parse(text, again) == SchemeFile::Result::Applied &&
                      SchemeFile::text(again) == text,
                  "a saved scheme imports back");
    return 0;
}

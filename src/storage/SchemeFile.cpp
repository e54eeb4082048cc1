#include "storage/SchemeFile.h"

#include "form/ColourScheme.h"
#include "form/SchemePresets.h"
#include "storage/DataFile.h"
#include "text/Utf8.h"

#include <vector>

namespace lotrix {

// Keeps 10 * 7 = 70 true, so the slices cut in parse() stay within the 70 characters it has
// checked.
static_assert(SchemeFile::kTextLength == kSchemeColourCount * SchemeFile::kColourLength);

std::string SchemeFile::text(const AuctionForm& form) {
    std::string result;
    for (const WebColour& colour : schemeOf(form)) {
        result += colour;
    }
    return result;
}

SchemeFile::Result SchemeFile::parse(std::string_view fileText, AuctionForm& form) {
    if (fileText.empty()) {
        return Result::Empty;
    }
    const std::size_t end = fileText.find('\n');
    const std::string_view firstLine =
        end == std::string_view::npos ? fileText : fileText.substr(0, end + 1);
    // The length is counted in decoded characters, not bytes, and includes the newline kept above.
    const std::vector<char32_t> chars = utf8::decode(firstLine);
    if (chars.size() != kTextLength) {
        return Result::Rejected;
    }
    ColourScheme scheme;
    // For k = 1 the slice covers characters 7 to 13. The form is untouched until all colours are
    // cut.
    for (std::size_t k = 0; k < scheme.size(); ++k) {
        const auto begin = chars.begin() + static_cast<std::ptrdiff_t>(k * kColourLength);
        scheme[k] = utf8::encode(std::vector<char32_t>(begin, begin + kColourLength));
    }
    applyColourScheme(form, scheme);
    form.m_schemeCombo = kOwnSchemeEntry;
    return Result::Applied;
}

SchemeFile::Result SchemeFile::import(const std::string& path, AuctionForm& form,
                                      MessageSink& messages) {
    // An empty text gives Result::Empty, for which no rejection message is shown here.
    const Result result = parse(datafile::readText(path, messages), form);
    if (result == Result::Rejected) {
        messages.show(kRejectCaption, kRejectText);
    }
    return result;
}

bool SchemeFile::save(const std::string& path, const AuctionForm& form, MessageSink& messages) {
    return datafile::writeText(path, text(form), messages);
}

} // namespace lotrix

#include "text/CaseFolding.h"

#include "CaseFoldingTable.h"
#include "text/Utf8.h"

#include <algorithm>
#include <iterator>

namespace lotrix {

// Written here from Unicode's own table: the Windows build has no ICU, and
// the standard library folds one byte or one wchar_t at a time.
static_assert(std::is_sorted(std::begin(casefold::kFoldings), std::end(casefold::kFoldings),
                             [](const casefold::Folding& a, const casefold::Folding& b) {
                                 return a.from < b.from;
                             }));

std::string foldedCase(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const std::size_t length = utf8::decodeNext(text, pos, cp);
        const auto* found = std::lower_bound(
            std::begin(casefold::kFoldings), std::end(casefold::kFoldings), cp,
            [](const casefold::Folding& folding, char32_t value) { return folding.from < value; });
        if (found != std::end(casefold::kFoldings) && found->from == cp) {
            for (const char32_t to : found->to) {
                if (to != 0) {
                    utf8::append(folded, to);
                }
            }
        } else {
            // Unchanged, and a byte that is not UTF-8 stays that byte.
            folded.append(text.substr(pos, length));
        }
        pos += length;
    }
    return folded;
}

} // namespace lotrix

/*
 * Finds a header by scanning the list in order and returns a copy of the first match's value, so a
 * missing header (nullopt) differs from an empty one.
 */
#include "net/HttpMessage.h"

#include <algorithm>
#include <cctype>

namespace lotrix::net {

std::optional<std::string> headerValue(const Headers& headers, std::string_view name) {
    const auto sameName = [&](const auto& header) {
        return std::equal(header.first.begin(), header.first.end(), name.begin(), name.end(),
                          [](char a, char b) {
                              // tolower is undefined for negative values, hence the casts.
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    };
    const auto found = std::find_if(headers.begin(), headers.end(), sameName);
    if (found == headers.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace lotrix::net

#pragma once

#include <string>
#include <string_view>

namespace lotrix::marketplace {

// What keeps the site from fetching a photo from an address.
enum class ImageUrlProblem {
    None,
    NotWebAddress, // not http or https, or no host name
    IpAddress,
};

ImageUrlProblem imageUrlProblem(std::string_view url);

// The local path of a "file:" address, percent-decoded; the address itself
// when it is not one.
std::string pathFromFileUrl(std::string_view url);

} // namespace lotrix::marketplace

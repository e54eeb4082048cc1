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

// A character a URL cannot hold as it stands (a blank, a Polish letter) is
// NotWebAddress: the export writes the address percent-encoded instead.
ImageUrlProblem imageUrlProblem(std::string_view url);

// The address with blanks, bytes outside ASCII (so UTF-8 letters) and the
// marks a URL may not hold percent-encoded; the host too, so a host name
// outside ASCII stays no web address.
std::string percentEncodedUrl(std::string_view url);

// "/…" on the systems with one root, "C:\…", "C:/…" and "\server\…" on Windows.
bool isAbsoluteFilePath(std::string_view path);

// The local path of a "file:" address, percent-decoded; the address itself
// when it is not one.
std::string pathFromFileUrl(std::string_view url);

} // namespace lotrix::marketplace

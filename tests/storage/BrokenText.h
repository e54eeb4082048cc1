#pragma once

#include <stdexcept>
#include <string>

// Damaged forms of a good file's bytes, for the readers' broken-file cases.
namespace lotrix::test {

// Every CR LF as a lone LF, as an editor on another system saves the file.
inline std::string lfOnly(const std::string& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
            out.push_back(bytes[i]);
        }
    }
    return out;
}

// The bytes without their final CR LF.
inline std::string noFinalEnd(const std::string& bytes) {
    if (!bytes.ends_with("\r\n")) {
        throw std::invalid_argument("the bytes do not end with CR LF");
    }
    return bytes.substr(0, bytes.size() - 2);
}

// The bytes before the first `mark`: a file cut off there.
inline std::string cutBefore(const std::string& bytes, const std::string& mark) {
    const std::size_t at = bytes.find(mark);
    if (at == std::string::npos) {
        throw std::invalid_argument("no " + mark + " in the bytes");
    }
    return bytes.substr(0, at);
}

} // namespace lotrix::test

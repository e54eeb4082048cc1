#include "storage/DataFile.h"

#include "storage/FileSystem.h"
#include "storage/Windows1250.h"

namespace lotrix::datafile {

const char* flagText(int flag) {
    return flag == 1 ? kTrue : kFalse;
}

bool isTrue(std::string_view line) {
    return line == kTrue;
}

bool ensureExists(const std::string& path) {
    return os::ensureExists(path);
}

std::string readBytes(const std::string& path) {
    return os::readWhole(path);
}

std::string readText(const std::string& path) {
    return cp1250::toUtf8(readBytes(path));
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    const bool crlf = text.find("\r\n") != std::string_view::npos;
    const std::string_view end = crlf ? "\r\n" : "\n";
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t pos = text.find(end, start);
        if (pos == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, pos - start));
        start = pos + end.size();
    }
    return lines;
}

std::string loadText(const std::string& path) {
    ensureExists(path);
    return readText(path);
}

std::vector<std::string> loadLines(const std::string& path) {
    return splitLines(loadText(path));
}

std::string oneLine(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // Every CR before a line break goes, so no CR LF is left ("\r\r\n" too).
        if (c == '\n') {
            while (!out.empty() && out.back() == '\r') {
                out.pop_back();
            }
        }
        out.push_back(c);
    }
    return out;
}

std::string joinLines(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values) {
        text += oneLine(value);
        text += "\r\n";
    }
    return text;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    return os::replaceAtomically(path, bytes);
}

std::string writeErrorText(const std::string& path) {
    return "Nie można zapisać pliku: " + path;
}

bool writeBytes(const std::string& path, std::string_view bytes, MessageSink& messages) {
    if (replaceFile(path, bytes)) {
        return true;
    }
    messages.show(kWriteErrorCaption, writeErrorText(path));
    return false;
}

bool writeText(const std::string& path, std::string_view text, MessageSink& messages) {
    return writeBytes(path, cp1250::fromUtf8(text), messages);
}

bool writeLines(const std::string& path, const std::vector<std::string>& values,
                MessageSink& messages) {
    return writeText(path, joinLines(values), messages);
}

} // namespace lotrix::datafile

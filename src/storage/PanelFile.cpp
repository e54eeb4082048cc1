#include "storage/PanelFile.h"

#include "storage/DataFile.h"

#include <string_view>

namespace lotrix {

namespace {

std::optional<int> placeDigit(std::string_view line) {
    if (line.size() == 1 && line[0] >= '0' && line[0] <= '3') {
        return line[0] - '0';
    }
    return std::nullopt;
}

} // namespace

PanelFile::Content PanelFile::parse(std::string text) {
    Content content;
    if (text.empty()) {
        return content;
    }
    const std::string_view end = datafile::lineEndOf(text);
    std::string_view body = text;
    if (body.ends_with(end)) {
        body.remove_suffix(end.size());
    }
    // The place is the last of two lines or more.
    const std::size_t lastBreak = body.rfind(end);
    if (lastBreak != std::string_view::npos) {
        content.place = placeDigit(body.substr(lastBreak + end.size()));
    }
    // All lines joined in the file's own buffer, then the place line cut off.
    std::string code = datafile::joinedLinesFrom(std::move(text), 0);
    if (content.place) {
        // The line break and the digit.
        code.resize(code.size() - 2);
    }
    content.code = std::move(code);
    return content;
}

void PanelFile::load(AuctionForm& form, const datafile::Reading& reading) {
    Content content = parse(datafile::loadText(form.m_appDir + kFileName, reading));
    if (content.code) {
        form.m_panelCode = std::move(*content.code);
    }
    if (content.place) {
        form.m_panelPlace = *content.place;
    }
}

bool PanelFile::save(const std::string& appDir, const std::string& code, int place,
                     MessageSink& messages) {
    const int digit = place >= 0 && place <= 3 ? place : 0;
    return datafile::writeLines(appDir + kFileName, {code, std::to_string(digit)}, messages);
}

} // namespace lotrix

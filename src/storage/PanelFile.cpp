#include "storage/PanelFile.h"

#include "storage/DataFile.h"

#include <vector>

namespace lotrix {

namespace {

std::optional<int> placeDigit(const std::string& line) {
    if (line.size() == 1 && line[0] >= '0' && line[0] <= '3') {
        return line[0] - '0';
    }
    return std::nullopt;
}

} // namespace

PanelFile::Content PanelFile::parse(std::string_view text) {
    const std::vector<std::string> lines = datafile::splitLines(text);
    Content content;
    if (lines.empty()) {
        return content;
    }
    std::size_t codeLines = lines.size();
    if (lines.size() >= 2) {
        content.place = placeDigit(lines.back());
        if (content.place) {
            --codeLines;
        }
    }
    std::string code;
    for (std::size_t i = 0; i < codeLines; ++i) {
        if (i > 0) {
            code += '\n';
        }
        code += lines[i];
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

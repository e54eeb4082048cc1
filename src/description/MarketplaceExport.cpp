#include "description/MarketplaceExport.h"

#include "description/CompactJson.h"
#include "description/ExportTexts.h"
#include "description/HtmlText.h"
#include "description/MarketplaceJson.h"
#include "description/MarketplaceTexts.h"
#include "description/StoredDescription.h"
#include "storage/DataFile.h"
#include "text/EscapeQuotes.h"
#include "text/HtmlEscapes.h"

#include <set>

namespace lotrix::marketplace {

namespace {

std::string itemHtml(const Item& item, int columnWidth) {
    if (item.type == Item::Type::Text) {
        return item.value;
    }
    // A photo from the disk by its file's address, so the page shows it.
    const std::string source = item.localFile ? "file://" + item.value : item.value;
    return "<img src=\"" + EscapeQuotes(EscapeText(source)) + "\" alt=\"\" width=\"" +
           std::to_string(columnWidth - 2 * kItemPadding) + "\" style=\"max-width: 100%\">";
}

} // namespace

std::string layoutHtml(const MarketplaceDescription& description, const PageLayout& page) {
    std::string html;
    const std::string table = "<table width=\"" + std::to_string(page.width) +
                              "\" cellspacing=\"0\" cellpadding=\"" + std::to_string(kItemPadding) +
                              "\" style=\"max-width: 100%\">";
    for (const Section& section : description.sections) {
        html += table;
        const bool sideBySide = page.sideBySide && section.items.size() == 2;
        if (sideBySide) {
            const int half = page.width / 2;
            html += "<tr>";
            for (const Item& item : section.items) {
                html += "<td width=\"50%\" valign=\"top\">" + itemHtml(item, half) + "</td>";
            }
            html += "</tr>";
        } else {
            for (const Item& item : section.items) {
                html += "<tr><td valign=\"top\">" + itemHtml(item, page.width) + "</td></tr>";
            }
        }
        html += "</table>\n";
    }
    return html;
}

std::string exportHtml(const MarketplaceDescription& description) {
    std::string page = "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>";
    page += texts::kExportTitle;
    page += "</title>\n</head>\n<body>\n";
    page += layoutHtml(description, kComputerPage);
    page += "</body>\n</html>\n";
    return page;
}

std::string htmlPathBeside(const std::string& jsonPath) {
    static constexpr std::string_view kJson = ".json";
    const std::size_t slash = jsonPath.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (jsonPath.size() > nameStart + kJson.size() && jsonPath.ends_with(kJson)) {
        return jsonPath.substr(0, jsonPath.size() - kJson.size()) + ".html";
    }
    return jsonPath + ".html";
}

bool writeExport(const std::string& jsonPath, const MarketplaceDescription& description,
                 MessageSink& messages) {
    return datafile::writeOutputPair(jsonPath, exportJson(description), htmlPathBeside(jsonPath),
                                     exportHtml(description), messages);
}

PhotoCount photoCount(const std::vector<Section>& sections) {
    std::set<std::string_view> web;
    std::set<std::string_view> disk;
    for (const Section& section : sections) {
        for (const Item& item : section.items) {
            if (item.type == Item::Type::Image && !item.value.empty()) {
                (item.localFile ? disk : web).insert(item.value);
            }
        }
    }
    return {web.size(), disk.size()};
}

std::string exportFileName(std::string_view projectPath, bool toFinish) {
    const std::size_t slash = projectPath.find_last_of("/\\");
    std::string_view name =
        slash == std::string_view::npos ? projectPath : projectPath.substr(slash + 1);
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) {
        name = name.substr(0, dot);
    }
    std::string file(name.empty() ? std::string_view(exporttexts::kUnnamed) : name);
    return file + (toFinish ? exporttexts::kToFinish : exporttexts::kForTheSite);
}

bool writeDescriptionToFinish(const std::string& path, const MarketplaceDescription& description,
                              MessageSink& messages) {
    return datafile::writeOutput(path, storedDescriptionJson(description.sections), messages);
}

} // namespace lotrix::marketplace

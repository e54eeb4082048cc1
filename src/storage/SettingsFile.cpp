/*
 * Keeps four addresses and the seller's number as five lines in the data directory. save() writes
 * them in the order parse() expects, and both load() and save() take the directory from m_appDir,
 * which must be set first.
 */
#include "storage/SettingsFile.h"

#include "storage/DataFile.h"

#include <charconv>
#include <string>
#include <vector>

namespace lotrix {

std::optional<std::int32_t> SettingsFile::parseSellerId(std::string_view line) {
    // The sign is set aside only for this check, so "-" alone, "+5" and "5 " are refused.
    const std::string_view digits = line.starts_with('-') ? line.substr(1) : line;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    // Digits alone do not ensure the range: "2147483648" is one above the 32-bit maximum and is
    // refused here, while "007" passes as 7.
    if (ec != std::errc() || end != line.data() + line.size()) {
        return std::nullopt;
    }
    return value;
}

void SettingsFile::parse(std::string_view text, AuctionForm& form) {
    std::string* const texts[] = {&form.m_objectsUrl, &form.m_bannerUrl, &form.m_backgroundUrl,
                                  &form.m_browserPath};
    // The four addresses and the seller's number.
    const std::vector<std::string_view> lines = datafile::firstLines(text, std::size(texts) + 1);
    for (std::size_t i = 0; i < lines.size() && i < std::size(texts); ++i) {
        *texts[i] = lines[i];
    }
    if (lines.size() >= 5) {
        // An empty or invalid fifth line keeps the number the form already has.
        if (const auto id = parseSellerId(lines[4])) {
            form.m_sellerId = *id;
        }
    }
}

void SettingsFile::load(AuctionForm& form, const datafile::Reading& reading) {
    parse(datafile::loadText(form.m_appDir + kFileName, reading), form);
}

bool SettingsFile::save(const AuctionForm& form, MessageSink& messages) {
    return datafile::writeLines(form.m_appDir + kFileName,
                                {form.m_objectsUrl, form.m_bannerUrl, form.m_backgroundUrl,
                                 form.m_browserPath, std::to_string(form.m_sellerId)},
                                messages);
}

} // namespace lotrix

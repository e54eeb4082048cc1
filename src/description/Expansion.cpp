/*
 * Builds the description to send from a stored one in two passes: sections naming a block are
 * replaced by that block's sections, then {{name}} is filled in every text item. Fields come
 * second so that texts brought in by blocks are filled too. Problems are collected as error
 * findings while the rest is still expanded, except that too many sections end the first pass.
 * Blocks come through a callable source; DirectoryBlocks is one that reads files and remembers the
 * results.
 */
#include "description/Expansion.h"

#include "description/ExpansionTexts.h"
#include "description/StoredDescription.h"
#include "description/StoredDescriptionTexts.h"
#include "text/Format.h"
#include "text/HtmlEscapes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

namespace lotrix::marketplace {

namespace {

namespace t = texts;

constexpr std::string_view kOpen = "{{";
constexpr std::string_view kClose = "}}";

// The Polish letters beyond ASCII, as UTF-8.
constexpr std::array<std::string_view, 18> kPolishLetters = {
    "ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"};

// Strips spaces only; a tab or line end stays and makes the field name invalid. The result points
// into `text`.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One filler serves a whole expansion, so `m_reported` spans all items: a name that cannot be
// filled is reported once, at the first item using it. The values and findings are held by
// reference and must outlive it.
class FieldFiller {
public:
    FieldFiller(const FieldValues& values, std::vector<Finding>& findings)
        : m_values(values), m_findings(findings) {
        // Names are checked here even when no text uses them. A value under an invalid name cannot
        // be reached, as filled() tests the name before looking it up.
        for (const auto& [name, value] : values.given) {
            if (!isFieldName(name)) {
                error("fields", formatted(t::kNotFieldName, name));
            }
        }
    }

    // With x = "5", "a{{ x }}b" has open = 1 and close = 6: "a" is copied, the three characters "
    // x " are trimmed to "x", "5" is written, and reading goes on at 8 with "b".
    std::string filled(const std::string& content, const std::string& path) {
        std::string out;
        std::size_t from = 0;
        while (true) {
            const std::size_t open = content.find(kOpen, from);
            const std::size_t close =
                open == std::string::npos ? open : content.find(kClose, open + kOpen.size());
            // An opening without a closing ends the search; the rest is copied as ordinary text
            // with no finding.
            if (close == std::string::npos) {
                break;
            }
            out.append(content, from, open - from);
            const std::string name(trimmed(std::string_view(content).substr(
                open + kOpen.size(), close - open - kOpen.size())));
            const std::string* value = isFieldName(name) ? find(name) : nullptr;
            if (value != nullptr) {
                appendEscapedText(out, *value);
            } else {
                // What cannot be filled stays as written, braces and inner spaces included.
                out.append(content, open, close + kClose.size() - open);
                if (m_reported.insert(name).second) {
                    error(path, isFieldName(name) ? formatted(t::kFieldWithoutValue, name)
                                                  : formatted(t::kNotFieldName, name));
                }
            }
            // Reading resumes after the braces in `content`, not in `out`, so a {{name}} inside a
            // value is not filled in turn and values cannot loop.
            from = close + kClose.size();
        }
        out.append(content, from);
        return out;
    }

private:
    // The first given field of a name wins, and a given "tytul" takes precedence over the main
    // header. Null means no value at all; an empty value is still a value and replaces the braces
    // with nothing.
    const std::string* find(const std::string& name) const {
        const auto given = std::find_if(m_values.given.begin(), m_values.given.end(),
                                        [&](const auto& field) { return field.first == name; });
        if (given != m_values.given.end()) {
            return &given->second;
        }
        return name == kTitleField ? &m_values.mainHeader : nullptr;
    }

    void error(std::string path, std::string message) {
        m_findings.push_back({Finding::Level::Error, std::move(path), std::move(message)});
    }

    const FieldValues& m_values;
    std::vector<Finding>& m_findings;
    std::set<std::string> m_reported;
};

} // namespace

BlockContent blockContent(const blocks::Read& read) {
    BlockContent content;
    if (read.outcome == blocks::Read::Outcome::Missing) {
        return content;
    }
    // Set ahead of the checks, so each early return below needs to add only the reason; the state
    // becomes Read once all of them have passed.
    content.state = BlockContent::State::Broken;
    if (read.outcome == blocks::Read::Outcome::Broken) {
        content.reason = read.reason;
        return content;
    }
    // The sections are wrapped as a description so that the same reader and rules apply. One error
    // makes the whole block broken, with the first as its reason; findings of other levels are not
    // passed on.
    const ReadResult sections = readStoredTree({{"sections", read.sections}});
    const auto error =
        std::find_if(sections.findings.begin(), sections.findings.end(),
                     [](const Finding& f) { return f.level == Finding::Level::Error; });
    if (error != sections.findings.end()) {
        content.reason = error->path + ": " + error->message;
        return content;
    }
    content.state = BlockContent::State::Read;
    content.sections = sections.description.sections;
    return content;
}

// Missing and broken blocks are remembered as well, so a file changed after its first use is not
// read again by this object. References handed out stay valid while more blocks are added, because
// a std::map does not move its elements.
const BlockContent& DirectoryBlocks::operator()(const std::string& name) {
    auto found = m_read.find(name);
    if (found == m_read.end()) {
        found = m_read.emplace(name, blockContent(blocks::read(m_appDir, name))).first;
    }
    return found->second;
}

bool isFieldName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size();) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            if (std::isalnum(c) == 0 && c != '_' && c != '-') {
                return false;
            }
            ++i;
            continue;
        }
        // Each of these letters is two bytes and is stepped over whole: "żółw" is 7 bytes and i
        // goes 0, 2, 4, 6. Other non-ASCII letters, such as "é", are refused.
        const auto letter =
            std::find_if(kPolishLetters.begin(), kPolishLetters.end(),
                         [&](std::string_view l) { return name.substr(i).starts_with(l); });
        if (letter == kPolishLetters.end()) {
            return false;
        }
        i += letter->size();
    }
    return true;
}

Expanded expandDescription(const MarketplaceDescription& stored, const BlockSource& blocks,
                           const FieldValues& fields) {
    Expanded expanded;
    std::vector<Section>& sections = expanded.description.sections;
    const auto error = [&](std::string path, std::string message) {
        expanded.findings.push_back({Finding::Level::Error, std::move(path), std::move(message)});
    };
    for (std::size_t s = 0; s < stored.sections.size(); ++s) {
        const Section& section = stored.sections[s];
        if (section.block.empty()) {
            sections.push_back(section);
            continue;
        }
        const BlockContent& block = blocks(section.block.text());
        // Tested before anything of the block is copied, so a block goes in whole or not at all.
        // Reaching the limit exactly is allowed. Sections of the block that name other blocks
        // count here, though they are not put in.
        if (sections.size() + block.sections.size() > kMaxStoredSections) {
            // A thousand references to a block of a thousand sections
            // would be a million copies.
            error(sectionPath(s),
                  formatted(t::kTooManyExpandedSections, std::to_string(kMaxStoredSections),
                            std::to_string(kMaxSections)));
            // Sections already put in stay, and their fields are still filled below.
            break;
        }
        if (block.state == BlockContent::State::Missing) {
            error(sectionPath(s), formatted(t::kMissingBlock, section.block.text()));
        } else if (block.state == BlockContent::State::Broken) {
            error(sectionPath(s), formatted(t::kBrokenBlock, section.block.text(), block.reason));
        }
        // Blocks open one level deep, so a block naming itself or two naming each other cannot
        // recurse. Its other sections still go in. For a missing or broken block, blockContent
        // leaves the list empty and nothing is added.
        for (const Section& inner : block.sections) {
            if (inner.block.empty()) {
                sections.push_back(inner);
            } else {
                error(sectionPath(s),
                      formatted(t::kBlockInBlock, section.block.text(), inner.block.text()));
            }
        }
    }
    FieldFiller filler(fields, expanded.findings);
    // `s` now counts expanded sections, unlike the paths above. With a plain section, a block of
    // three and another plain one, the last is section 2 for block errors but 4 here.
    for (std::size_t s = 0; s < sections.size(); ++s) {
        for (std::size_t i = 0; i < sections[s].items.size(); ++i) {
            Item& item = sections[s].items[i];
            if (item.type == Item::Type::Text) {
                item.value = filler.filled(item.value, itemPath(s, i));
            }
        }
    }
    expanded.description.leftOut = stored.leftOut;
    expanded.description.warnings = stored.warnings;
    expanded.description.photosToUpload = stored.photosToUpload;
    // Comes after the blocks, since the photos must match the final sections; the stored `images`
    // are not copied with the fields above.
    followPhotos(expanded.description);
    return expanded;
}

} // namespace lotrix::marketplace

/*
 * Converts sections to the JSON tree a project keeps, and back. Text is first parsed into a tree;
 * Reader then walks it from description to section to item, and the offer's photos are derived
 * last. Reader notes each problem with its path and carries on with what it can still use, while
 * unparsable text or too many sections set parsed to false. The writing and reading halves share
 * the same keys, so a change to one needs the same change in the other.
 */
#include "description/StoredDescription.h"

#include "description/FindingCap.h"
#include "description/ImageUrl.h"
#include "description/MarketplaceTexts.h"
#include "description/StoredDescriptionTexts.h"
#include "storage/BlockFiles.h"
#include "text/Format.h"
#include "text/JsonReader.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

// The project keeps the edited description as a small tree of its own, with
// local photos; the one JSON reader's tree is enough at a project file's size.
namespace lotrix::marketplace {

namespace {

namespace t = texts;
using Json = json::Tree;

constexpr const char* kText = "TEXT";
constexpr const char* kImage = "IMAGE";

// Fills the ReadResult it was given by reference, which must outlive it. Findings gather in
// m_findings during the walk and reach the result only at the end of read.
class Reader {
public:
    explicit Reader(ReadResult& result) : m_result(result) {}

    // An export kept as it was written holds the description beside the
    // offer's photos, which follow the description anyway.
    void read(const Json& root) {
        if (root.is_object() && root.contains("description")) {
            readDescription(root["description"], "description");
        } else {
            readDescription(root, "");
        }
        // This assignment replaces the result's list, so findings put there before read would be
        // lost.
        m_result.findings = m_findings.take();
    }

private:
    void error(std::string path, std::string message) {
        m_findings.add({Finding::Level::Error, std::move(path), std::move(message)});
    }

    // Reports every key that is not in the known list but stops nothing: the caller goes on to
    // read the fields it knows.
    void unknownFields(const Json& object, std::initializer_list<const char*> known,
                       const std::string& path) {
        for (auto field = object.begin(); field != object.end(); ++field) {
            const std::string& key = field.key();
            if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; })) {
                error(path, t::kUnknownField + key);
            }
        }
    }

    void readDescription(const Json& description, const std::string& path) {
        if (!description.is_object()) {
            error(path, t::kNotObject);
            return;
        }
        unknownFields(description, {"sections"}, path);
        if (!description.contains("sections")) {
            error(path, t::kNoSections);
            return;
        }
        const Json& sections = description["sections"];
        if (!sections.is_array()) {
            error("sections", t::kNotArray);
            return;
        }
        // Checked before the first section is read, so a refused description stays without
        // sections. kMaxSections only fills the message here; going over the site's limit alone is
        // not reported at this point.
        if (sections.size() > kMaxStoredSections) {
            error("sections",
                  formatted(t::kTooManyStoredSections, std::to_string(sections.size()),
                            std::to_string(kMaxStoredSections), std::to_string(kMaxSections)));
            m_result.parsed = false;
            return;
        }
        for (std::size_t s = 0; s < sections.size(); ++s) {
            // A section that cannot be read is still added, as an empty one, so those after it
            // keep the index their paths name.
            m_result.description.sections.push_back(readSection(sections[s], s));
        }
    }

    Section readSection(const Json& json, std::size_t s) {
        const std::string path = sectionPath(s);
        Section section;
        if (!json.is_object()) {
            error(path, t::kNotObject);
            return section;
        }
        // The block key is tested first, so a section with both "block" and "items" is read as a
        // reference and its "items" is reported as an unknown field.
        if (json.contains("block")) {
            return readBlockReference(json, path);
        }
        unknownFields(json, {"items"}, path);
        if (!json.contains("items") || !json["items"].is_array()) {
            error(path, t::kNotArray);
            return section;
        }
        const Json& items = json["items"];
        for (std::size_t i = 0; i < items.size(); ++i) {
            // A refused item is left out and the ones after it are still read.
            if (auto item = readItem(items[i], itemPath(s, i))) {
                section.items.push_back(std::move(*item));
            }
        }
        return section;
    }

    Section readBlockReference(const Json& json, const std::string& path) {
        Section section;
        unknownFields(json, {"block"}, path);
        if (!json["block"].is_string()) {
            error(path + ".block", t::kNotString);
            return section;
        }
        // The name is stored before it is checked, so a bad one is reported and yet stays in the
        // section.
        section.block = json["block"].get<std::string>();
        if (const std::string problem = blocks::nameProblem(section.block.text());
            !problem.empty()) {
            error(path + ".block", problem);
        }
        return section;
    }

    std::optional<Item> readItem(const Json& json, const std::string& path) {
        if (!json.is_object()) {
            error(path, t::kNotObject);
            return std::nullopt;
        }
        // A missing type, or one that is not a string, becomes an empty string. That matches
        // neither kind and ends as an unknown type, where get on a number would throw.
        const std::string type = json.contains("type") && json["type"].is_string()
                                     ? json["type"].get<std::string>()
                                     : std::string();
        const bool text = type == kText;
        if (!text && type != kImage) {
            error(path, t::kUnknownType);
            return std::nullopt;
        }
        // Only a photo may come from a file; on a text, "file" falls through to the check below
        // and is reported as an unknown field.
        if (!text && json.contains("file")) {
            return readImageFile(json, path);
        }
        const char* field = text ? "content" : "url";
        unknownFields(json, {"type", field}, path);
        if (!json.contains(field) || !json[field].is_string()) {
            error(path + "." + field, t::kNotString);
            return std::nullopt;
        }
        const std::string value = json[field].get<std::string>();
        return text ? Item::text(value) : Item::image(value);
    }

    std::optional<Item> readImageFile(const Json& json, const std::string& path) {
        // With both an address and a file there is no telling which one is meant, so neither is
        // preferred and the item is refused.
        if (json.contains("url")) {
            error(path, t::kImageBothSources);
            return std::nullopt;
        }
        unknownFields(json, {"type", "file"}, path);
        if (!json["file"].is_string()) {
            error(path + ".file", t::kNotString);
            return std::nullopt;
        }
        const std::string file = json["file"].get<std::string>();
        if (!isAbsoluteFilePath(file)) {
            error(path + ".file", t::kImageFileNotAbsolute);
            return std::nullopt;
        }
        return Item::localImage(file);
    }

    ReadResult& m_result;
    FindingCap m_findings;
};

Json sectionsJson(const std::vector<Section>& sections) {
    Json array = Json::array();
    for (const Section& section : sections) {
        // A reference is written as its name alone; items held by such a section are not written.
        if (!section.block.empty()) {
            // The inner braces make a key and value pair, so what is pushed is an object: a block
            // named A becomes {"block": "A"}.
            array.push_back({{"block", section.block.text()}});
            continue;
        }
        Json items = Json::array();
        for (const Item& item : section.items) {
            if (item.type == Item::Type::Text) {
                items.push_back({{"type", kText}, {"content", item.value}});
            } else {
                // localFile picks the key, and the key alone tells the reader whether the value is
                // a path or an address.
                items.push_back({{"type", kImage}, {item.localFile ? "file" : "url", item.value}});
            }
        }
        array.push_back({{"items", std::move(items)}});
    }
    return array;
}

// Broken UTF-8 of a pasted text becomes U+FFFD rather than a broken file.
std::string dumped(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Read as every JSON text is: a key given twice, a number out of range or
// nesting too deep is refused where it stands.
std::optional<Json> parsed(std::string_view text, ReadResult& result) {
    std::variant<Json, json::Refusal> read = json::read(text, json::Limits{});
    if (Json* tree = std::get_if<Json>(&read)) {
        return std::move(*tree);
    }
    const json::Refusal& refusal = std::get<json::Refusal>(read);
    const std::string byte = std::to_string(refusal.byte);
    // The message depends on what the refusal knows: at byte 0 the reason stands alone, without a
    // key the byte is added, and otherwise both the byte and the key are named.
    result.findings.push_back(
        {Finding::Level::Error, "",
         refusal.byte == 0     ? refusal.reason
         : refusal.key.empty() ? formatted(t::kNotJson, byte, refusal.reason)
                               : formatted(t::kNotJsonAtKey, byte, refusal.key, refusal.reason)});
    result.parsed = false;
    return std::nullopt;
}

} // namespace

nlohmann::ordered_json storedDescriptionTree(const std::vector<Section>& sections) {
    return Json{{"sections", sectionsJson(sections)}};
}

std::string storedDescriptionJson(const std::vector<Section>& sections) {
    return dumped(storedDescriptionTree(sections), 2) + "\n";
}

ReadResult readStoredTree(const nlohmann::ordered_json& root) {
    ReadResult result;
    // Reader must finish first, since followPhotos works on the description it has filled. After a
    // refusal it runs on a description without sections.
    Reader(result).read(root);
    followPhotos(result.description);
    return result;
}

ReadResult readStoredDescription(std::string_view text) {
    ReadResult result;
    // Parsing adds to result only when it fails, so on success nothing is lost by returning the
    // fresh result of readStoredTree.
    if (const std::optional<Json> root = parsed(text, result)) {
        return readStoredTree(*root);
    }
    return result;
}

} // namespace lotrix::marketplace

/*
 * Turns the text of an export, or of a bare description, into sections, photo addresses and a list
 * of findings, without building a tree of the JSON. The parser calls Reader once per event; a
 * stack of open frames tells it where in the model the event stands, and a skip depth swallows
 * values the model has no place for. A key event sets what the next value means, the value event
 * stores it or opens a frame, and the end event checks what the closed object lacked. Findings
 * gather in separate lists, because only finish() can tell whether the file was an export or a
 * bare description. readExportJson() calls finish() after a successful parse and otherwise returns
 * a single finding.
 */
#include "description/MarketplaceJson.h"

#include "description/FindingCap.h"
#include "description/FindingCapTexts.h"
#include "description/ImageUrl.h"
#include "description/MarketplaceTexts.h"
#include "text/Format.h"
#include "text/JsonReader.h"
#include "text/Utf8.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

namespace lotrix::marketplace {

namespace {

namespace t = texts;
using Json = nlohmann::json;

constexpr std::string_view kText = "TEXT";
constexpr std::string_view kImage = "IMAGE";

// What a description's part of the file gave: the export's "description"
// or the sections of a bare description at the top.
struct Part {
    // Set as soon as the key is met, even when its value has the wrong kind, so finish() still
    // picks this part and reports its findings.
    bool present = false;
    std::vector<Section> sections;
    std::vector<Finding> findings;
};

// Reads the JSON as it is parsed, event by event, so memory follows what
// the model keeps, never a tree of the whole file; a duplicate key or a
// NUL character, which a tree would hide, is seen where it stands.
class Reader {
public:
    Reader(ReadResult& result, std::string_view text) : m_result(result), m_text(text) {}

    // Scalars of these kinds fit nowhere in the model, so their values are dropped and just the
    // kind is passed on to be reported or skipped.
    bool null() { return value(Value::Scalar); }
    bool boolean(bool /*unused*/) { return value(Value::Scalar); }
    bool number_integer(Json::number_integer_t /*unused*/) { return value(Value::Scalar); }
    bool number_unsigned(Json::number_unsigned_t /*unused*/) { return value(Value::Scalar); }
    bool number_float(Json::number_float_t /*unused*/, const std::string& /*unused*/) {
        return value(Value::Scalar);
    }
    // The parser's interface requires this one; JSON text has no binary values.
    bool binary(Json::binary_t& /*unused*/) { return value(Value::Scalar); }
    // The parser hands over its own buffer by reference, which lets value() move the text out
    // instead of copying it.
    bool string(std::string& text) { return value(Value::String, &text); }
    bool start_object(std::size_t /*unused*/) { return value(Value::Object); }
    bool start_array(std::size_t /*unused*/) { return value(Value::Array); }
    bool end_object() { return end(); }
    bool end_array() { return end(); }
    // Notes in the top frame what the coming value is; value() reads that note and clears it.
    bool key(std::string& name);
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error);

    // After a parse without a syntax error: the read description.
    void finish();

    // Counted from 1 in the text the Reader was given, thus without a byte-order mark;
    // readExportJson() adds the mark's length.
    std::size_t errorPosition = 0;
    std::string errorReason;

private:
    enum class Value { Scalar, String, Object, Array };
    // One for each container of the model that can be open. Skipped containers get no frame and
    // are counted by m_skipDepth alone.
    enum class Frame { Root, Description, Sections, Section, Items, Item, Images };
    // The keys each object of the model knows; Unknown and Repeated values are skipped.
    enum class Key : unsigned {
        // Powers of two, so one unsigned can hold the set of keys met: an item with a type and a
        // content has seen = 16 | 32 = 48. A new key needs a bit of its own.
        None = 0,
        Description = 1,
        Images = 2,
        Sections = 4,
        Items = 8,
        Type = 16,
        Content = 32,
        Url = 64,
        Unknown = 128,
        Repeated = 256,
        File = 512,
    };

    // One level of the stack. An array's elements come without a key event, so their key stays
    // None and they pass the test for unknown keys in value().
    struct Open {
        Frame frame;
        std::size_t count = 0; // elements of an array so far
        unsigned seen = 0;     // keys of an object so far
        Key key = Key::None;   // the key whose value comes next
        bool stopped = false;  // sections: the rest is not read
    };

    // Collects an item's fields until its object closes, since keys may come in any order and the
    // type may stand after the content it decides about.
    struct ItemDraft {
        std::optional<std::string> type, content, url, file;
    };

    bool value(Value kind, std::string* text = nullptr);
    bool end();
    // Starts skipping at a container that was not opened. A scalar has no end event, so a depth
    // set for it would never be taken back.
    void skip(Value kind) {
        if (kind == Value::Object || kind == Value::Array) {
            m_skipDepth = 1;
        }
    }
    void open(Frame frame) { m_open.push_back({frame}); }
    void rootValue(Key key, Value kind);
    void itemValue(Key key, Value kind, std::string* text);
    void closeItem();

    // One count limits the findings of the separate lists together; past the limit they are just
    // counted, for the closing line that finish() adds.
    void add(std::vector<Finding>& to, std::string path, std::string message) {
        if (m_findingsKept >= kMaxFindings) {
            ++m_findingsLeftOff;
            return;
        }
        ++m_findingsKept;
        to.push_back({Finding::Level::Error, std::move(path), std::move(message)});
    }
    // Goes to the part being read, so that finish() can drop the findings of a part it does not
    // use. At the top level they go to the root's list, which is kept in either case.
    void error(std::string path, std::string message) {
        add(m_part != nullptr ? m_part->findings : m_rootFindings, std::move(path),
            std::move(message));
    }
    std::string sectionNow() const { return sectionPath(m_sectionIndex); }
    std::string itemNow() const { return itemPath(m_sectionIndex, m_itemIndex); }

    ReadResult& m_result;
    std::string_view m_text;
    std::vector<Open> m_open;
    std::size_t m_skipDepth = 0;
    // Both parts are kept until the end, because "sections" may stand in the file before the
    // "description" that takes precedence over it.
    Part m_described;
    Part m_bare;
    Part* m_part = nullptr; // the part whose sections are being read
    std::vector<Finding> m_rootFindings;
    std::vector<Finding> m_imageFindings;
    // Whether these are errors depends on a "description" that may still follow, so the names wait
    // for finish(). Their number is limited, as they are stored outside add().
    std::vector<std::string> m_rootOthers; // keys beside the model's at the top
    bool m_imagesPresent = false;
    bool m_rootIsObject = false;
    std::size_t m_sectionIndex = 0;
    // The element's place in the file's array. It can run ahead of the section's stored items,
    // since an item that is refused is not stored.
    std::size_t m_itemIndex = 0;
    ItemDraft m_item;
    std::size_t m_findingsKept = 0;
    std::size_t m_findingsLeftOff = 0;
};

// Finds the key's meaning from the object it stands in: "sections" is known at the top and in a
// description, but is an unknown field in an item.
bool Reader::key(std::string& name) {
    if (m_skipDepth > 0) {
        return true;
    }
    Open& top = m_open.back();
    Key key = Key::Unknown;
    std::string path;
    switch (top.frame) {
    case Frame::Root:
        key = name == "description" ? Key::Description
              : name == "images"    ? Key::Images
              : name == "sections"  ? Key::Sections
                                    : Key::Unknown;
        path = name;
        if (key == Key::Unknown && m_rootOthers.size() < kMaxFindings) {
            m_rootOthers.push_back(name);
        }
        break;
    case Frame::Description:
        key = name == "sections" ? Key::Sections : Key::Unknown;
        path = "sections";
        if (key == Key::Unknown) {
            error("description", t::kUnknownField + name);
        }
        break;
    case Frame::Section:
        key = name == "items" ? Key::Items : Key::Unknown;
        path = sectionNow() + ".items";
        if (key == Key::Unknown) {
            error(sectionNow(), t::kUnknownField + name);
        }
        break;
    case Frame::Item:
        key = name == "type"      ? Key::Type
              : name == "content" ? Key::Content
              : name == "url"     ? Key::Url
              : name == "file"    ? Key::File
                                  : Key::Unknown;
        path = itemNow() + "." + name;
        if (key == Key::Unknown) {
            error(itemNow(), t::kUnknownField + name);
        }
        break;
    case Frame::Sections:
    case Frame::Items:
    case Frame::Images:
        break;
    }
    const auto bit = static_cast<unsigned>(key);
    // Unknown names share one bit, so a second unknown key must not count as a repetition of the
    // first.
    if (key != Key::Unknown && (top.seen & bit) != 0) {
        // The last one would win in most readers and the first in others.
        error(path, formatted(t::kDuplicateKey, name));
        // The first value stays and the repeated one is skipped, with whatever is nested in it.
        key = Key::Repeated;
    }
    top.seen |= bit;
    top.key = key;
    return true;
}

// Receives the start of each value. It either opens a frame, stores a string, or reports the value
// and skips it; the parse goes on in each case, so one run can report several faults.
bool Reader::value(Value kind, std::string* text) {
    if (m_skipDepth > 0) {
        if (kind == Value::Object || kind == Value::Array) {
            // Nested containers are counted so that the right end event finishes the skip: for an
            // unknown key with [{}] the depth goes 1, 2, 1, 0.
            ++m_skipDepth;
        }
        return true;
    }
    if (m_open.empty()) {
        if (kind == Value::Object) {
            m_rootIsObject = true;
            open(Frame::Root);
        } else {
            error("", t::kNotObject);
            skip(kind);
        }
        return true;
    }
    Open& top = m_open.back();
    const Key key = top.key;
    // The key is copied and cleared, and counts below are raised, before open() is called: it may
    // reallocate the stack and leave `top` dangling.
    top.key = Key::None;
    if (key == Key::Unknown || key == Key::Repeated) {
        skip(kind);
        return true;
    }
    switch (top.frame) {
    case Frame::Root:
        rootValue(key, kind);
        break;
    case Frame::Description:
        if (kind == Value::Array) {
            open(Frame::Sections);
        } else {
            error("sections", t::kNotArray);
            skip(kind);
        }
        break;
    case Frame::Sections: {
        // Counted even after the stop. As reading ends at the first element that is not an object,
        // the index of a section being read equals its place in the part's sections.
        const std::size_t index = top.count++;
        if (top.stopped) {
            skip(kind);
        } else if (kind == Value::Object) {
            m_sectionIndex = index;
            // Added empty before its items are read; closeItem() appends to the last section.
            m_part->sections.emplace_back();
            open(Frame::Section);
        } else {
            // The sections after it are not read: their paths would shift
            // and a million stand-ins would fill the memory.
            error(sectionPath(index), t::kNotObject);
            top.stopped = true;
            skip(kind);
        }
        break;
    }
    case Frame::Section:
        if (kind == Value::Array) {
            open(Frame::Items);
        } else {
            error(sectionNow(), t::kNotArray);
            skip(kind);
        }
        break;
    case Frame::Items:
        m_itemIndex = top.count++;
        if (kind == Value::Object) {
            // Clears the previous item's fields; otherwise an item without a content would take
            // over the one before it.
            m_item = {};
            open(Frame::Item);
        } else {
            error(itemNow(), t::kNotObject);
            skip(kind);
        }
        break;
    case Frame::Item:
        itemValue(key, kind, text);
        break;
    case Frame::Images: {
        const std::string path = "images[" + std::to_string(top.count++) + "]";
        if (kind != Value::String) {
            add(m_imageFindings, path, t::kNotString);
            skip(kind);
            break;
        }
        if (text->find('\0') != std::string::npos) {
            add(m_imageFindings, path, t::kNulCharacter);
        }
        // An address with a NUL is stored too, beside its finding; one that is not a string leaves
        // no entry.
        m_result.description.images.push_back(std::move(*text));
        break;
    }
    }
    return true;
}

// Sets the part that error() and the section frames write to, and does so before the kind is
// checked, so that a wrong kind is reported in that part.
void Reader::rootValue(Key key, Value kind) {
    switch (key) {
    case Key::Description:
        m_described.present = true;
        m_part = &m_described;
        if (kind == Value::Object) {
            open(Frame::Description);
        } else {
            error("description", t::kNotObject);
            skip(kind);
        }
        break;
    case Key::Images:
        m_imagesPresent = true;
        if (kind == Value::Array) {
            open(Frame::Images);
        } else {
            add(m_imageFindings, "images", t::kNotArray);
            skip(kind);
        }
        break;
    case Key::Sections:
        m_bare.present = true;
        m_part = &m_bare;
        if (kind == Value::Array) {
            open(Frame::Sections);
        } else {
            error("sections", t::kNotArray);
            skip(kind);
        }
        break;
    default:
        skip(kind);
    }
}

void Reader::itemValue(Key key, Value kind, std::string* text) {
    std::optional<std::string>* field = key == Key::Type      ? &m_item.type
                                        : key == Key::Content ? &m_item.content
                                        : key == Key::File    ? &m_item.file
                                                              : &m_item.url;
    if (kind != Value::String) {
        // Kept apart from a missing field only for the type, whose message
        // covers both.
        if (key != Key::Type) {
            error(itemNow() + (key == Key::Content ? ".content"
                               : key == Key::File  ? ".file"
                                                   : ".url"),
                  t::kNotString);
        }
        // The draft's field stays empty, while the key's bit in `seen` tells closeItem() that the
        // field was there.
        skip(kind);
        return;
    }
    *field = std::move(*text);
}

// Judges the whole item once its fields are known. It runs before end() pops the item's frame,
// because it needs that frame's `seen` bits.
void Reader::closeItem() {
    // An empty optional equals no string, so a missing type and a type that was not a string both
    // end in the unknown-type finding.
    const bool isText = m_item.type == kText;
    if (!isText && m_item.type != kImage) {
        error(itemNow(), t::kUnknownType);
        return;
    }
    const Open& item = m_open.back();
    // True for a key whose value was not a string as well, where the draft holds nothing.
    const auto seen = [&](Key key) { return (item.seen & static_cast<unsigned>(key)) != 0; };
    // A photo from the disk: sent to the site when the offer is published.
    const bool local = !isText && (m_item.file || seen(Key::File));
    // With both sources there is no telling which photo is meant, so the item is reported and left
    // out.
    if (local && (m_item.url || seen(Key::Url))) {
        error(itemNow(), t::kImageBothSources);
        return;
    }
    std::optional<std::string>& value = isText ? m_item.content : local ? m_item.file : m_item.url;
    const std::optional<std::string>& other = isText ? m_item.url : m_item.content;
    // A field of the other type is reported, but the item is still kept with its own value.
    if (seen(isText ? Key::Url : Key::Content) || other) {
        error(itemNow(), std::string(t::kUnknownField) + (isText ? "url" : "content"));
    }
    if (isText && (m_item.file || seen(Key::File))) {
        error(itemNow(), std::string(t::kUnknownField) + "file");
    }
    const std::string field = isText ? ".content" : local ? ".file" : ".url";
    if (!value) {
        // A field of another type has been reported where it stood.
        if (!seen(isText ? Key::Content : local ? Key::File : Key::Url)) {
            // Reached when the key is missing altogether: {"type": "TEXT"} is reported here at its
            // content, while {"type": "TEXT", "content": 5} was reported in itemValue().
            error(itemNow() + field, t::kNotString);
        }
        return;
    }
    if (local && !isAbsoluteFilePath(*value)) {
        error(itemNow() + field, t::kImageFileNotAbsolute);
        return;
    }
    if (value->find('\0') != std::string::npos) {
        error(itemNow() + field, t::kNulCharacter);
    }
    Section& section = m_part->sections.back();
    section.items.push_back(isText  ? Item::text(std::move(*value))
                            : local ? Item::localImage(std::move(*value))
                                    : Item::image(std::move(*value)));
}

// Mirrors value(): the end of a skipped container just lowers the depth, as no frame was pushed
// for it.
bool Reader::end() {
    if (m_skipDepth > 0) {
        --m_skipDepth;
        return true;
    }
    const Open& top = m_open.back();
    switch (top.frame) {
    case Frame::Description:
        if ((top.seen & static_cast<unsigned>(Key::Sections)) == 0) {
            error("description", t::kNoSections);
        }
        break;
    case Frame::Section:
        if ((top.seen & static_cast<unsigned>(Key::Items)) == 0) {
            error(sectionNow(), t::kNotArray);
        }
        break;
    case Frame::Item:
        closeItem();
        break;
    case Frame::Sections:
        m_part = nullptr;
        break;
    case Frame::Root:
    case Frame::Items:
    case Frame::Images:
        break;
    }
    m_open.pop_back();
    // Back at the top level, findings belong to the root again and no longer to the part just
    // closed.
    if (!m_open.empty() && m_open.back().frame == Frame::Root) {
        m_part = nullptr;
    }
    return true;
}

bool Reader::parse_error(std::size_t position, const std::string& /*unused*/,
                         const nlohmann::detail::exception& error) {
    // The library counts from 1 and points past the end when the text stops early.
    errorPosition = std::min(position, m_text.size());
    // Takes the position as the library gave it, not the limited one. Returning false then makes
    // sax_parse() stop and report failure.
    errorReason = json::syntaxReason(m_text, position, error);
    return false;
}

// Chooses between the two forms of the file. A "description" wins, and then sections at the top
// are dropped together with their findings; without one the file is judged as a bare description.
void Reader::finish() {
    std::vector<Finding>& findings = m_result.findings;
    const auto take = [&](std::vector<Finding>& from) {
        findings.insert(findings.end(), std::make_move_iterator(from.begin()),
                        std::make_move_iterator(from.end()));
    };
    take(m_rootFindings);
    MarketplaceDescription& description = m_result.description;
    if (m_described.present) {
        // Other fields of an offer may stand beside the two of the export.
        take(m_described.findings);
        take(m_imageFindings);
        description.sections = std::move(m_described.sections);
    } else if (m_rootIsObject) {
        // A bare description: nothing but its sections.
        if (m_imagesPresent) {
            // Added through add(), so these findings count towards the limit as well.
            add(findings, "", std::string(t::kUnknownField) + "images");
        }
        for (const std::string& name : m_rootOthers) {
            add(findings, "", t::kUnknownField + name);
        }
        if (!m_bare.present) {
            add(findings, "", t::kNoSections);
        }
        take(m_bare.findings);
        description.sections = std::move(m_bare.sections);
        // The top-level list was reported as an unknown field, so its addresses are dropped and
        // the list is rebuilt from the items. An address shown twice is listed twice.
        description.images.clear();
        for (const Section& section : description.sections) {
            for (const Item& item : section.items) {
                if (item.type == Item::Type::Image) {
                    description.images.push_back(item.value);
                }
            }
        }
    }
    if (m_findingsLeftOff > 0) {
        // Pushed past add(), which would only count it once the limit is reached. It carries the
        // number of findings left off.
        findings.push_back({Finding::Level::Error, "",
                            formatted(t::kMoreFindings, std::to_string(m_findingsLeftOff)),
                            m_findingsLeftOff});
    }
}

} // namespace

ReadResult readExportJson(std::string_view text) {
    ReadResult result;
    std::size_t offset = 0;
    if (text.starts_with(utf8::kByteOrderMark)) {
        offset = utf8::kByteOrderMark.size();
        text.remove_prefix(offset);
    }
    // Checked before parsing, so that bad bytes get their own message. The index counts from 0:
    // index 5 after a three-byte mark is reported as byte 5 + 3 + 1 = 9.
    if (const auto invalid = json::firstInvalidByte(text)) {
        result.findings.push_back({Finding::Level::Error, "",
                                   formatted(t::kNotUtf8, std::to_string(*invalid + offset + 1))});
        result.parsed = false;
        return result;
    }
    // These four are the white space JSON allows; a file of nothing else is reported as empty
    // instead of as a syntax error.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        result.findings.push_back({Finding::Level::Error, "", t::kEmptyFile});
        result.parsed = false;
        return result;
    }
    Reader reader(result, text);
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) {
        // The events before the error have already filled the result, so it is cleared; a caller
        // gets no half-read description. The position and reason live in the reader and survive
        // this.
        result = {};
        result.findings.push_back(
            {Finding::Level::Error, "",
             formatted(t::kNotJson, std::to_string(reader.errorPosition + offset),
                       reader.errorReason)});
        result.parsed = false;
        return result;
    }
    reader.finish();
    return result;
}

} // namespace lotrix::marketplace

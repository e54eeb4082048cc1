#include "description/CompactJson.h"

#include "text/Utf8.h"

#include <algorithm>
#include <array>

namespace lotrix::marketplace {

namespace {

// The bytes a JSON string holds as they are: printable ASCII but the quote
// and the backslash.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (std::size_t c = 0x20; c < 0x80; ++c) {
        plain[c] = c != '"' && c != '\\';
    }
    return plain;
}();

// What the writer below needs of a std::string, for counting the bytes it
// would write without writing them.
class ByteCount {
public:
    std::size_t size() const { return m_bytes; }
    void resize(std::size_t bytes) { m_bytes = bytes; }
    void append(std::string_view text, std::size_t pos, std::size_t count = std::string::npos) {
        m_bytes += std::min(count, text.size() - pos);
    }
    ByteCount& operator+=(char /*unused*/) {
        ++m_bytes;
        return *this;
    }
    ByteCount& operator+=(std::string_view text) {
        m_bytes += text.size();
        return *this;
    }

private:
    std::size_t m_bytes = 0;
};

// nlohmann builds a whole tree before it dumps; the model has two fixed
// shapes, so its JSON is written here straight into the one buffer, and the
// UTF-8 is checked in the same pass.
template <typename Out> void appendJsonString(Out& out, std::string_view text) {
    static constexpr std::string_view kHex = "0123456789abcdef";
    const std::size_t opening = out.size();
    out += '"';
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (kPlainBytes[c]) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            char32_t decoded = 0;
            const std::size_t taken = utf8::decodeNext(text, i, decoded);
            if (taken == 1) {
                // Broken UTF-8 of a pasted text becomes U+FFFD rather than a broken file.
                out.resize(opening);
                appendJsonString(out, utf8::encode(utf8::decode(text)));
                return;
            }
            i += taken;
            continue;
        }
        out.append(text, start, i - start);
        start = ++i;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    out.append(text, start);
    out += '"';
}

template <typename Out> void appendSection(Out& out, const Section& section) {
    out += R"({"items":[)";
    for (std::size_t i = 0; i < section.items.size(); ++i) {
        const Item& item = section.items[i];
        if (i > 0) {
            out += ',';
        }
        out += item.type == Item::Type::Text ? R"({"type":"TEXT","content":)"
               : item.localFile              ? R"({"type":"IMAGE","file":)"
                                             : R"({"type":"IMAGE","url":)";
        appendJsonString(out, item.value);
        out += '}';
    }
    out += "]}";
}

std::size_t valueBytes(const std::vector<Section>& sections) {
    std::size_t bytes = 0;
    for (const Section& section : sections) {
        for (const Item& item : section.items) {
            bytes += item.value.size() + 32;
        }
    }
    return bytes;
}

// `written` hears the bytes of each section in turn.
template <typename Out, typename Written>
void appendDescription(Out& out, const std::vector<Section>& sections, Written written) {
    out += R"({"sections":[)";
    for (std::size_t s = 0; s < sections.size(); ++s) {
        if (s > 0) {
            out += ',';
        }
        const std::size_t before = out.size();
        appendSection(out, sections[s]);
        written(out.size() - before);
    }
    out += "]}";
}

} // namespace

std::size_t descriptionJsonBytes(const std::vector<Section>& sections,
                                 const std::function<void(std::size_t bytes)>& eachSection) {
    ByteCount count;
    appendDescription(count, sections, [&](std::size_t bytes) {
        if (eachSection) {
            eachSection(bytes);
        }
    });
    return count.size();
}

std::string exportJson(const MarketplaceDescription& description) {
    std::string out;
    std::size_t imageBytes = 0;
    for (const std::string& image : description.images) {
        imageBytes += image.size() + 3;
    }
    out.reserve(valueBytes(description.sections) + imageBytes + 64);
    out += R"({"images":[)";
    for (std::size_t i = 0; i < description.images.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendJsonString(out, description.images[i]);
    }
    out += R"(],"description":)";
    appendDescription(out, description.sections, [](std::size_t /*unused*/) {});
    out += "}\n";
    return out;
}

std::size_t countedBytes(const std::vector<Section>& sections) {
    return descriptionJsonBytes(sections);
}

} // namespace lotrix::marketplace

#include "text/JsonReader.h"

#include "text/Format.h"
#include "text/JsonTexts.h"
#include "text/Utf8.h"

#include <algorithm>
#include <utility>

namespace lotrix::json {

namespace {

namespace t = texts;

// What the tree is estimated to take, a little above what the usual
// allocators give: a block's bookkeeping, a vector's room to grow, the
// short strings kept inside their object.
constexpr std::size_t kHeapOverhead = 16;
constexpr std::size_t kShortString = 15;
constexpr std::size_t kArraySlot = 2 * sizeof(Tree);
using Member = std::pair<const std::string, Tree>;
// The member itself, and while its object is open a grown list of members.
constexpr std::size_t kMember = sizeof(Member);
constexpr std::size_t kOpenMember = 2 * sizeof(Member);
// A key kept to find a repeated one while its object is open.
constexpr std::size_t kKeyEntry = sizeof(std::string) + 4 * sizeof(void*) + kHeapOverhead;
constexpr std::size_t kContainer = sizeof(Tree::array_t) + 2 * kHeapOverhead;
constexpr std::size_t kStringValue = sizeof(std::string) + kHeapOverhead;
constexpr std::size_t kMiB = std::size_t{1} << 20U;

std::size_t stringHeap(std::size_t size) {
    return size > kShortString ? size + 1 + kHeapOverhead : 0;
}

// Builds the tree from the checked events: each object's members are
// gathered and then appended, as their keys are known to differ. The
// root is the one item of a list below the text.
class TreeBuilder {
public:
    TreeBuilder() { m_open.emplace_back(); }

    bool null() { return put(Tree(nullptr)); }
    bool boolean(bool value) { return put(Tree(value)); }
    bool number_integer(Tree::number_integer_t value) { return put(Tree(value)); }
    bool number_unsigned(Tree::number_unsigned_t value) { return put(Tree(value)); }
    bool number_float(Tree::number_float_t value, const std::string& /*unused*/) {
        return put(Tree(value));
    }
    // Copied: the parser's buffer may hold twice the room the text needs.
    bool string(const std::string& value) { return put(Tree(std::string(value))); }
    bool start_object(std::size_t /*unused*/) {
        m_open.emplace_back().object = true;
        return true;
    }
    bool start_array(std::size_t /*unused*/) {
        m_open.emplace_back();
        return true;
    }
    bool key(const std::string& name) {
        m_open.back().key = std::string(name);
        return true;
    }
    bool end_object() {
        Frame frame = std::move(m_open.back());
        m_open.pop_back();
        Tree::object_t object;
        object.reserve(frame.members.size());
        for (auto& [name, value] : frame.members) {
            object.emplace_back(std::move(name), std::move(value));
        }
        return put(Tree(std::move(object)));
    }
    bool end_array() {
        Frame frame = std::move(m_open.back());
        m_open.pop_back();
        return put(Tree(std::move(frame.items)));
    }

    Tree take() { return std::move(m_open.front().items.front()); }

private:
    struct Frame {
        bool object = false;
        std::vector<Tree> items;
        std::vector<std::pair<std::string, Tree>> members;
        std::string key;
    };

    bool put(Tree value) {
        if (Frame& top = m_open.back(); top.object) {
            top.members.emplace_back(std::move(top.key), std::move(value));
        } else {
            top.items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Frame> m_open;
};

} // namespace

Checks::Checks(std::string_view text, std::size_t offset, const Limits& limits)
    : m_text(text.substr(offset)), m_offset(offset), m_maxDepth(limits.maxDepth),
      m_budget(std::min(limits.maxTreeBytes,
                        limits.smallTreeBytes + m_text.size() * 2 + m_text.size() / 2)) {}

bool Checks::spend(std::size_t bytes) {
    m_spent += bytes;
    if (m_spent <= m_budget) {
        return true;
    }
    return refuse(formatted(t::kTooLarge, std::to_string((m_budget + kMiB - 1) / kMiB)));
}

bool Checks::refuse(std::string reason) {
    refusal = Refusal{m_offset + consumed, path(), std::move(reason)};
    return false;
}

std::string Checks::path() const {
    std::string path;
    for (const Frame& frame : m_open) {
        if (frame.object && !frame.key.empty()) {
            path += (path.empty() ? "" : ".") + frame.key;
        } else if (!frame.object && frame.count > 0) {
            path += "[" + std::to_string(frame.count - 1) + "]";
        }
    }
    return path;
}

bool Checks::value(Value kind, std::size_t stringBytes) {
    Frame* parent = m_open.empty() ? nullptr : &m_open.back();
    if (parent != nullptr) {
        ++parent->count;
        if (!parent->object && !spend(kArraySlot)) {
            return false;
        }
    }
    const bool spent =
        kind == Value::Scalar ||
        spend(kind == Value::String ? kStringValue + stringHeap(stringBytes) : kContainer);
    if (spent && kind != Value::Open && parent != nullptr) {
        finished(*parent);
    }
    return spent;
}

void Checks::finished(Frame& parent) {
    // What follows a member's value is no longer at its key.
    if (parent.object) {
        parent.key.clear();
    }
}

bool Checks::open(bool object) {
    if (!value(Value::Open)) {
        return false;
    }
    if (m_open.size() >= m_maxDepth) {
        return refuse(formatted(t::kTooDeep, std::to_string(m_maxDepth)));
    }
    m_open.emplace_back().object = object;
    return true;
}

bool Checks::key(const std::string& name) {
    Frame& frame = m_open.back();
    frame.key = name;
    if (!frame.keys.insert(name).second) {
        return refuse(t::kDuplicateKey);
    }
    const std::size_t transient = kOpenMember + kKeyEntry + stringHeap(name.size());
    frame.transientBytes += transient;
    return spend(kMember + stringHeap(name.size()) + transient);
}

void Checks::close() {
    m_spent -= m_open.back().transientBytes;
    m_open.pop_back();
    if (!m_open.empty()) {
        finished(m_open.back());
    }
}

void Checks::syntaxError(std::size_t position, const nlohmann::detail::exception& error) {
    refusal = Refusal{m_offset + std::min(position, m_text.size()), path(),
                      syntaxReason(m_text, position, error)};
}

std::string describe(const Refusal& refusal) {
    std::string where;
    if (refusal.byte > 0) {
        where = formatted(t::kAtByte, std::to_string(refusal.byte));
    }
    if (!refusal.key.empty()) {
        where += (where.empty() ? "" : ", ") + formatted(t::kAtKey, refusal.key);
    }
    return where.empty() ? refusal.reason : where + ": " + refusal.reason;
}

std::string syntaxReason(std::string_view text, std::size_t position,
                         const nlohmann::detail::exception& error) {
    constexpr int kNumberOverflow = 406;
    if (error.id == kNumberOverflow) {
        return t::kNumberTooLarge;
    }
    if (std::string_view(error.what()).find("invalid string") != std::string_view::npos) {
        return t::kBadString;
    }
    if (position > text.size()) {
        return t::kEnds;
    }
    const std::size_t at = std::max<std::size_t>(position, 1) - 1;
    char32_t c = 0;
    const std::size_t length = utf8::decodeNext(text, at, c);
    return c < 0x20 ? formatted(t::kUnexpectedControl, std::to_string(c))
                    : formatted(t::kUnexpected, text.substr(at, length));
}

std::optional<std::size_t> firstInvalidByte(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr std::string_view kWrittenReplacement = "\xEF\xBF\xBD";
    std::size_t pos = 0;
    while (pos < text.size()) {
        pos += utf8::asciiLength(text.substr(pos));
        if (pos >= text.size()) {
            break;
        }
        char32_t c = 0;
        const std::size_t length = utf8::decodeNext(text, pos, c);
        if (c == kReplacement && text.substr(pos, 3) != kWrittenReplacement) {
            return pos;
        }
        pos += length;
    }
    return std::nullopt;
}

namespace detail {

std::optional<Refusal> checkText(std::string_view text, std::size_t& offset) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        return Refusal{1, "", t::kUtf16};
    }
    offset = text.starts_with(utf8::kByteOrderMark) ? utf8::kByteOrderMark.size() : 0;
    const std::string_view body = text.substr(offset);
    if (const auto invalid = firstInvalidByte(body)) {
        return Refusal{*invalid + offset + 1, "", t::kNotUtf8};
    }
    if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return Refusal{0, "", t::kEmpty};
    }
    return std::nullopt;
}

} // namespace detail

std::variant<Tree, Refusal> read(std::string_view text, const Limits& limits) {
    TreeBuilder builder;
    if (auto refusal = readSax(text, builder, limits)) {
        return std::move(*refusal);
    }
    return builder.take();
}

} // namespace lotrix::json

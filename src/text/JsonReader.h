#pragma once

#include <cstddef>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <variant>
#include <vector>

// The one reader of every JSON text the program reads: files and the site's
// answers. A refusal is a value, never an exception; whatever the text, the
// reading takes memory in proportion to it and no stack beyond a fixed depth.
namespace lotrix::json {

// How deep lists and objects may nest; the site refuses deeper ones too.
inline constexpr std::size_t kMaxDepth = 64;

struct Limits {
    std::size_t maxDepth = kMaxDepth;
    // The tree's estimated bytes: a small tree any text may build, and
    // beyond it 2.5 bytes for each byte of the text, never past maxTreeBytes.
    std::size_t smallTreeBytes = std::size_t{1} << 20U;
    std::size_t maxTreeBytes = std::size_t{1} << 30U;
};

struct Refusal {
    std::size_t byte = 0; // from 1, of the whole text with its byte order mark; 0: all of it
    std::string key;      // where: "marketplace.sections[3].items", "" for the root
    std::string reason;   // Polish, without the file's name
    bool operator==(const Refusal&) const = default;
};

using Tree = nlohmann::ordered_json;

// The text as a tree, objects in the text's order, or why not.
std::variant<Tree, Refusal> read(std::string_view text, const Limits& limits);

// The refusal as a message gives it: "bajt 13, klucz „a.b”: " and the reason.
std::string describe(const Refusal& refusal);

// Why the parser stopped at `position` (from 1, past the end when the text
// stops early), in the words of text/JsonTexts.h.
std::string syntaxReason(std::string_view text, std::size_t position,
                         const nlohmann::detail::exception& error);
// The first byte (from 0) that is not part of a well-formed UTF-8 sequence.
std::optional<std::size_t> firstInvalidByte(std::string_view text);

// The checks of read() for a reader that builds its own objects:
//     MyReader reader;                       // nlohmann's SAX events, each returning true
//     if (auto refusal = json::readSax(text, reader, limits)) { ... }
// The reader sees only events the checks passed, a text without its byte
// order mark, and never parse_error; the first refusal stops the reading.
class Checks {
public:
    enum class Value { Scalar, String, Open };

    Checks(std::string_view text, std::size_t offset, const Limits& limits);

    bool value(Value kind, std::size_t stringBytes = 0);
    bool open(bool object);
    bool key(const std::string& name);
    void close();
    void syntaxError(std::size_t position, const nlohmann::detail::exception& error);

    // The bytes the parser has taken so far; its iterator counts them.
    std::size_t consumed = 0;
    std::optional<Refusal> refusal;

private:
    struct Frame {
        bool object = false;
        std::size_t count = 0;                // values so far
        std::string key;                      // of the value being read
        std::unordered_set<std::string> keys; // of an object so far
        std::size_t transientBytes = 0;       // given back when it closes
    };

    bool spend(std::size_t bytes);
    static void finished(Frame& parent);
    bool refuse(std::string reason);
    std::string path() const;

    std::string_view m_text;
    std::size_t m_offset;
    std::size_t m_maxDepth;
    std::size_t m_budget;
    std::size_t m_spent = 0;
    std::vector<Frame> m_open;
};

namespace detail {

// The text's bytes for the parser, counting those it has taken.
class CountingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator() = default;
    CountingIterator(const char* at, std::size_t* counter) : m_at(at), m_counter(counter) {}
    reference operator*() const { return *m_at; }
    CountingIterator& operator++() {
        ++m_at;
        ++*m_counter;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return m_at == other.m_at; }

private:
    const char* m_at = nullptr;
    std::size_t* m_counter = nullptr;
};

template <class Sax> class Checked {
public:
    Checked(Checks& checks, Sax& sax) : m_checks(checks), m_sax(sax) {}

    bool null() { return m_checks.value(Checks::Value::Scalar) && m_sax.null(); }
    bool boolean(bool value) {
        return m_checks.value(Checks::Value::Scalar) && m_sax.boolean(value);
    }
    bool number_integer(Tree::number_integer_t value) {
        return m_checks.value(Checks::Value::Scalar) && m_sax.number_integer(value);
    }
    bool number_unsigned(Tree::number_unsigned_t value) {
        return m_checks.value(Checks::Value::Scalar) && m_sax.number_unsigned(value);
    }
    bool number_float(Tree::number_float_t value, const std::string& text) {
        return m_checks.value(Checks::Value::Scalar) && m_sax.number_float(value, text);
    }
    bool string(std::string& value) {
        return m_checks.value(Checks::Value::String, value.size()) && m_sax.string(value);
    }
    bool binary(Tree::binary_t& /*unused*/) { return false; } // not in a JSON text
    bool start_object(std::size_t size) { return m_checks.open(true) && m_sax.start_object(size); }
    bool start_array(std::size_t size) { return m_checks.open(false) && m_sax.start_array(size); }
    bool key(std::string& name) { return m_checks.key(name) && m_sax.key(name); }
    bool end_object() {
        m_checks.close();
        return m_sax.end_object();
    }
    bool end_array() {
        m_checks.close();
        return m_sax.end_array();
    }
    bool parse_error(std::size_t position, const std::string& /*unused*/,
                     const nlohmann::detail::exception& error) {
        m_checks.syntaxError(position, error);
        return false;
    }

private:
    Checks& m_checks;
    Sax& m_sax;
};

// What is refused before the parser starts (empty, not UTF-8); the offset
// of the text after its byte order mark.
std::optional<Refusal> checkText(std::string_view text, std::size_t& offset);

} // namespace detail

template <class Sax>
std::optional<Refusal> readSax(std::string_view text, Sax& sax, const Limits& limits) {
    std::size_t offset = 0;
    if (auto refusal = detail::checkText(text, offset)) {
        return refusal;
    }
    Checks checks(text, offset, limits);
    detail::Checked<Sax> checked(checks, sax);
    const std::string_view body = text.substr(offset);
    Tree::sax_parse(detail::CountingIterator(body.data(), &checks.consumed),
                    detail::CountingIterator(body.data() + body.size(), &checks.consumed),
                    &checked);
    return std::move(checks.refusal);
}

} // namespace lotrix::json

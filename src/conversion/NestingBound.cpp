#include "conversion/NestingBound.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace lotrix::marketplace {

namespace {

// A tokenizer of just what decides the nesting: tags, comments, raw text. The
// parser itself gives no hook before it builds its tree, so this much is read
// by hand.

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isTagBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr std::array<std::string_view, 16> kVoid = {
    "area", "base", "basefont", "bgsound", "br",   "col",  "embed", "frame",
    "hr",   "img",  "input",    "keygen",  "link", "meta", "param", "source"};
constexpr std::array<std::string_view, 3> kMoreVoid = {"track", "wbr", "image"};

// Elements whose content is text up to their own end tag.
constexpr std::array<std::string_view, 8> kRawText = {"script", "style",  "textarea", "title",
                                                      "xmp",    "iframe", "noembed",  "noframes"};

constexpr std::array<std::string_view, 14> kFormatting = {
    "a",    "b", "big",   "code",   "em",     "font", "i",
    "nobr", "s", "small", "strike", "strong", "tt",   "u"};

// Start tags that end an open paragraph.
constexpr std::array<std::string_view, 34> kClosesParagraph = {
    "address", "article", "aside",   "blockquote", "center",     "details", "dialog",
    "dir",     "div",     "dl",      "fieldset",   "figcaption", "figure",  "footer",
    "form",    "h1",      "h2",      "h3",         "h4",         "h5",      "h6",
    "header",  "hgroup",  "hr",      "main",       "menu",       "nav",     "ol",
    "p",       "pre",     "section", "summary",    "table",      "ul"};

// Where the search for an open paragraph stops.
constexpr std::array<std::string_view, 9> kScopeEnd = {
    "applet", "button", "caption", "html", "marquee", "object", "table", "td", "th"};

constexpr std::array<std::string_view, 6> kHeadings = {"h1", "h2", "h3", "h4", "h5", "h6"};

// What each of the names above is, looked up once per tag by hash.
enum TagKind : unsigned {
    kVoidTag = 1,
    kRawTextTag = 2,
    kFormattingTag = 4,
    kClosesParagraphTag = 8,
    kScopeEndTag = 16,
    kHeadingTag = 32,
};

std::unordered_map<std::string_view, unsigned> makeKinds() {
    std::unordered_map<std::string_view, unsigned> kinds;
    const auto add = [&](unsigned kind, const auto& names) {
        for (const std::string_view name : names) {
            kinds[name] |= kind;
        }
    };
    add(kVoidTag, kVoid);
    add(kVoidTag, kMoreVoid);
    add(kRawTextTag, kRawText);
    add(kFormattingTag, kFormatting);
    add(kClosesParagraphTag, kClosesParagraph);
    add(kScopeEndTag, kScopeEnd);
    add(kHeadingTag, kHeadings);
    return kinds;
}

bool isKind(std::string_view name, TagKind kind) {
    static const std::unordered_map<std::string_view, unsigned> kinds = makeKinds();
    const auto found = kinds.find(name);
    return found != kinds.end() && (found->second & kind) != 0;
}

class Bounder {
public:
    Bounder(std::string_view html, std::size_t maxDepth) : m_html(html), m_maxDepth(maxDepth) {}

    std::optional<std::string> run() {
        while (m_pos < m_html.size()) {
            const std::size_t lt = m_html.find('<', m_pos);
            if (lt == std::string_view::npos || lt + 1 >= m_html.size()) {
                break;
            }
            m_pos = lt + 1;
            const char next = m_html[m_pos];
            if (isAsciiLetter(next)) {
                startTag(lt);
            } else if (next == '/') {
                endTag(lt);
            } else if (next == '!' || next == '?') {
                skipMarkupDeclaration();
            }
        }
        if (!m_out) {
            return std::nullopt;
        }
        m_out->append(m_html.substr(m_copied));
        return std::move(m_out);
    }

private:
    // The tag name from m_pos, lower case; m_pos after it.
    std::string readName() {
        std::string name;
        while (m_pos < m_html.size() && !isTagBlank(m_html[m_pos]) && m_html[m_pos] != '/' &&
               m_html[m_pos] != '>') {
            name += lower(m_html[m_pos++]);
        }
        return name;
    }

    // Past the attributes and the closing '>'; false at the end of the text,
    // where the parser drops the unfinished tag.
    bool skipAttributes() {
        bool valueNext = false;
        while (m_pos < m_html.size()) {
            const char c = m_html[m_pos];
            if (valueNext && !isTagBlank(c)) {
                valueNext = false;
                if (c == '"' || c == '\'') {
                    const std::size_t close = m_html.find(c, m_pos + 1);
                    m_pos = close == std::string_view::npos ? m_html.size() : close + 1;
                    continue;
                }
                while (m_pos < m_html.size() && !isTagBlank(m_html[m_pos]) &&
                       m_html[m_pos] != '>') {
                    ++m_pos;
                }
                continue;
            }
            ++m_pos;
            if (c == '>') {
                return true;
            }
            valueNext = valueNext || c == '=';
        }
        return false;
    }

    void skipMarkupDeclaration() {
        if (m_html.substr(m_pos).starts_with("!--")) {
            m_pos += 3;
            if (m_html.substr(m_pos).starts_with(">")) {
                ++m_pos;
                return;
            }
            if (m_html.substr(m_pos).starts_with("->")) {
                m_pos += 2;
                return;
            }
            const std::size_t plain = m_html.find("-->", m_pos);
            const std::size_t bang = m_html.find("--!>", m_pos);
            const std::size_t end = std::min(plain, bang);
            m_pos = end == std::string_view::npos ? m_html.size() : end + (end == plain ? 3 : 4);
            return;
        }
        const std::size_t end = m_html.find('>', m_pos);
        m_pos = end == std::string_view::npos ? m_html.size() : end + 1;
    }

    void startTag(std::size_t lt) {
        const std::string name = readName();
        if (!skipAttributes()) {
            return;
        }
        if (isKind(name, kVoidTag)) {
            return;
        }
        if (name == "plaintext") {
            m_pos = m_html.size();
            return;
        }
        // Raw text holds no tags, so it adds one level at most and is never taken out.
        if (isKind(name, kRawTextTag) && !inForeignContent()) {
            skipRawText(name);
            return;
        }
        if (m_excess == 0) {
            closeImplied(name);
        }
        if (m_excess > 0 || m_open.size() >= m_maxDepth) {
            ++m_excess;
            drop(lt);
            return;
        }
        m_open.push_back(name);
    }

    void endTag(std::size_t lt) {
        ++m_pos;
        if (m_pos >= m_html.size() || !isAsciiLetter(m_html[m_pos])) {
            const std::size_t end = m_html.find('>', m_pos);
            m_pos = end == std::string_view::npos ? m_html.size() : end + 1;
            return;
        }
        const std::string name = readName();
        if (!skipAttributes()) {
            return;
        }
        const auto found = std::find(m_open.rbegin(), m_open.rend(), name);
        if (m_excess > 0) {
            if (found == m_open.rend()) {
                --m_excess;
                drop(lt);
                return;
            }
            // It ends the elements taken out above it as well.
            m_excess = 0;
        }
        if (found != m_open.rend()) {
            close(found.base() - 1);
        }
    }

    // An end tag: a formatting element ends alone when blocks stand above it,
    // as the parser keeps those open; anything else ends what stands above it.
    void close(std::vector<std::string>::iterator at) {
        const bool blocksAbove = std::any_of(at + 1, m_open.end(), [](const std::string& name) {
            return !isKind(name, kFormattingTag);
        });
        if (isKind(*at, kFormattingTag) && blocksAbove) {
            m_open.erase(at);
        } else {
            m_open.erase(at, m_open.end());
        }
    }

    // The open element `name` that a new start tag ends, looked for down to
    // the first of `stops`.
    template <typename Stops>
    void closeOpen(std::initializer_list<std::string_view> names, const Stops& stops) {
        for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) {
            if (std::find(names.begin(), names.end(), *it) != names.end()) {
                m_open.erase(it.base() - 1, m_open.end());
                return;
            }
            if (isStop(*it, stops)) {
                return;
            }
        }
    }

    template <std::size_t N>
    static bool isStop(std::string_view name, const std::array<std::string_view, N>& stops) {
        return std::find(stops.begin(), stops.end(), name) != stops.end();
    }
    static bool isStop(std::string_view name, TagKind stops) { return isKind(name, stops); }

    // The end tags a start tag implies, so that lists, tables and paragraphs
    // written without them do not count as nested.
    void closeImplied(std::string_view name) {
        if (name == "li") {
            closeOpen({"li"}, std::array<std::string_view, 4>{"ul", "ol", "menu", "dir"});
        } else if (name == "dt" || name == "dd") {
            closeOpen({"dt", "dd"}, std::array<std::string_view, 1>{"dl"});
        } else if (name == "td" || name == "th") {
            closeOpen({"td", "th"}, std::array<std::string_view, 2>{"tr", "table"});
        } else if (name == "tr") {
            closeOpen({"tr"}, std::array<std::string_view, 1>{"table"});
        } else if (name == "thead" || name == "tbody" || name == "tfoot") {
            closeOpen({"thead", "tbody", "tfoot"}, std::array<std::string_view, 1>{"table"});
        } else if (name == "option" || name == "optgroup") {
            closeOpen({"option"}, std::array<std::string_view, 1>{"select"});
        } else if (name == "a" || name == "nobr") {
            // A link inside a link ends the first one.
            if (const auto open = std::find(m_open.rbegin(), m_open.rend(), name);
                open != m_open.rend()) {
                m_open.erase(open.base() - 1);
            }
        }
        if (isKind(name, kClosesParagraphTag)) {
            closeOpen({"p"}, kScopeEndTag);
        }
        if (isKind(name, kHeadingTag) && !m_open.empty() && isKind(m_open.back(), kHeadingTag)) {
            m_open.pop_back();
        }
    }

    bool inForeignContent() const {
        return std::any_of(m_open.begin(), m_open.end(),
                           [](const std::string& name) { return name == "svg" || name == "math"; });
    }

    void skipRawText(std::string_view name) {
        while (m_pos < m_html.size()) {
            const std::size_t end = m_html.find("</", m_pos);
            if (end == std::string_view::npos) {
                m_pos = m_html.size();
                return;
            }
            m_pos = end + 2;
            const std::string_view rest = m_html.substr(m_pos);
            if (rest.size() >= name.size() &&
                std::equal(name.begin(), name.end(), rest.begin(),
                           [](char a, char b) { return a == lower(b); })) {
                const std::size_t after = m_pos + name.size();
                if (after >= m_html.size() || isTagBlank(m_html[after]) || m_html[after] == '/' ||
                    m_html[after] == '>') {
                    m_pos = after;
                    skipAttributes();
                    return;
                }
            }
        }
    }

    // The tag from `lt` to m_pos becomes a blank, so the words on its two sides stay apart.
    void drop(std::size_t lt) {
        if (!m_out) {
            m_out.emplace();
            m_out->reserve(m_html.size());
        }
        m_out->append(m_html.substr(m_copied, lt - m_copied));
        m_out->push_back(' ');
        m_copied = m_pos;
    }

    std::string_view m_html;
    std::size_t m_maxDepth;
    std::size_t m_pos = 0;
    std::size_t m_copied = 0;
    std::vector<std::string> m_open;
    std::size_t m_excess = 0; // start tags taken out and not yet ended
    std::optional<std::string> m_out;
};

} // namespace

std::optional<std::string> boundNesting(std::string_view html, std::size_t maxDepth) {
    return Bounder(html, maxDepth).run();
}

} // namespace lotrix::marketplace

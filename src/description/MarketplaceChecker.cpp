/*
 * Applies the site's rules to a description and collects what breaks them. checkDescription walks
 * the sections and their items, sends texts to checkTextContent and web photos to checkImageUrl,
 * and passes the results through a FindingCap, which orders and limits them. A text is read twice:
 * TagReader checks the raw markup up to its first error, then checkWords searches the plain
 * lower-case words for contact data and conditions of sale. Broken markup gives an error, the
 * words give only warnings. The phrase table is the one state shared between calls; it is built
 * once and then only read.
 */
#include "description/MarketplaceChecker.h"

#include "description/CompactJson.h"
#include "description/ContactTexts.h"
#include "description/FindingCap.h"
#include "description/HtmlText.h"
#include "description/ImageUrl.h"
#include "description/MarketplaceTexts.h"
#include "description/PhotoCheckTexts.h"
#include "text/Format.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <utility>

namespace lotrix::marketplace {

namespace {

namespace t = texts;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// ASCII alone, whatever the locale says of the bytes above it.
bool isAsciiAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAsciiAlnum(char c) {
    return isAsciiAlpha(c) || isDigit(c);
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// What each of the seven tags may hold; "" is the top level of an item.
bool mayHold(std::string_view parent, std::string_view child) {
    // Lists do not nest, as li takes no ul or ol. The deepest nesting is therefore ul, li, p, b:
    // TagReader's stack never holds more than four names, and no name twice.
    if (parent.empty()) {
        return child == "h1" || child == "h2" || child == "p" || child == "ul" || child == "ol";
    }
    if (parent == "p") {
        return child == "b";
    }
    if (parent == "li") {
        return child == "b" || child == "p";
    }
    if (parent == "ul" || parent == "ol") {
        return child == "li";
    }
    return false; // h1, h2 and b hold text only
}

// False for the top level as well as for ul and ol; readText lets only blanks pass there.
bool mayHoldText(std::string_view parent) {
    return parent == "p" || parent == "li" || parent == "h1" || parent == "h2" || parent == "b";
}

// Goes together with mayHold: a tag added here alone would be known and yet refused in every
// place.
bool isAllowedTag(std::string_view name) {
    static constexpr std::array<std::string_view, 7> tags = {"h1", "h2", "p", "ul",
                                                             "ol", "li", "b"};
    return std::find(tags.begin(), tags.end(), name) != tags.end();
}

// The named entities the site allows, with the character each stands for
// (a no-break space read as a blank).
constexpr std::array<std::pair<std::string_view, char>, 6> kNamedEntities = {
    {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}}};

// Gives a pointer into the constant table, so it stays valid, or null for an unknown name. Case
// counts: "amp" is found, "AMP" is not.
const std::pair<std::string_view, char>* namedEntity(std::string_view name) {
    const auto found = std::find_if(kNamedEntities.begin(), kNamedEntities.end(),
                                    [&](const auto& entity) { return entity.first == name; });
    return found == kNamedEntities.end() ? nullptr : &*found;
}

bool isAllowedEntity(std::string_view name) {
    return namedEntity(name) != nullptr;
}

// Reads the tag grammar strictly. A browser's parser mends broken markup
// without saying what it mended, so this small grammar is read by hand.
class TagReader {
public:
    // Keeps only a view, so the content must outlive the reader. One reader reads one text once,
    // as m_pos and m_open are not reset.
    explicit TagReader(std::string_view content) : m_text(content) {}

    // The first rule broken, or an empty text.
    std::string firstError() {
        // Each of the read methods either returns an error or moves m_pos forward, which is what
        // ends the loop. A '>' is met here only outside a tag, since readTag consumes its own.
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            std::string error;
            if (c == '<') {
                error = readTag();
            } else if (c == '&') {
                error = readEntity();
            } else if (c == '>') {
                error = t::kBareGreater;
            } else {
                error = readText();
            }
            if (!error.empty()) {
                return error;
            }
        }
        // For "<ul><li>a" the innermost open tag, "li", is named.
        if (!m_open.empty()) {
            return formatted(t::kTagUnclosed, m_open.back());
        }
        return {};
    }

private:
    // The view points into m_open, so it is good only until the next push or pop.
    std::string_view parent() const {
        return m_open.empty() ? std::string_view() : std::string_view(m_open.back());
    }

    // The text up to the next markup at once.
    std::string readText() {
        std::size_t end = m_pos;
        while (end < m_text.size() && m_text[end] != '<' && m_text[end] != '&' &&
               m_text[end] != '>') {
            ++end;
        }
        const std::string_view run = m_text.substr(m_pos, end - m_pos);
        m_pos = end;
        // Blanks between tags, as in "<ul> <li>", are layout and pass even where text may not
        // stand.
        if (!m_holdsText && !std::all_of(run.begin(), run.end(), isBlank)) {
            return t::kBareText;
        }
        return {};
    }

    // Accepts "&name;" with a known name, and "&#" or "&#x" with digits and a ';' after them.
    // `end` stops on the semicolon, and m_pos moves past it only when nothing was wrong.
    std::string readEntity() {
        std::size_t end = m_pos + 1;
        if (end < m_text.size() && m_text[end] == '#') {
            ++end;
            const bool hex = end < m_text.size() && (m_text[end] == 'x' || m_text[end] == 'X');
            if (hex) {
                ++end;
            }
            const std::size_t digits = end;
            while (end < m_text.size() && (hex ? isHexDigit(m_text[end]) : isDigit(m_text[end]))) {
                ++end;
            }
            if (end == digits || end >= m_text.size() || m_text[end] != ';') {
                return t::kBareAmpersand;
            }
        } else {
            while (end < m_text.size() && isAsciiAlnum(m_text[end])) {
                ++end;
            }
            // In "a & b" `end` has not moved past the '&', so there is no name; in "R&D" the name
            // has no ';' after it.
            if (end == m_pos + 1 || end >= m_text.size() || m_text[end] != ';') {
                return t::kBareAmpersand;
            }
            const std::string_view name = m_text.substr(m_pos + 1, end - m_pos - 1);
            if (!isAllowedEntity(name)) {
                return formatted(t::kEntity, name);
            }
        }
        // An entity is text, so even "&nbsp;" is refused directly inside "ul", where a plain blank
        // would pass.
        if (!m_holdsText) {
            return t::kBareText;
        }
        m_pos = end + 1;
        return {};
    }

    // The checks run from the coarsest mistake to the finest, so that the message names the most
    // basic one: no tag at all, an unknown name, upper case, attributes, and last the place in the
    // nesting.
    std::string readTag() {
        std::size_t at = m_pos + 1;
        if (at < m_text.size() && m_text[at] == '!') {
            return t::kComment;
        }
        const bool end = at < m_text.size() && m_text[at] == '/';
        if (end) {
            ++at;
        }
        const std::size_t nameStart = at;
        while (at < m_text.size() && isAsciiAlnum(m_text[at])) {
            ++at;
        }
        const std::size_t close = m_text.find('>', at);
        // "a < b" and "<3" have no name that starts with a letter, and "<b" has no '>': each is
        // reported as a bare '<'.
        if (at == nameStart || !isAsciiAlpha(m_text[nameStart]) || close == std::string::npos) {
            return t::kBareLess;
        }
        const std::string written(m_text.substr(nameStart, at - nameStart));
        // The name is looked up in lower case and then compared with what was written, so "<P>" is
        // reported for its case and "<DIV>" as a tag that is not allowed.
        const std::string name = lowerText(written);
        if (!isAllowedTag(name)) {
            return formatted(t::kTagNotAllowed, name);
        }
        if (written != name) {
            return formatted(t::kTagUpperCase, name);
        }
        const std::string_view rest = m_text.substr(at, close - at);
        // "<p >" passes, while "<p class=x>" and "<b/>" leave more than blanks. A '>' inside a
        // quoted attribute would cut `rest` short, but what stands before it is refused anyway.
        if (!std::all_of(rest.begin(), rest.end(), isBlank)) {
            return formatted(t::kTagAttributes, name);
        }
        m_pos = close + 1;
        if (end) {
            if (parent() == name) {
                m_open.pop_back();
                // The outer tag's rule applies again: in "<p>a<b>b</b>c</p>" the "c" belongs to
                // "p". With no tag left open, parent() is empty and text is refused.
                m_holdsText = mayHoldText(parent());
                return {};
            }
            // In "<p><b>a</p>" the "p" is open further out, so the unclosed "b" is named. In
            // "<p>a</b>" no "b" is open at all, and the end tag is a stray one.
            if (std::find(m_open.begin(), m_open.end(), name) != m_open.end()) {
                return formatted(t::kTagUnclosed, m_open.back());
            }
            return formatted(t::kTagStrayEnd, name);
        }
        if (!mayHold(parent(), name)) {
            return formatted(t::kTagPlace, name);
        }
        m_open.push_back(name);
        m_holdsText = mayHoldText(name);
        return {};
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    // Outermost first. m_holdsText must be set again after each push and pop.
    std::vector<std::string> m_open;
    bool m_holdsText = false; // whether the innermost open tag may hold text
};

// The words a buyer reads: tags become blanks, entities their characters.
// One pass: a tag is only looked for up to the last '>' of the text, and an
// entity name is at most ten bytes long.
std::string plainText(std::string_view content) {
    constexpr std::size_t kLongestEntity = 10;
    std::string text;
    text.reserve(content.size());
    // Without this bound, a text of many '<' and no '>' would be searched to its end for each of
    // them.
    const std::size_t lastGreater = content.rfind('>');
    std::size_t i = 0;
    while (i < content.size()) {
        std::size_t next = i;
        while (next < content.size() && content[next] != '<' && content[next] != '&') {
            ++next;
        }
        text.append(content, i, next - i);
        if (next == content.size()) {
            break;
        }
        i = next;
        if (content[i] == '<' && lastGreater != std::string_view::npos && i < lastGreater) {
            // The blank keeps the words of neighbouring tags apart: "<li>tel</li><li>nowy" must
            // not read "telnowy". `i` lies before lastGreater, so find() always succeeds.
            text += ' ';
            i = content.find('>', i) + 1;
            continue;
        }
        if (content[i] == '&') {
            // A ';' farther away cannot end a known entity. For "&lt;" `semi` is 3, and the name
            // is the two bytes between.
            const std::size_t semi = content.substr(i, kLongestEntity + 1).find(';');
            if (semi != std::string_view::npos) {
                if (const auto* found = namedEntity(content.substr(i + 1, semi - 1))) {
                    text += found->second;
                    i += semi + 1;
                    continue;
                }
            }
        }
        // A '<' with no '>' after it, or an '&' that starts no known entity, is kept as an
        // ordinary character, so broken markup still yields words to check.
        text += content[i++];
    }
    return text;
}

// Bytes from 0x80 up count as letters, so a Polish letter in UTF-8 never ends a word. Unicode
// spaces are made of such bytes too, which is why checkWords runs plainSpaces first.
bool isWordByte(char c) {
    return isAsciiAlnum(c) || static_cast<unsigned char>(c) >= 0x80;
}

bool isWordStart(std::string_view text, std::size_t at) {
    return at == 0 || !isWordByte(text[at - 1]);
}

// A phrase of a warning matches as whole words; a stem (a prefix of the
// words it starts) only where no product word begins with it.
struct Phrase {
    std::string_view text;
    bool stem = false;
    // Set by PhraseTable; checkWords tells the two kinds of phrase apart by it.
    const char* warning = nullptr;
};

// Every phrase of both warnings, by its first byte, so that one walk over
// the text tries at each word start only those that can begin there.
class PhraseTable {
public:
    // The phrases must be in lower case, as they are compared with lowered text, and at least two
    // bytes long, as matchAt reads the second byte.
    PhraseTable() {
        const auto add = [this](const char* warning, std::initializer_list<Phrase> phrases) {
            for (Phrase phrase : phrases) {
                phrase.warning = warning;
                m_byFirst[static_cast<unsigned char>(phrase.text[0])].push_back(phrase);
            }
        };
        // Forms of the words, not their stems: "telefon" and "kontakt" begin
        // "telefonu" of a charger and "kontaktron" of a sensor.
        add(t::kContactPrompt, {{"zadzwoń"},
                                {"zadzwon"},
                                {"zadzwonić"},
                                {"zadzwonic"},
                                {"dzwoń"},
                                {"dzwon"},
                                {"dzwonić"},
                                {"dzwonic"},
                                {"napisz do mnie"},
                                {"napisz na"},
                                {"pisz na"},
                                {"skontaktuj", true},
                                {"skontaktow", true},
                                {"kontakt"},
                                {"kontaktu"},
                                {"kontaktowy"},
                                {"kontaktowe"},
                                {"kontaktowo"},
                                {"kontaktować"},
                                {"kontaktowac"},
                                {"kontaktuj"},
                                {"kontaktujcie"},
                                {"gadu-gadu"},
                                {"gadu gadu"},
                                {"gg"},
                                {"telefonicznie"},
                                {"telefoniczny"},
                                {"telefonicznego"},
                                {"tel"},
                                {"e-mail"},
                                {"e-maila"},
                                {"e-mailem"},
                                {"email"},
                                {"emaila"},
                                {"emailem"},
                                {"mail"},
                                {"maila"},
                                {"mailem"},
                                {"whatsapp"},
                                {"skype"},
                                {"skypie"},
                                {"messenger"},
                                {"poza allegro"},
                                {"kup poza"},
                                {"taniej w"},
                                {"mój sklep"},
                                {"moim sklepie"},
                                {"sklep internetowy"},
                                {"sklepie internetowym"}});
        // "ean" is not a stem, so it matches only as a word of its own, while "zwrot" also matches
        // "zwroty" and "zwrotu".
        add(t::kConditionsPhrase, {{"wysyłk", true},
                                   {"wysyłam", true},
                                   {"przesyłk", true},
                                   {"kurier", true},
                                   {"paczkomat", true},
                                   {"pobranie", true},
                                   {"za pobraniem", true},
                                   {"odbiór osobisty", true},
                                   {"zwrot", true},
                                   {"reklamacj", true},
                                   {"gwarancj", true},
                                   {"rękojmi", true},
                                   {"ean"},
                                   {"płatnoś", true},
                                   {"przelew", true},
                                   {"numer konta", true}});
    }

    // The warning of a phrase that starts at `at`, or none.
    template <typename Found>
    void matchAt(std::string_view lower, std::size_t at, Found found) const {
        // `at` must lie inside the text. A phrase longer than what is left cannot match, since
        // substr stops at the end and the lengths then differ.
        for (const Phrase& phrase : m_byFirst[static_cast<unsigned char>(lower[at])]) {
            // Every phrase is two bytes or more: the second sorts most out.
            if (at + 1 >= lower.size() || lower[at + 1] != phrase.text[1] ||
                lower.substr(at, phrase.text.size()) != phrase.text) {
                continue;
            }
            const std::size_t after = at + phrase.text.size();
            // "GG-45" is a plug, "gg" a messenger: a hyphen joins words too.
            const bool joined =
                after + 1 < lower.size() && lower[after] == '-' && isWordByte(lower[after + 1]);
            // "tel." and "tel -" match, as a mark or a blank ends the word; "telewizor" goes on
            // with a letter and "tel-x" with a joining hyphen, so neither does.
            if (phrase.stem || after >= lower.size() || (!isWordByte(lower[after]) && !joined)) {
                found(phrase.warning);
            }
        }
    }

private:
    std::array<std::vector<Phrase>, 256> m_byFirst;
};

// Built on the first call; C++ runs this initialisation once even when several threads arrive
// together.
const PhraseTable& phraseTable() {
    static const PhraseTable table;
    return table;
}

bool isWebAddressToken(std::string_view token) {
    if (token.find("allegro.") != std::string_view::npos) {
        return false;
    }
    if (token.find("://") != std::string_view::npos || token.starts_with("www.")) {
        return true;
    }
    const std::string_view host = token.substr(0, token.find('/'));
    const auto dot = host.rfind('.');
    // A token such as ".com" names a domain ending, not an address.
    if (dot == std::string_view::npos || dot == 0) {
        return false;
    }
    static constexpr std::array<std::string_view, 14> domains = {
        "pl", "com", "net", "org",  "eu",     "info",  "biz",
        "de", "uk",  "io",  "shop", "online", "store", "com.pl"};
    const std::string_view top = host.substr(dot + 1);
    const bool known = std::find(domains.begin(), domains.end(), top) != domains.end();
    const std::string_view name = host.substr(0, dot);
    return known && std::all_of(name.begin(), name.end(),
                                [](char c) { return isAsciiAlnum(c) || c == '-' || c == '.'; });
}

bool isEmailToken(std::string_view token) {
    const auto at = token.find('@');
    return at != std::string_view::npos && at > 0 &&
           token.find('.', at + 2) != std::string_view::npos;
}

// Filled at compile time and indexed by byte value. '.', '/', ':' and '@' are no separators, since
// they hold an address together.
constexpr std::array<bool, 256> kTokenSeparators = [] {
    std::array<bool, 256> separators{};
    for (const char c : std::string_view(" \t\n\r\f(),;\"'<>")) {
        separators[static_cast<unsigned char>(c)] = true;
    }
    return separators;
}();

bool isTokenSeparator(char c) {
    return kTokenSeparators[static_cast<unsigned char>(c)];
}

// A token without the sentence marks that end it.
std::string_view trimmedToken(std::string_view token) {
    // The full stop of a sentence would otherwise leave an empty domain after the last dot. A
    // token made only of such marks becomes empty and matches nothing.
    while (!token.empty() &&
           std::string_view(".!?:").find(token.back()) != std::string_view::npos) {
        token.remove_suffix(1);
    }
    return token;
}

// Phone numbers as they are written in Poland: +48 or 0048 and nine digits,
// a bracketed area code and seven digits, the trunk 0 before a mobile
// number, or, after a word that announces a phone, nine digits in groups of 3-3-3, 2-3-2-2 or
// 3-2-2-2, with the trunk 0 before them or not. Bare digit groups are years, sizes, prices and
// catalogue numbers far more often than phones, and are left alone. Messenger numbers and Skype
// names count after their word only.
class ContactNumbers {
public:
    // Keeps a view, so the lowered text must stay unchanged while this object is in use. The
    // public tests judge only the place they are given; checkWords calls them at each word start.
    explicit ContactNumbers(std::string_view lower) : m_text(lower) {}

    // Whether a phone number starts at `at`, a word start.
    bool phoneAt(std::size_t at) const {
        const char c = m_text[at];
        if (c == '+' || c == '0') {
            // With no announcing word before it, a leading 0 counts only as part of 0048 or as the
            // trunk 0 of a mobile number.
            return countryNumberAt(at) || (c == '0' && trunkMobileAt(at));
        }
        if (c == '(') {
            return areaNumberAt(at);
        }
        // A quick way out: no announcing word starts with another letter. A word added to the list
        // below may need its first letter added here.
        if (c != 't' && c != 'z' && c != 'k' && c != 'f') {
            return false;
        }
        static constexpr std::array<std::string_view, 9> announcing = {
            "telefon", "tel.", "tel", "zadzwoń", "kom.", "kom", "komórk", "fax", "faks"};
        for (const std::string_view word : announcing) {
            if (m_text.substr(at, word.size()) != word) {
                continue;
            }
            std::size_t end = at + word.size();
            // "telefonu", "telefonicznie", "komórka"; the others stand alone.
            const bool stem = word == "telefon" || word == "komórk";
            // The ending is skipped too, so "telefonu 601 22 33 44" reaches its number.
            while (stem && end < m_text.size() && isWordByte(m_text[end])) {
                ++end;
            }
            // In "komórka" the entry "kom" is followed by a letter and passed over, so that
            // "komórk" gets its turn.
            if (!stem && !word.ends_with('.') && end < m_text.size() && isWordByte(m_text[end])) {
                continue;
            }
            return announcedNumberAt(skipFillers(end));
        }
        return false;
    }

    // "gg 1234567", "Gadu-Gadu: 765432": a messenger number after its word.
    bool messengerAt(std::size_t at) const {
        for (const std::string_view word : {std::string_view("gg"), std::string_view("gadu-gadu"),
                                            std::string_view("gadu gadu")}) {
            const std::size_t after = at + word.size();
            if (m_text.substr(at, word.size()) != word ||
                (after < m_text.size() && isWordByte(m_text[after]))) {
                continue;
            }
            // In "gg: 1234567" the colon and the blank are skipped and seven digits counted,
            // within 3 to 10; "gg 45" has too few.
            std::size_t end = skipFillers(after);
            const std::size_t first = end;
            while (digitAt(end)) {
                ++end;
            }
            constexpr std::size_t kShortest = 3;
            constexpr std::size_t kLongest = 10;
            return end - first >= kShortest && end - first <= kLongest;
        }
        return false;
    }

    // "skype: jan.kowalski", "Skype jan_kowalski82": a name after the word,
    // told from ordinary words by a colon before it or a mark or digit in it.
    bool skypeAt(std::size_t at) const {
        static constexpr std::string_view kWord = "skype";
        if (m_text.substr(at, kWord.size()) != kWord) {
            return false;
        }
        std::size_t end = at + kWord.size();
        bool colon = false;
        while (end < m_text.size() &&
               std::string_view(" \t:-").find(m_text[end]) != std::string_view::npos) {
            colon = colon || m_text[end] == ':';
            ++end;
        }
        const std::size_t first = end;
        bool marked = false;
        while (end < m_text.size() &&
               (isAsciiAlnum(m_text[end]) ||
                std::string_view("._-").find(m_text[end]) != std::string_view::npos)) {
            marked = marked || !isAsciiAlpha(m_text[end]);
            ++end;
        }
        constexpr std::size_t kShortest = 3;
        // "skype jan" has neither a colon nor a mark and reads as ordinary words; "skype: jan" and
        // "skype jan_k" count. The length is tested first, so m_text[first] is read only where a
        // byte exists.
        return end - first >= kShortest && isAsciiAlpha(m_text[first]) && (colon || marked);
    }

private:
    bool digitAt(std::size_t at) const { return at < m_text.size() && isDigit(m_text[at]); }

    // Past blanks and marks, and words such as "nr" and "pod" before a number.
    std::size_t skipFillers(std::size_t at) const {
        static constexpr std::array<std::string_view, 9> fillers = {
            "nr", "numer", "pod", "kontaktowy", "kom", "fax", "faks", "komórkowy", "stacjonarny"};
        constexpr int kMostFillers = 3;
        // Each pass skips marks and then one filler. After "tel." in "tel. kom. nr 601 22 33 44"
        // the passes drop "kom" and "nr" and stop at the 6, where no filler fits.
        for (int round = 0; round <= kMostFillers; ++round) {
            while (at < m_text.size() &&
                   std::string_view(" \t.:-/").find(m_text[at]) != std::string_view::npos) {
                ++at;
            }
            const auto filler = std::find_if(fillers.begin(), fillers.end(), [&](auto word) {
                // Whole words only: "pod" is not taken out of "podatek".
                const std::size_t after = at + word.size();
                return m_text.substr(at, word.size()) == word &&
                       (after >= m_text.size() || !isWordByte(m_text[after]));
            });
            if (filler == fillers.end()) {
                break;
            }
            at += filler->size();
        }
        return at;
    }

    // Digits in the given groups, one blank, dash or dot or nothing between
    // two groups, and no digit right after.
    bool groupsAt(std::size_t at, std::initializer_list<int> groups) const {
        bool first = true;
        for (const int group : groups) {
            // One separator may stand between two groups, none before the first. A second one in a
            // row fails below as a missing digit.
            if (!first && !digitAt(at) && at + 1 < m_text.size() &&
                std::string_view(" -.").find(m_text[at]) != std::string_view::npos) {
                ++at;
            }
            first = false;
            for (int i = 0; i < group; ++i, ++at) {
                if (!digitAt(at)) {
                    return false;
                }
            }
        }
        // A longer run of digits, such as a ten-digit catalogue number, is no phone.
        return !digitAt(at);
    }

    bool nineDigitsAt(std::size_t at) const {
        // The patterns are tried from the same place: "601 223 344" fits the first, "22 654 32 10"
        // the second, "601 22 33 44" the third. Nine digits with no separators fit the first.
        return groupsAt(at, {3, 3, 3}) || groupsAt(at, {2, 3, 2, 2}) || groupsAt(at, {3, 2, 2, 2});
    }

    bool announcedNumberAt(std::size_t at) const {
        if (at < m_text.size() && (m_text[at] == '+' || m_text[at] == '0')) {
            // A 0 that does not open 0048 goes on to the tests below, as it may still be a trunk
            // 0.
            if (countryNumberAt(at)) {
                return true;
            }
        }
        if (at < m_text.size() && m_text[at] == '(') {
            return areaNumberAt(at);
        }
        if (nineDigitsAt(at)) {
            return true;
        }
        // The trunk 0 of the old dialling: "0601234567", "0 601 22 33 44".
        if (at < m_text.size() && m_text[at] == '0') {
            // In "0601234567" the test above failed on the tenth digit; counted from the 6 it
            // succeeds.
            return nineDigitsAt(afterTrunk(at));
        }
        return false;
    }

    // The place after the trunk 0 and the one blank that may follow it; `at` must be on the 0.
    std::size_t afterTrunk(std::size_t at) const {
        return at + 1 < m_text.size() && m_text[at + 1] == ' ' ? at + 2 : at + 1;
    }

    // Unannounced, a trunk 0 before a mobile number (4-8 first) in phone
    // groups is a phone: no size or price is written so.
    bool trunkMobileAt(std::size_t at) const {
        const std::size_t next = afterTrunk(at);
        return next < m_text.size() && m_text[next] >= '4' && m_text[next] <= '8' &&
               nineDigitsAt(next);
    }

    // "(22) 654 32 10", "(058) 341-22-33": an area code in brackets, then seven digits.
    bool areaNumberAt(std::size_t at) const {
        std::size_t end = at + 1;
        // In "(058) 341-22-33" the trunk 0 is dropped, "58" is the area code, and the seven digits
        // start after the bracket and the blank.
        if (digitAt(end) && m_text[end] == '0') {
            ++end;
        }
        if (!digitAt(end) || !digitAt(end + 1) || end + 2 >= m_text.size() ||
            m_text[end + 2] != ')') {
            return false;
        }
        end += 3;
        if (end < m_text.size() && m_text[end] == ' ') {
            ++end;
        }
        return groupsAt(end, {3, 2, 2}) || groupsAt(end, {3, 4});
    }

    // +48 or 0048, then nine digits; between two of them at most a blank
    // and a bracket, as in "+48 (22) 123 45 67".
    bool countryNumberAt(std::size_t at) const {
        constexpr int kMostMarks = 2;
        for (const std::string_view prefix : {std::string_view("+48"), std::string_view("0048")}) {
            if (m_text.substr(at, prefix.size()) != prefix) {
                continue;
            }
            std::size_t end = at + prefix.size();
            int digits = 0;
            int marks = 0;
            // In "+48 (22) 123 45 67" two marks stand before "22" and two after it, the most
            // allowed; each digit sets the count of marks back to 0. Digits are counted one past
            // nine, so that a tenth makes the result false.
            for (; end < m_text.size() && marks <= kMostMarks && digits <= 9; ++end) {
                if (isDigit(m_text[end])) {
                    ++digits;
                    marks = 0;
                } else if (std::string_view(" -.()").find(m_text[end]) != std::string_view::npos) {
                    ++marks;
                } else {
                    break;
                }
            }
            return digits == 9;
        }
        return false;
    }

    std::string_view m_text;
};

// Every Unicode space as a plain blank: a non-breaking space between a word
// and a number or address parts them for a reader as any blank does.
void plainSpaces(std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Reads as 0 past the end, so a sequence cut off by the end of the text matches none of
        // the spaces.
        const auto b = [&](std::size_t k) {
            return k < text.size() ? static_cast<unsigned char>(text[k]) : 0U;
        };
        // U+00A0; U+2000 to U+200A, U+202F, U+205F and U+3000.
        const bool two = b(i) == 0xC2 && b(i + 1) == 0xA0;
        const bool three = (b(i) == 0xE2 && b(i + 1) == 0x80 &&
                            ((b(i + 2) >= 0x80 && b(i + 2) <= 0x8A) || b(i + 2) == 0xAF)) ||
                           (b(i) == 0xE2 && b(i + 1) == 0x81 && b(i + 2) == 0x9F) ||
                           (b(i) == 0xE3 && b(i + 1) == 0x80 && b(i + 2) == 0x80);
        const std::size_t length = two ? 2 : three ? 3 : 0;
        if (length == 0) {
            out += text[i];
        } else {
            out += ' ';
            // The loop's own ++i takes the last byte. U+2009 (E2 80 89) shrinks from three bytes
            // to one, so positions taken before this call no longer fit.
            i += length - 1;
        }
    }
    text = std::move(out);
}

void checkWords(std::string_view content, const std::string& path, std::vector<Finding>& findings) {
    // The order matters. Tags and entities go first, so that the words they part are seen; lower
    // case is what the phrases are written in; and Unicode spaces must be plain before word starts
    // are looked for. `lower` must not change after this, as `numbers` and the tokens are views
    // into it.
    std::string lower = plainText(content);
    lowerInPlace(lower);
    plainSpaces(lower);
    const PhraseTable& phrases = phraseTable();
    const ContactNumbers numbers(lower);
    // Flags rather than findings: a text with ten phone numbers gets one warning of that kind.
    bool web = false;
    bool email = false;
    bool phone = false;
    bool messenger = false;
    bool skype = false;
    bool contact = false;
    bool conditions = false;
    std::size_t tokenStart = std::string::npos;
    // One walk: tokens for addresses, word starts for phrases and phones.
    for (std::size_t i = 0; i <= lower.size(); ++i) {
        // The walk goes one step past the last byte, so that a token ending with the text is
        // closed too.
        const bool separator = i == lower.size() || isTokenSeparator(lower[i]);
        if (separator && tokenStart != std::string::npos) {
            const std::string_view token =
                trimmedToken(std::string_view(lower).substr(tokenStart, i - tokenStart));
            web = web || isWebAddressToken(token);
            email = email || isEmailToken(token);
            tokenStart = std::string::npos;
        } else if (!separator && tokenStart == std::string::npos) {
            tokenStart = i;
        }
        // Phrases and numbers are tried at word starts alone. At the end of the text there is no
        // byte left for them to read.
        if (i == lower.size() || !isWordStart(lower, i)) {
            continue;
        }
        // Pointers are compared, not texts: the table holds the very kContactPrompt it was given,
        // so a different pointer means a phrase about conditions.
        phrases.matchAt(lower, i, [&](const char* warning) {
            (warning == t::kContactPrompt ? contact : conditions) = true;
        });
        phone = phone || numbers.phoneAt(i);
        messenger = messenger || numbers.messengerAt(i);
        skype = skype || numbers.skypeAt(i);
    }
    const auto warn = [&](bool found, const char* message) {
        if (found) {
            findings.push_back({Finding::Level::Warning, path, message});
        }
    };
    warn(web, t::kWebAddress);
    warn(email, t::kEmailAddress);
    warn(phone, t::kPhoneNumber);
    warn(messenger, t::kMessengerNumber);
    warn(skype, t::kSkypeName);
    warn(contact, t::kContactPrompt);
    warn(conditions, t::kConditionsPhrase);
}

void checkImageUrl(const std::string& url, const std::string& path,
                   std::vector<Finding>& findings) {
    switch (imageUrlProblem(url)) {
    case ImageUrlProblem::NotWebAddress:
        findings.push_back({Finding::Level::Error, path,
                            url.find(' ') != std::string::npos ? t::kImageUrlBlank : t::kImageUrl});
        break;
    case ImageUrlProblem::IpAddress:
        findings.push_back({Finding::Level::Error, path, t::kImageIp});
        break;
    case ImageUrlProblem::None:
        break;
    }
}

// "1 sekcję", "21 sekcji": the count with the word's form for it.
std::string counted(std::size_t count, const t::CountedWord& word) {
    // 22 ends in 2 and is no teen, so it takes `few`; 12, 112, 21 and 0 take `many`.
    const std::size_t lastTwo = count % 100;
    const std::size_t last = count % 10;
    const char* form = count == 1                                                 ? word.one
                       : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? word.few
                                                                                  : word.many;
    return std::to_string(count) + " " + form;
}

// How far over the limit, and the sections to shorten first.
// The sections a too long description names, largest first (the earlier
// of equal ones first); only these are kept while the sections are counted,
// so a description of millions of sections needs no list of their sizes.
class LargestSections {
public:
    static constexpr std::size_t kNamed = 3;

    void add(std::size_t bytes) {
        // Sections are numbered by the calls, so add() must be called once for each section, in
        // order.
        const std::pair<std::size_t, std::size_t> entry{bytes, m_next++};
        const auto before = [](const auto& a, const auto& b) {
            return a.first > b.first || (a.first == b.first && a.second < b.second);
        };
        // For sizes 5, 9, 9, 7 the list ends as 9, 9, 7 for sections 1, 2 and 3: the 7 goes in
        // before the 5, which is then dropped as the fourth.
        m_largest.insert(std::upper_bound(m_largest.begin(), m_largest.end(), entry, before),
                         entry);
        if (m_largest.size() > kNamed) {
            m_largest.pop_back();
        }
    }
    const std::vector<std::pair<std::size_t, std::size_t>>& largest() const { return m_largest; }

private:
    std::vector<std::pair<std::size_t, std::size_t>> m_largest; // bytes, section
    std::size_t m_next = 0;
};

// Call it only with `bytes` above kMaxDescriptionBytes: the difference is unsigned and would wrap
// round below the limit.
std::string tooLongMessage(const LargestSections& sections, std::size_t bytes) {
    std::string largest;
    for (const auto& [size, section] : sections.largest()) {
        if (!largest.empty()) {
            largest += ", ";
        }
        largest += formatted(t::kSectionSize, sectionPath(section), counted(size, t::kByteWords));
    }
    return formatted(t::kTooLong, counted(bytes, t::kByteWords),
                     std::to_string(kMaxDescriptionBytes),
                     counted(bytes - kMaxDescriptionBytes, t::kByteWords), largest);
}

} // namespace

void checkTextContent(std::string_view content, const std::string& path,
                      std::vector<Finding>& findings) {
    // An empty text gets this one finding, as there is nothing more to read in it.
    if (content.empty()) {
        findings.push_back({Finding::Level::Error, path, t::kEmptyText});
        return;
    }
    // An error in the markup does not stop the word check, so one text can get both kinds of
    // finding.
    if (std::string error = TagReader(content).firstError(); !error.empty()) {
        findings.push_back({Finding::Level::Error, path, std::move(error)});
    }
    checkWords(content, path, findings);
}

// A broken rule does not stop the later ones, so one run shows, up to the cap, what is wrong
// everywhere. Within a level the findings come in the order of the checks here.
std::vector<Finding> checkDescription(const MarketplaceDescription& description) {
    FindingCap list;
    std::vector<Finding> findings; // of one rule, before they go to the list
    // The helpers append to a plain vector. It is emptied into the capped list after each text or
    // address, so it does not grow with the description.
    const auto flush = [&] {
        for (Finding& finding : findings) {
            list.add(std::move(finding));
        }
        findings.clear();
    };
    const auto error = [&](std::string path, std::string message) {
        list.add({Finding::Level::Error, std::move(path), std::move(message)});
    };
    const auto& sections = description.sections;
    if (sections.empty()) {
        error("sections", t::kNoSection);
    } else if (sections.size() > kMaxSections) {
        error("sections",
              formatted(t::kTooManySections, counted(sections.size(), t::kSectionWords),
                        std::to_string(kMaxSections),
                        counted(sections.size() - kMaxSections, t::kSectionWordsToRemove)));
    }
    const auto& images = description.images;
    // Holds views of the strings in description.images, which must not change while the set is
    // used. The set spares a search through the whole gallery for each photo.
    const std::unordered_set<std::string_view> gallery(images.begin(), images.end());
    bool localPhotos = false; // they join the offer's photos when it is published
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const auto& items = sections[s].items;
        // One or two items are allowed, and of two at most one may be a text. The items are
        // checked below even when their number is wrong.
        if (items.empty() || items.size() > 2) {
            error(sectionPath(s), t::kItemCount);
        } else if (items.size() == 2 && items[0].type == Item::Type::Text &&
                   items[1].type == Item::Type::Text) {
            error(sectionPath(s), t::kTwoTexts);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string path = itemPath(s, i);
            if (items[i].type == Item::Type::Text) {
                checkTextContent(items[i].value, path, findings);
                flush();
                continue;
            }
            if (items[i].localFile) {
                // A photo from the disk has no web address to check or to find in the gallery, so
                // it gets a warning and skips both tests.
                localPhotos = true;
                list.add(
                    {Finding::Level::Warning, path, formatted(t::kLocalImageSent, items[i].value)});
                continue;
            }
            checkImageUrl(items[i].value, path, findings);
            flush();
            // Compared byte for byte, so another spelling of the same address counts as missing
            // from the gallery.
            if (gallery.count(items[i].value) == 0) {
                error(path, t::kImageNotInGallery);
            }
        }
    }
    // countedBytes, with the largest sections' shares.
    LargestSections largest;
    if (const std::size_t bytes =
            descriptionJsonBytes(sections, [&largest](std::size_t b) { largest.add(b); });
        bytes > kMaxDescriptionBytes) {
        error("description", tooLongMessage(largest, bytes));
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A bad address used by an item as well is reported twice, under the item's path and under
        // its place in the gallery.
        checkImageUrl(images[i], "images[" + std::to_string(i) + "]", findings);
        flush();
    }
    // The limits form one chain, so a gallery over kMaxImages gets the error alone, without the
    // warning for ordinary accounts.
    if (images.size() > kMaxImages) {
        error("images", formatted(t::kTooManyImages, counted(images.size(), t::kImageWords),
                                  std::to_string(kMaxImages),
                                  counted(images.size() - kMaxImages, t::kImageWordsToRemove)));
    } else if (images.size() > kMaxImagesOrdinaryAccount) {
        const std::string ordinary = std::to_string(kMaxImagesOrdinaryAccount);
        list.add(
            {Finding::Level::Warning, "images", formatted(t::kManyImages, ordinary, ordinary)});
    } else if (images.empty() && !localPhotos) {
        list.add({Finding::Level::Warning, "images", t::kNoImages});
    }
    return list.take();
}

} // namespace lotrix::marketplace

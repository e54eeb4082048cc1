/*
 * Checks a converted description against the marketplace's rules and returns what it finds, errors
 * first. checkDescription walks the sections and their items, then the total size and the gallery.
 * Each text item goes through checkTextContent, which reads the markup strictly with TagReader and
 * then searches the plain words for contact details and sales conditions. Broken markup and bad
 * image addresses are errors, while suspicious wording gives warnings. Every finding carries a
 * path such as "sections[0].items[1]" that tells where it belongs. The checks change nothing in
 * the description and keep no state between calls.
 */
#include "marketplace/MarketplaceChecker.h"

#include "form/Utf8.h"
#include "generator/Format.h"
#include "marketplace/HtmlText.h"
#include "marketplace/ImageUrl.h"
#include "marketplace/MarketplaceTexts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace lotrix::marketplace {

namespace {

namespace t = texts;

// The characters HTML counts as white space. std::isspace would also accept the vertical tab.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isAsciiAlpha(char c) {
    // The cast is needed here and in the functions below: where char is signed, the bytes of a
    // Polish letter are negative, and the <cctype> functions are undefined for such values.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool isAsciiAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// What each of the seven tags may hold; "" is the top level of an item.
bool mayHold(std::string_view parent, std::string_view child) {
    if (parent.empty()) {
        return child == "h1" || child == "h2" || child == "p" || child == "ul" || child == "ol";
    }
    if (parent == "p") {
        return child == "b";
    }
    // A list item may hold bold text directly or inside a paragraph, but no further list, so lists
    // cannot be nested.
    if (parent == "li") {
        return child == "b" || child == "p";
    }
    if (parent == "ul" || parent == "ol") {
        return child == "li";
    }
    return false; // h1, h2 and b hold text only
}

bool mayHoldText(std::string_view parent) {
    return parent == "p" || parent == "li" || parent == "h1" || parent == "h2" || parent == "b";
}

bool isAllowedTag(std::string_view name) {
    static constexpr std::array<std::string_view, 7> tags = {"h1", "h2", "p", "ul",
                                                             "ol", "li", "b"};
    return std::find(tags.begin(), tags.end(), name) != tags.end();
}

// The named entities the site allows, with the character each stands for
// (a no-break space read as a blank).
constexpr std::array<std::pair<std::string_view, char>, 6> kNamedEntities = {
    {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}}};

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown name.
// Names are compared with case, so "AMP" is unknown.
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
    // Keeps only a view, so the content must outlive the reader. One reader serves one pass, since
    // the position and the open tags are never reset.
    explicit TagReader(std::string_view content) : m_text(content) {}

    // The first rule broken, or an empty text.
    std::string firstError() {
        // Each read function either moves m_pos past what it read or returns an error that ends
        // the loop, so the loop cannot stall. A new one has to keep to this.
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
                error = readChar(c);
            }
            if (!error.empty()) {
                return error;
            }
        }
        // At the end each opened tag must have been closed; the innermost one still open is named.
        if (!m_open.empty()) {
            return formatted(t::kTagUnclosed, {m_open.back()});
        }
        return {};
    }

private:
    // The view points into the last entry of m_open and is valid only until that stack changes.
    std::string_view parent() const {
        return m_open.empty() ? std::string_view() : std::string_view(m_open.back());
    }

    std::string readChar(char c) {
        ++m_pos;
        // Blanks may stand anywhere, so line breaks between <ul> and <li> pass. Any other byte
        // needs a parent that holds text: "abc" at the top level is an error, "<p>abc</p>" is not.
        // Letters of several bytes pass byte by byte.
        if (!isBlank(c) && !mayHoldText(parent())) {
            return t::kBareText;
        }
        return {};
    }

    // Accepts a decimal or hexadecimal reference or one of the allowed names, each closed by a
    // semicolon. For "&amp;" at position 0 `end` stops at 4, and the name is the three characters
    // from position 1. An ampersand that starts none of these, as in "A & B", is reported as bare.
    std::string readEntity() {
        std::size_t end = m_pos + 1;
        if (end < m_text.size() && m_text[end] == '#') {
            ++end;
            const bool hex = end < m_text.size() && (m_text[end] == 'x' || m_text[end] == 'X');
            if (hex) {
                ++end;
            }
            const std::size_t digits = end;
            while (end < m_text.size() &&
                   (hex ? std::isxdigit(static_cast<unsigned char>(m_text[end])) != 0
                        : isDigit(m_text[end]))) {
                ++end;
            }
            // At least one digit is required, so "&#;" and "&#x;" count as bare ampersands.
            if (end == digits || end >= m_text.size() || m_text[end] != ';') {
                return t::kBareAmpersand;
            }
        } else {
            while (end < m_text.size() && isAsciiAlnum(m_text[end])) {
                ++end;
            }
            if (end == m_pos + 1 || end >= m_text.size() || m_text[end] != ';') {
                return t::kBareAmpersand;
            }
            const std::string_view name = m_text.substr(m_pos + 1, end - m_pos - 1);
            if (!isAllowedEntity(name)) {
                return formatted(t::kEntity, {name});
            }
        }
        // An entity counts as text even when it stands for a blank, so "&nbsp;" between two
        // paragraphs is an error where a plain blank is not.
        if (!mayHoldText(parent())) {
            return t::kBareText;
        }
        m_pos = end + 1;
        return {};
    }

    // The checks run from the shape of the tag to its name, its attributes and last its place, and
    // the first that fails is reported. So "<DIV>" is named as a tag that is not allowed, not as
    // one in upper case.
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
        // A name has to start with a letter and the tag needs a closing '>'. "<3" and "a < b"
        // therefore count as a bare less-than sign.
        if (at == nameStart || !isAsciiAlpha(m_text[nameStart]) || close == std::string::npos) {
            return t::kBareLess;
        }
        const std::string written(m_text.substr(nameStart, at - nameStart));
        const std::string name = lowerText(written);
        if (!isAllowedTag(name)) {
            return formatted(t::kTagNotAllowed, {name});
        }
        if (written != name) {
            return formatted(t::kTagUpperCase, {name});
        }
        const std::string_view rest = m_text.substr(at, close - at);
        // Only blanks may follow the name. The slash in "<b/>" is caught here too and reported as
        // an attribute.
        if (!std::all_of(rest.begin(), rest.end(), isBlank)) {
            return formatted(t::kTagAttributes, {name});
        }
        m_pos = close + 1;
        if (end) {
            // An end tag must close the innermost open tag. In "<p><b>x</p>" the p is open but b
            // lies on top, so b is reported as unclosed; in "<p>x</b>" no b is open at all, so the
            // end tag is stray.
            if (parent() == name) {
                m_open.pop_back();
                return {};
            }
            if (std::find(m_open.begin(), m_open.end(), name) != m_open.end()) {
                return formatted(t::kTagUnclosed, {m_open.back()});
            }
            return formatted(t::kTagStrayEnd, {name});
        }
        if (!mayHold(parent(), name)) {
            return formatted(t::kTagPlace, {name});
        }
        // Only start tags get here; the name stays on the stack as the parent of what follows
        // until its end tag removes it.
        m_open.push_back(name);
        return {};
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::vector<std::string> m_open;
};

// The words a buyer reads: tags become blanks, entities their characters.
std::string plainText(std::string_view content) {
    std::string text;
    text.reserve(content.size());
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '<') {
            const std::size_t close = content.find('>', i);
            if (close != std::string_view::npos) {
                // Without the blank, words on both sides of a tag would run together:
                // "<li>foto</li><li>tel</li>" would read as "fototel", and "tel" would not be
                // found as a word.
                text += ' ';
                i = close;
                continue;
            }
        } else if (c == '&') {
            const std::size_t semi = content.find(';', i);
            // The limit ends the search at a near semicolon; the longest known names have four
            // letters, a distance of 5. What is not a known entity stays in the text as written.
            if (semi != std::string_view::npos && semi - i <= 10) {
                const std::string_view name = content.substr(i + 1, semi - i - 1);
                if (const auto* found = namedEntity(name)) {
                    text += found->second;
                    i = semi;
                    continue;
                }
            }
        }
        text += c;
    }
    return text;
}

// A phrase matches at the start of a word; a whole-word phrase also at its end.
struct Phrase {
    std::string_view text;
    bool wholeWord = false;
};

// Bytes from 0x80 up belong to UTF-8 letters such as "ł", so a Polish letter does not end a word.
bool isWordByte(char c) {
    return isAsciiAlnum(c) || static_cast<unsigned char>(c) >= 0x80;
}

bool containsPhrase(std::string_view lower, const Phrase& phrase) {
    for (auto at = lower.find(phrase.text); at != std::string_view::npos;
         at = lower.find(phrase.text, at + 1)) {
        // A phrase must not be empty, as its first byte is read here. For the whole word "tel",
        // "hotel" fails at the start because of the 'o' before it and "telewizor" at the end
        // because of the 'e' after it, while "tel. 5" passes. The search goes on after a failed
        // place, so a later match still counts.
        const bool startOk = at == 0 || !isWordByte(lower[at - 1]) || !isWordByte(phrase.text[0]);
        const std::size_t after = at + phrase.text.size();
        const bool endOk = !phrase.wholeWord || after >= lower.size() || !isWordByte(lower[after]);
        if (startOk && endOk) {
            return true;
        }
    }
    return false;
}

bool containsAny(std::string_view lower, std::initializer_list<Phrase> phrases) {
    return std::any_of(phrases.begin(), phrases.end(),
                       [&](const Phrase& p) { return containsPhrase(lower, p); });
}

bool isWebAddressToken(std::string_view token) {
    if (token.find("allegro.") != std::string_view::npos) {
        return false;
    }
    if (token.find("://") != std::string_view::npos || token.starts_with("www.")) {
        return true;
    }
    // An address without a scheme is known by its ending. "foto.sklep.eu/a" has the host
    // "foto.sklep.eu", the ending "eu" and the name "foto.sklep", which passes. The list of
    // endings keeps words joined by a dot, such as "nowy.stan", from counting.
    const std::string_view host = token.substr(0, token.find('/'));
    const auto dot = host.rfind('.');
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

// The tokens are views into `text`, which must outlive them. Closing punctuation is cut off, so an
// address at the end of a sentence, "sklep.pl.", is still seen as "sklep.pl"; a token made only of
// such marks is dropped.
std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> result;
    const auto separator = [](char c) {
        return isBlank(c) || c == '(' || c == ')' || c == ',' || c == ';' || c == '"' ||
               c == '\'' || c == '<' || c == '>';
    };
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && separator(text[i])) {
            ++i;
        }
        std::size_t end = i;
        while (end < text.size() && !separator(text[end])) {
            ++end;
        }
        std::string_view token = text.substr(i, end - i);
        while (!token.empty() &&
               std::string_view(".!?:").find(token.back()) != std::string_view::npos) {
            token.remove_suffix(1);
        }
        if (!token.empty()) {
            result.push_back(token);
        }
        i = end;
    }
    return result;
}

// Nine to twelve digits with single blanks, dashes, dots or brackets
// between them, as phone numbers are written.
bool containsPhoneNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        // Counts the digits of one run, stepping over a separator only if a digit or an opening
        // bracket follows it. "123 456 789" is one run of 9 digits and matches; "12, 34" breaks
        // off at the comma.
        int digits = 0;
        std::size_t end = i;
        while (end < text.size()) {
            if (isDigit(text[end])) {
                ++digits;
                ++end;
            } else if (end + 1 < text.size() &&
                       std::string_view(" -.()").find(text[end]) != std::string_view::npos &&
                       (isDigit(text[end + 1]) || text[end + 1] == '(')) {
                ++end;
            } else {
                break;
            }
        }
        // The whole run is counted before it is judged, so a 13-digit product code does not match
        // through its first twelve digits.
        if (digits >= 9 && digits <= 12) {
            return true;
        }
        // Going on behind the run keeps its tail from being counted as a number of its own. The
        // run holds at least one digit, so `i` always moves on.
        i = end;
    }
    return false;
}

void checkWords(std::string_view content, const std::string& path, std::vector<Finding>& findings) {
    const std::string plain = plainText(content);
    const std::string lower = lowerText(plain);
    // The words are views into `lower`, so that string has to stay alive and unchanged while they
    // are used.
    const std::vector<std::string_view> words = tokens(lower);
    const auto warn = [&](const char* message) {
        findings.push_back({Finding::Level::Warning, path, message});
    };
    if (std::any_of(words.begin(), words.end(), isWebAddressToken)) {
        warn(t::kWebAddress);
    }
    if (std::any_of(words.begin(), words.end(), isEmailToken)) {
        warn(t::kEmailAddress);
    }
    if (containsPhoneNumber(plain)) {
        warn(t::kPhoneNumber);
    }
    // The phrases have to be in lower case, as they are compared with lowered text. Those marked
    // true are short and would otherwise match the start of other words, as "tel" does in
    // "telewizor". However many phrases match, the item gets one warning of this kind.
    if (containsAny(lower, {{"zadzwoń"},
                            {"zadzwon"},
                            {"dzwoń"},
                            {"napisz do mnie"},
                            {"napisz na"},
                            {"skontaktuj"},
                            {"kontakt"},
                            {"gadu-gadu"},
                            {"gg", true},
                            {"telefon"},
                            {"tel", true},
                            {"e-mail"},
                            {"email"},
                            {"mail", true},
                            {"whatsapp"},
                            {"messenger"},
                            {"poza allegro"},
                            {"kup poza"},
                            {"taniej w"},
                            {"mój sklep"},
                            {"moim sklepie"},
                            {"sklep internetowy"},
                            {"sklepie internetowym"}})) {
        warn(t::kContactPrompt);
    }
    // Many of these are stems, so one entry covers the inflected forms: "gwarancj" finds both
    // "gwarancja" and "gwarancji".
    if (containsAny(lower, {{"wysyłk"},
                            {"wysyłam"},
                            {"przesyłk"},
                            {"kurier"},
                            {"paczkomat"},
                            {"pobranie"},
                            {"za pobraniem"},
                            {"odbiór osobisty"},
                            {"zwrot"},
                            {"reklamacj"},
                            {"gwarancj"},
                            {"rękojmi"},
                            {"ean", true},
                            {"płatnoś"},
                            {"przelew"},
                            {"numer konta"}})) {
        warn(t::kConditionsPhrase);
    }
}

void checkImageUrl(const std::string& url, const std::string& path,
                   std::vector<Finding>& findings) {
    switch (imageUrlProblem(url)) {
    case ImageUrlProblem::NotWebAddress:
        findings.push_back({Finding::Level::Error, path, t::kImageUrl});
        break;
    case ImageUrlProblem::IpAddress:
        findings.push_back({Finding::Level::Error, path, t::kImageIp});
        break;
    case ImageUrlProblem::None:
        break;
    }
}

} // namespace

void checkTextContent(std::string_view content, const std::string& path,
                      std::vector<Finding>& findings) {
    // An empty text gets this one error; there is no markup or wording left to check.
    if (content.empty()) {
        findings.push_back({Finding::Level::Error, path, t::kEmptyText});
        return;
    }
    if (std::string error = TagReader(content).firstError(); !error.empty()) {
        findings.push_back({Finding::Level::Error, path, std::move(error)});
    }
    // Runs even after a markup error, so both kinds of finding show up at once. plainText copes
    // with broken tags, since a '<' without a '>' stays as a character.
    checkWords(content, path, findings);
}

// Indexes count from 0. The dialog hands these paths to sectionOfPath when a finding is clicked,
// so a change of their form has to be matched there.
std::string sectionPath(std::size_t section) {
    return "sections[" + std::to_string(section) + "]";
}

std::string itemPath(std::size_t section, std::size_t item) {
    return sectionPath(section) + ".items[" + std::to_string(item) + "]";
}

std::vector<Finding> checkDescription(const MarketplaceDescription& description) {
    std::vector<Finding> findings;
    const auto error = [&](std::string path, std::string message) {
        findings.push_back({Finding::Level::Error, std::move(path), std::move(message)});
    };
    const auto& sections = description.sections;
    // A wrong number of sections does not end the check; those present are still examined, so the
    // remaining findings are listed in the same run.
    if (sections.empty() || sections.size() > kMaxSections) {
        error("sections", formatted(t::kSectionCount, {std::to_string(kMaxSections)}));
    }
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const auto& items = sections[s].items;
        const std::string section = sectionPath(s);
        // A section holds one or two items, and two may not both be texts. With three items only
        // the count is reported for the section, yet each item is still checked below.
        if (items.empty() || items.size() > 2) {
            error(section, t::kItemCount);
        } else if (items.size() == 2 && items[0].type == Item::Type::Text &&
                   items[1].type == Item::Type::Text) {
            error(section, t::kTwoTexts);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string path = itemPath(s, i);
            if (items[i].type == Item::Type::Text) {
                checkTextContent(items[i].value, path, findings);
                continue;
            }
            if (items[i].localFile) {
                // A photo that is still a local file gets this one error; the address and gallery
                // checks are left out for it.
                error(path, t::kLocalImage);
                continue;
            }
            checkImageUrl(items[i].value, path, findings);
            const auto& images = description.images;
            // A photo used in a section must also be in the gallery, with exactly the same
            // address. A bad address present in both is reported twice, once under each path.
            if (std::find(images.begin(), images.end(), items[i].value) == images.end()) {
                error(path, t::kImageNotInGallery);
            }
        }
    }
    if (const std::size_t bytes = countedBytes(sections); bytes > kMaxDescriptionBytes) {
        error("description", formatted(t::kTooLong, {std::to_string(bytes),
                                                     std::to_string(kMaxDescriptionBytes)}));
    }
    const auto& images = description.images;
    for (std::size_t i = 0; i < images.size(); ++i) {
        checkImageUrl(images[i], "images[" + std::to_string(i) + "]", findings);
    }
    // At most one of these three is reported: too many for any account, too many for an ordinary
    // one, or none at all. Only the first is an error.
    if (images.size() > kMaxImages) {
        error("images", formatted(t::kTooManyImages, {std::to_string(kMaxImages)}));
    } else if (images.size() > kMaxImagesOrdinaryAccount) {
        const std::string ordinary = std::to_string(kMaxImagesOrdinaryAccount);
        findings.push_back(
            {Finding::Level::Warning, "images", formatted(t::kManyImages, {ordinary, ordinary})});
    } else if (images.empty()) {
        findings.push_back({Finding::Level::Warning, "images", t::kNoImages});
    }
    sortErrorsFirst(findings);
    return findings;
}

// The stable sort keeps the order of discovery within the errors and within the rest, so findings
// still follow the description from top to bottom. Warnings and the remaining level count as
// equal.
void sortErrorsFirst(std::vector<Finding>& findings) {
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.level == Finding::Level::Error && b.level != Finding::Level::Error;
    });
}

// False for an empty list and for one with warnings only.
bool hasError(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.level == Finding::Level::Error; });
}

// Every level other than error and warning gets the left-out label, so a new level would need its
// own branch here.
std::string findingLine(const Finding& finding) {
    const char* level = finding.level == Finding::Level::Error     ? t::kLevelError
                        : finding.level == Finding::Level::Warning ? t::kLevelWarning
                                                                   : t::kLevelLeftOut;
    return std::string(level) + ": " + finding.path + ": " + finding.message;
}

} // namespace lotrix::marketplace

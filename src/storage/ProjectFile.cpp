/*
 * Turns a form and its project keys into JSON text and back, and decides which file names are
 * acceptable. save judges the name and writes what text() gives; open reads the bytes and sends
 * them to parse or, for the other format, to ProjectSnapshot::parse. The table projectValues()
 * drives writing, reading and the test for known keys alike, so the three agree on the plain
 * values. parse moves strings out of the parsed tree, and its key map points into that tree, so
 * the tree has to outlive the map.
 */
#include "storage/ProjectFile.h"

#include "ProgramInfo.h"
#include "storage/FileSystem.h"
#include "storage/KeywordsFile.h"
#include "storage/ProjectSnapshot.h"
#include "storage/ProjectValues.h"
#include "text/JsonReader.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <iterator>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace lotrix {

namespace {

constexpr const char* kFormatKey = "format";
constexpr const char* kVersionKey = "programVersion";
constexpr const char* kMarketplaceKey = "marketplace";
constexpr const char* kOfferKey = "offer";
constexpr const char* kFieldsKey = "fields";
constexpr const char* kPublishedKey = "published";
constexpr const char* kAtKey = "at";
constexpr const char* kSha256Key = "sha256";
constexpr const char* kPhotoNameKey = "name";
constexpr const char* kPhotoAddressKey = "address";
// What a file name is made of when the header gives nothing usable.
constexpr const char* kUnnamedProject = "projekt";
// Characters of a proposed name before its extension.
constexpr std::size_t kProposedNameLength = 100;

std::string notProjectText(const std::string& path, const std::string& why) {
    return "To nie jest plik projektu: " + path + " (" + why + ")";
}

std::string badValueText(const std::string& path, const std::string& key, const std::string& why) {
    return "Błędna wartość w pliku projektu: " + path + " (klucz „" + key + "”: " + why + ")";
}

// The project's keys by name, pointing into the read tree.
using Members = std::unordered_map<std::string_view, ProjectJson*>;

// A refused value: which key and why.
struct Refusal {
    std::string key;
    std::string why;
};

// Fills a form from the keys of one project, where an absent key leaves the form's value as it
// was. Texts are moved out of the tree, so a second run over the same tree would not find them
// again. Reading stops at the first refusal with the form partly filled, which is why parse hands
// it a copy.
class Reader {
public:
    Reader(const Members& members, AuctionForm& form) : m_members(members), m_form(form) {}

    std::optional<Refusal> readValues() {
        for (const ProjectValue& value : projectValues()) {
            if (auto refusal = readValue(value)) {
                return refusal;
            }
        }
        if (auto refusal = readPhotos()) {
            return refusal;
        }
        if (ProjectJson* description = find(kDescriptionKey)) {
            if (!description->is_string()) {
                return Refusal{kDescriptionKey, "oczekiwano tekstu"};
            }
            // The description has no length limit here, unlike the one-line texts that go through
            // readText.
            m_form.m_description = std::move(description->get_ref<std::string&>());
        }
        return std::nullopt;
    }

private:
    ProjectJson* find(const char* key) const {
        const auto it = m_members.find(key);
        return it == m_members.end() ? nullptr : it->second;
    }

    static std::optional<Refusal> readText(ProjectJson& json, const std::string& key, bool longText,
                                           std::string& to) {
        if (!json.is_string()) {
            return Refusal{key, "oczekiwano tekstu"};
        }
        auto& text = json.get_ref<std::string&>();
        // The limit counts what utf8::length counts, not bytes, and longText lifts it.
        if (!longText && utf8::length(text) > ProjectFile::kLineTextLimit) {
            return Refusal{key, "tekst dłuższy niż " + std::to_string(ProjectFile::kLineTextLimit) +
                                    " znaków"};
        }
        to = std::move(text);
        return std::nullopt;
    }

    // A table entry points at one member of the form: a text, a flag or, when both of those are
    // null, a choice. An entry with none of the three would reach the last line with a null member
    // pointer.
    std::optional<Refusal> readValue(const ProjectValue& value) {
        ProjectJson* json = find(value.key);
        if (json == nullptr) {
            return std::nullopt;
        }
        if (value.text != nullptr) {
            return readText(*json, value.key, value.longText, m_form.*value.text);
        }
        if (value.flag != nullptr) {
            if (!json->is_boolean()) {
                return Refusal{value.key, "oczekiwano true albo false"};
            }
            m_form.*value.flag = json->get<bool>() ? 1 : 0;
            return std::nullopt;
        }
        // With 3 choices the numbers 0 to 2 pass. An unsigned number above the range of long long
        // turns negative in the conversion and is refused by the first comparison. Only after the
        // range test is get<int> used, which would cut a large number short.
        if (!json->is_number_integer() || json->get<long long>() < 0 ||
            json->get<long long>() >= value.choices) {
            return Refusal{value.key,
                           "oczekiwano liczby od 0 do " + std::to_string(value.choices - 1)};
        }
        m_form.*value.choice = json->get<int>();
        return std::nullopt;
    }

    std::optional<Refusal> readPhotos() {
        ProjectJson* photos = find(kPhotosKey);
        if (photos == nullptr) {
            return std::nullopt;
        }
        // The size test also guards the indexing below, as the dialog's arrays are filled by the
        // entry's place in this list.
        if (!photos->is_array() || photos->size() > static_cast<std::size_t>(kPhotoListSize)) {
            return Refusal{kPhotosKey, "oczekiwano listy najwyżej " +
                                           std::to_string(kPhotoListSize) + " zdjęć"};
        }
        PhotoDialogState& dialog = m_form.m_photoDlg;
        // Cleared only when the file has the key. A list shorter than the form's then leaves the
        // remaining places empty instead of mixing in photos the form held before.
        dialog.m_photoNames = {};
        dialog.m_photoUrls = {};
        for (std::size_t i = 0; i < photos->size(); ++i) {
            ProjectJson& photo = (*photos)[i];
            // Tells the user which entry is wrong: an overlong address in the third photo is
            // reported under kPhotosKey followed by "[2].address".
            const std::string key = std::string(kPhotosKey) + "[" + std::to_string(i) + "]";
            if (!photo.is_object()) {
                return Refusal{key, "oczekiwano obiektu z nazwą i adresem zdjęcia"};
            }
            const std::pair<const char*, std::string*> parts[] = {
                {kPhotoNameKey, &dialog.m_photoNames[i]},
                {kPhotoAddressKey, &dialog.m_photoUrls[i]}};
            for (const auto& [name, to] : parts) {
                // A photo may lack its name or its address; the missing part stays empty.
                if (const auto it = photo.find(name); it != photo.end()) {
                    if (auto refusal = readText(*it, key + "." + name, false, *to)) {
                        return refusal;
                    }
                }
            }
        }
        const auto used = [](const std::string& entry) { return !entry.empty(); };
        // text() writes every place of the list, empty ones too, so the presence of entries says
        // nothing. The gallery is marked as used only when some name or address has text.
        if (std::any_of(dialog.m_photoNames.begin(), dialog.m_photoNames.end(), used) ||
            std::any_of(dialog.m_photoUrls.begin(), dialog.m_photoUrls.end(), used)) {
            dialog.m_galleryPicturesUsed = kGalleryPicturesUsed;
        }
        return std::nullopt;
    }

    const Members& m_members;
    AuctionForm& m_form;
};

// Tells the project's own keys from those parse keeps in m_otherKeys. A new top-level key that
// text() writes has to be listed here as well, or it would be kept among the others and written a
// second time on the next save. The set is built on the first call and holds views, so the key
// strings must last as long as the program.
bool isKnownKey(std::string_view key) {
    static const std::unordered_set<std::string_view> known = [] {
        std::unordered_set<std::string_view> keys = {kFormatKey, kVersionKey,  kMarketplaceKey,
                                                     kOfferKey,  kPhotosKey,   kDescriptionKey,
                                                     kFieldsKey, kPublishedKey};
        for (const ProjectValue& value : projectValues()) {
            keys.insert(value.key);
        }
        return keys;
    }();
    return known.contains(key);
}

// The file's "format"; a number beyond what a long long holds is a format
// far newer than this one.
std::optional<int> formatOf(const ProjectJson& json) {
    // This is 2^63, one more than the largest long long and exact as a double.
    constexpr double kBeyondLongLong = 9223372036854775808.0;
    // The JSON library reports unsigned numbers as integers too, so they are taken first, before a
    // get<long long> could turn a huge one negative. 0 is refused, and 5000000000 becomes
    // INT32_MAX.
    if (json.is_number_unsigned()) {
        const auto format = json.get<unsigned long long>();
        return format < 1 ? std::nullopt
                          : std::optional<int>(
                                static_cast<int>(std::min<unsigned long long>(format, INT32_MAX)));
    }
    if (json.is_number_integer()) {
        const auto format = json.get<long long>();
        return format < 1
                   ? std::nullopt
                   : std::optional<int>(static_cast<int>(std::min<long long>(format, INT32_MAX)));
    }
    // A double counts only when it is this large. 1.0 and 2.5 fall through to nullopt, so a format
    // written with a fraction is refused.
    if (json.is_number_float() && json.get<double>() >= kBeyondLongLong) {
        return INT32_MAX;
    }
    return std::nullopt;
}

// Appends the fields in file order. After a refusal `to` holds the fields before the bad one;
// parse then drops the whole result.
std::optional<Refusal> readFields(const ProjectJson& json, ProjectFields& to) {
    if (!json.is_object()) {
        return Refusal{kFieldsKey, "oczekiwano obiektu z tekstami pól"};
    }
    for (const auto& [name, value] : json.items()) {
        if (!value.is_string()) {
            return Refusal{std::string(kFieldsKey) + "." + name, "oczekiwano tekstu"};
        }
        to.emplace_back(name, value.get<std::string>());
    }
    return std::nullopt;
}

// Lower-case digits only: the same hash in capitals is refused.
bool isSha256(const std::string& text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::optional<Refusal> readPublished(const ProjectJson& json, std::optional<PublishRecord>& to) {
    const char* const why = "oczekiwano obiektu z tekstami „offer”, „at” i „sha256”";
    // Exactly three members here, and each of the three names found below, together rule out any
    // further key.
    if (!json.is_object() || json.size() != 3) {
        return Refusal{kPublishedKey, why};
    }
    // Filled aside, so `to` is set only once all three texts and the hash have passed.
    PublishRecord record;
    for (const auto& [key, part] :
         {std::pair{kOfferKey, &record.offer}, std::pair{kAtKey, &record.at},
          std::pair{kSha256Key, &record.sha256}}) {
        const auto it = json.find(key);
        if (it == json.end() || !it->is_string()) {
            return Refusal{kPublishedKey, why};
        }
        *part = it->get<std::string>();
    }
    if (!isSha256(record.sha256)) {
        return Refusal{std::string(kPublishedKey) + "." + kSha256Key,
                       "oczekiwano 64 cyfr szesnastkowych"};
    }
    to = std::move(record);
    return std::nullopt;
}

// Looks only at the first byte after a byte order mark and blanks; whether the rest is valid is
// left to json::read. An array counts as well, so that it gets parse's message about a missing
// object and not the one about an unknown format.
bool startsAsJson(std::string_view text) {
    if (text.substr(0, utf8::kByteOrderMark.size()) == utf8::kByteOrderMark) {
        text.remove_prefix(utf8::kByteOrderMark.size());
    }
    const auto first = std::find_if_not(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    });
    return first != text.end() && (*first == '{' || *first == '[');
}

// Expects the part of a name before its first dot, in any case of letters. "com1" is reserved,
// while "COM0" and "COM10" are not matched.
bool isWindowsDeviceName(std::string_view stem) {
    std::string upper(stem);
    for (char& c : upper) {
        // toupper is undefined for negative values, which the bytes of non-ASCII letters are where
        // char is signed.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") {
        return true;
    }
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
           upper[3] >= '1' && upper[3] <= '9';
}

bool isForbiddenCharacter(char c) {
    // Without the cast a signed char of a non-ASCII letter would be negative and pass for a
    // control character. As bytes of multi-byte UTF-8 characters are 0x80 or more, testing byte by
    // byte never hits the inside of a letter.
    return static_cast<unsigned char>(c) < 0x20 ||
           std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
}

} // namespace

// Writes the format and version first, then the plain values, photos and description, then those
// project keys that are set, and last the keys this program does not know, so that they survive
// opening and saving.
std::string ProjectFile::text(const AuctionForm& form, const ProjectKeys& keys) {
    // Appended: every key is written once, so no object searches its members.
    ProjectJson::object_t root;
    const auto add = [&root](std::string_view key, ProjectJson value) {
        root.emplace_back(std::string(key), std::move(value));
    };
    add(kFormatKey, kFormat);
    add(kVersionKey, std::string(programVersion));
    for (const ProjectValue& value : projectValues()) {
        if (value.text != nullptr) {
            add(value.key, form.*value.text);
        } else if (value.flag != nullptr) {
            // Only 1 is written as true; reading gives back 1 or 0.
            add(value.key, form.*value.flag == 1);
        } else if (const int index = form.*value.choice; index >= 0 && index < value.choices) {
            // Without a choice (no layout button selected) the key is left
            // out and the start value is taken when the file is read.
            add(value.key, index);
        }
    }
    ProjectJson photos = ProjectJson::array();
    // Empty places are written too, so each photo returns to the same index when read.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kPhotoListSize); ++i) {
        photos.push_back({{kPhotoNameKey, form.m_photoDlg.m_photoNames[i]},
                          {kPhotoAddressKey, form.m_photoDlg.m_photoUrls[i]}});
    }
    add(kPhotosKey, std::move(photos));
    add(kDescriptionKey, form.m_description);
    // Null stands for no description of this kind. parse accepts a null in the file, and the next
    // save then leaves the key out.
    if (!keys.m_marketplace.is_null()) {
        add(kMarketplaceKey, keys.m_marketplace);
    }
    if (!keys.m_offer.empty()) {
        add(kOfferKey, keys.m_offer);
    }
    if (!keys.m_fields.empty()) {
        // A name given twice keeps its first place and its last text.
        ProjectJson::object_t fields;
        // The views point into keys.m_fields, which does not change here. For the pairs a=1, b=2,
        // a=3 the map holds a at 0 and b at 1; the third pair finds place 0 and overwrites its
        // text, giving a=3, b=2.
        std::unordered_map<std::string_view, std::size_t> places;
        for (const auto& [name, value] : keys.m_fields) {
            if (const auto [place, added] = places.emplace(name, fields.size()); !added) {
                // The object's operator[] takes a key, not a position, hence the step from
                // begin().
                std::next(fields.begin(), static_cast<std::ptrdiff_t>(place->second))->second =
                    value;
            } else {
                fields.emplace_back(name, value);
            }
        }
        add(kFieldsKey, std::move(fields));
    }
    if (const auto& published = keys.m_published) {
        add(kPublishedKey, {{kOfferKey, published->offer},
                            {kAtKey, published->at},
                            {kSha256Key, published->sha256}});
    }
    for (const auto& [key, value] : keys.m_otherKeys.items()) {
        add(key, value);
    }
    // A broken sequence, which no control can hold, cannot stop the save.
    // The writer recurses, as deep as the read trees, which the reader caps.
    return ProjectJson(std::move(root)).dump(2, ' ', false, ProjectJson::error_handler_t::replace) +
           "\n";
}

bool ProjectFile::save(const std::string& path, const AuctionForm& form, const ProjectKeys& keys,
                       MessageSink& messages) {
    // Only the last part of the path is judged, not its folders. The check comes before
    // writeBytes, so a refused name leaves the disk untouched.
    const std::string reason = forbiddenNameReason(os::toUtf8(os::toPath(path).filename()));
    if (!reason.empty()) {
        messages.show(datafile::kFileErrorCaption,
                      "Nie można zapisać pliku: " + path + " (" + reason + ")");
        return false;
    }
    return datafile::writeBytes(path, text(form, keys), messages);
}

// Checks the format and the project's own keys first, the form's values after them. Every refusal
// shows one message and returns nullopt with `form` unchanged. A format above kFormat is not
// refused: its number goes back in Opened for the caller to judge.
std::optional<ProjectFile::Opened>
ProjectFile::parse(std::string_view text, const std::string& path, AuctionForm& form,
                   MessageSink& messages, const std::function<std::string()>& readKeywords) {
    const auto refuse = [&](const std::string& message) -> std::optional<Opened> {
        messages.show(datafile::kFileErrorCaption, message);
        return std::nullopt;
    };
    auto parsed = json::read(text, json::Limits{});
    if (const auto* refusal = std::get_if<json::Refusal>(&parsed)) {
        return refuse(notProjectText(path, json::describe(*refusal)));
    }
    ProjectJson& root = std::get<ProjectJson>(parsed);
    if (!root.is_object()) {
        return refuse(notProjectText(path, "oczekiwano obiektu JSON"));
    }
    auto& members = root.get_ref<ProjectJson::object_t&>();
    // Holds views of the keys and pointers to the values inside `members`, so nothing may be added
    // to or removed from that object until Reader has finished. Moving a value's content out is
    // fine, as the value itself stays in place.
    Members byKey;
    byKey.reserve(members.size());
    for (auto& [key, value] : members) {
        byKey.emplace(key, &value);
    }
    const auto find = [&byKey](const char* key) -> ProjectJson* {
        const auto it = byKey.find(key);
        return it == byKey.end() ? nullptr : it->second;
    };
    const ProjectJson* format = find(kFormatKey);
    if (format == nullptr) {
        return refuse(notProjectText(path, std::string("brak klucza „") + kFormatKey + "”"));
    }
    Opened opened;
    // A version far beyond this one is still only newer.
    if (const std::optional<int> number = formatOf(*format)) {
        opened.format = *number;
    } else {
        return refuse(badValueText(path, kFormatKey, "oczekiwano liczby całkowitej od 1"));
    }
    if (const ProjectJson* version = find(kVersionKey);
        version != nullptr && !version->is_string()) {
        return refuse(badValueText(path, kVersionKey, "oczekiwano tekstu"));
    }
    if (ProjectJson* offer = find(kOfferKey)) {
        if (!offer->is_string()) {
            return refuse(badValueText(path, kOfferKey, "oczekiwano tekstu"));
        }
        opened.keys.m_offer = std::move(offer->get_ref<std::string&>());
    }
    if (const ProjectJson* fields = find(kFieldsKey)) {
        if (const auto refusal = readFields(*fields, opened.keys.m_fields)) {
            return refuse(badValueText(path, refusal->key, refusal->why));
        }
    }
    if (const ProjectJson* published = find(kPublishedKey)) {
        if (const auto refusal = readPublished(*published, opened.keys.m_published)) {
            return refuse(badValueText(path, refusal->key, refusal->why));
        }
    }
    if (ProjectJson* marketplace = find(kMarketplaceKey)) {
        if (!marketplace->is_object() && !marketplace->is_null()) {
            return refuse(badValueText(path, kMarketplaceKey, "oczekiwano obiektu JSON"));
        }
        opened.keys.m_marketplace = std::move(*marketplace);
    }
    // get_ref throws unless m_otherKeys is an object. Appending to its container directly avoids a
    // search through the members for each key, and the names all come from one object.
    auto& others = opened.keys.m_otherKeys.get_ref<ProjectJson::object_t&>();
    for (auto& [key, value] : members) {
        if (!isKnownKey(key)) {
            // Only unknown values are moved away here; the known ones are still needed by Reader
            // below.
            others.emplace_back(key, std::move(value));
        }
    }
    // A copy of the current form, so values the file lacks keep what the caller set, and a refusal
    // part way through is dropped with the copy.
    AuctionForm read = form;
    if (const auto refusal = Reader(byKey, read).readValues()) {
        return refuse(badValueText(path, refusal->key, refusal->why));
    }
    // Called after the last possible refusal, so a refused project never causes the keywords file
    // to be read or created. The function must not be empty, as calling an empty one throws; open
    // puts in a default for that.
    read.m_keywords = readKeywords();
    form = std::move(read);
    return opened;
}

std::optional<ProjectFile::Opened>
ProjectFile::open(const std::string& path, AuctionForm& form, const datafile::Reading& reading,
                  const std::function<std::string()>& readKeywords) {
    const std::optional<std::string> bytes = datafile::readChosenFile(path, reading.messages);
    if (!bytes) {
        return std::nullopt;
    }
    // A copy, because the keywords function below refers to it while the parsers are given `form`
    // to write to.
    const std::string appDir = form.m_appDir;
    const std::function<std::string()> keywords =
        readKeywords ? readKeywords : [&appDir, &reading] {
            return KeywordsFile::loadKeywordsText(appDir, reading);
        };
    // JSON is parsed from the raw bytes; only the snapshot format goes through decodeText.
    if (startsAsJson(*bytes)) {
        return parse(*bytes, path, form, reading.messages, keywords);
    }
    std::string text = datafile::decodeText(*bytes);
    if (!ProjectSnapshot::isSnapshotText(text)) {
        reading.messages.show(datafile::kFileErrorCaption,
                              notProjectText(path, "ani JSON, ani kopia w formacie " +
                                                       std::string(ProjectSnapshot::kFileName)));
        return std::nullopt;
    }
    // No refusal follows this call, so the form is written directly and not through a copy.
    ProjectSnapshot::parse(std::move(text), form, keywords);
    Opened opened;
    opened.source = Opened::Source::Snapshot;
    return opened;
}

std::string ProjectFile::folder(const std::string& appDir) {
    return appDir + kFolderName + "/";
}

bool ProjectFile::createFolder(const std::string& appDir) {
    std::error_code ec;
    const std::filesystem::path dir = os::toPath(appDir + kFolderName);
    std::filesystem::create_directory(dir, ec);
    // The result rests on what is there afterwards: a folder that already existed counts as
    // success, a plain file of that name does not. Only one level is made, so appDir itself has to
    // exist.
    return std::filesystem::is_directory(dir, ec);
}

// Makes a file name from a header by turning forbidden characters into blanks, joining runs of
// blanks and trimming both ends. The header " A/B: c " becomes "A B c" plus the extension.
std::string ProjectFile::proposedFileName(std::string_view mainHeader) {
    std::string name;
    for (const char c : mainHeader) {
        const bool blank = c == ' ' || isForbiddenCharacter(c);
        if (!blank) {
            name.push_back(c);
        } else if (!name.empty() && name.back() != ' ') {
            name.push_back(' ');
        }
    }
    // The cut comes before the trimming, since it can itself leave a blank or a dot at the end.
    name = utf8::left(name, kProposedNameLength);
    // Windows drops a name's trailing dots and blanks; a leading dot hides it.
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) {
        name.pop_back();
    }
    // For an empty name the search gives npos, which min brings down to 0 so that erase removes
    // nothing.
    name.erase(0, std::min(name.find_first_not_of(". "), name.size()));
    // A reserved name is kept but prefixed: "con" becomes "projekt con", whose part before the
    // first dot is no longer a device.
    if (name.empty() || isWindowsDeviceName(name.substr(0, name.find('.')))) {
        name = name.empty() ? kUnnamedProject : kUnnamedProject + (" " + name);
    }
    return name + kExtension;
}

// Gives the reason in the user's language, or an empty string when the name is accepted. Forbidden
// characters are looked for first, then the ending, then device names, and only the first reason
// found is told.
std::string ProjectFile::forbiddenNameReason(std::string_view fileName) {
    if (const auto bad = std::find_if(fileName.begin(), fileName.end(), isForbiddenCharacter);
        bad != fileName.end()) {
        const bool control = static_cast<unsigned char>(*bad) < 0x20;
        // A control character is described, not shown. Any other match is a single ASCII byte, so
        // a string of that one char is valid UTF-8.
        return control ? "nazwa zawiera znak sterujący, którego Windows nie dopuszcza"
                       : "nazwa zawiera znak „" + std::string(1, *bad) +
                             "”, którego Windows nie dopuszcza";
    }
    if (fileName.ends_with('.') || fileName.ends_with(' ')) {
        return "Windows nie dopuszcza nazwy zakończonej kropką albo spacją";
    }
    // An extension does not help: "nul.txt" is refused for its "nul".
    if (isWindowsDeviceName(fileName.substr(0, fileName.find('.')))) {
        return "nazwa „" + std::string(fileName.substr(0, fileName.find('.'))) +
               "” jest w Windows zarezerwowana dla urządzenia";
    }
    return {};
}

} // namespace lotrix

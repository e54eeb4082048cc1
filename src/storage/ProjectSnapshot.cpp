/*
 * Writes the form as the lines of zapis.dk and reads them back, with kProjectValues fixing the
 * order in both directions. Saving and lines() share forEachFixedValue, while load() passes the
 * file's text to parse(), which finds each value by counting lines. Position is the only key, so
 * inserting, removing or moving a table row changes what later lines mean in files already saved.
 * Whatever follows the fixed lines is the description.
 */
#include "storage/ProjectSnapshot.h"

#include "form/FormChoices.h"
#include "storage/DataFile.h"
#include "storage/FileSystem.h"
#include "storage/KeywordsFile.h"
#include "storage/ProjectValues.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace lotrix {

namespace {

// Photo addresses are stored with each percent sign doubled: "a%20b" is written as "a%%20b", and
// undoublePercents turns it back on reading.
std::string doublePercents(const std::string& url) {
    std::string out;
    for (const char c : url) {
        out.push_back(c);
        if (c == '%') {
            out.push_back('%');
        }
    }
    return out;
}

std::string undoublePercents(std::string_view line) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        out.push_back(line[i]);
        // Only a pair shrinks to one sign; a lone one stays, so "a%20b" reads unchanged and "%%%"
        // gives "%%".
        if (line[i] == '%' && i + 1 < line.size() && line[i + 1] == '%') {
            ++i;
        }
    }
    return out;
}

// The number a line names when it is written exactly as a decimal in
// 0 .. limit-1 ("07" or "+7" name nothing).
std::optional<int> exactIndex(std::string_view line, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (line == std::to_string(i)) {
            return i;
        }
    }
    return std::nullopt;
}

// An empty line and an index outside the list, such as "-1", are both refused by exactIndex, so on
// reading either leaves the form's choice as it was.
std::string indexText(int value, int limit, bool emptyWhenOutside) {
    if (emptyWhenOutside && (value < 0 || value >= limit)) {
        return {};
    }
    return std::to_string(value);
}

std::vector<std::string> descriptionLines(const std::string& description) {
    // Starting with one line makes an empty description give one empty line, and "a\n" give "a"
    // and an empty one.
    std::vector<std::string> result(1);
    for (const char c : datafile::oneLine(description)) {
        if (c == '\n') {
            result.emplace_back();
        } else {
            result.back().push_back(c);
        }
    }
    return result;
}

// Every colour of the form has its line.
consteval bool everyColourIsSaved() {
    for (const choices::FormColour& colour : choices::kColours) {
        if (std::none_of(
                std::begin(kProjectValues), std::end(kProjectValues),
                [&colour](const ProjectValue& line) { return line.text == colour.field; })) {
            return false;
        }
    }
    return true;
}
// A colour added to kColours without a row in kProjectValues stops the build here instead of being
// lost on saving.
static_assert(everyColourIsSaved(), "a colour without a line in the snapshot");

// The number of the line of a flag or a list.
consteval std::size_t lineOf(int AuctionForm::*field) {
    for (std::size_t i = 0; i < std::size(kProjectValues); ++i) {
        if (kProjectValues[i].flag == field || kProjectValues[i].choice == field) {
            return i + 1;
        }
    }
    // Reached only when no row has the field; in a consteval function that is a compile error.
    // Line numbers start at 1, as parse() counts them.
    throw "a field without a line";
}

constexpr std::size_t kGalleryLine = lineOf(&AuctionForm::m_insertGallery);
constexpr std::size_t kSchemeLine = lineOf(&AuctionForm::m_schemeCombo);
// Each photo takes two lines, its name and its address.
constexpr std::size_t kPhotoFirstLine = std::size(kProjectValues) + 1;

// Calls `take` with each of the fixed values, in file order.
template <class Take> void forEachFixedValue(const AuctionForm& form, Take take) {
    for (const ProjectValue& field : projectValues()) {
        if (field.text != nullptr) {
            take(std::string_view(form.*field.text));
        } else if (field.flag != nullptr) {
            take(std::string_view(datafile::flagText(form.*field.flag)));
        } else {
            // The view points into a temporary string that lives only until `take` returns, so
            // `take` must copy whatever it keeps.
            take(std::string_view(
                indexText(form.*field.choice, field.choices, field.emptyWhenOutside)));
        }
    }
    const PhotoDialogState& photos = form.m_photoDlg;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kPhotoListSize); ++i) {
        take(std::string_view(photos.m_photoNames[i]));
        take(std::string_view(doublePercents(photos.m_photoUrls[i])));
    }
}

// The file in one buffer, encoded as it is built.
std::string fileBytes(const AuctionForm& form) {
    // Sizes the reserve only: two bytes for each value's line end and one more for each '\n' in
    // the description. A wrong estimate could cost a reallocation, not wrong bytes.
    std::size_t size = form.m_description.size() + 2 +
                       static_cast<std::size_t>(
                           std::count(form.m_description.begin(), form.m_description.end(), '\n'));
    forEachFixedValue(form, [&size](std::string_view value) { size += value.size() + 2; });
    std::string bytes;
    bytes.reserve(size);
    forEachFixedValue(form,
                      [&bytes](std::string_view value) { datafile::appendLine(bytes, value); });
    datafile::appendLines(bytes, form.m_description);
    return bytes;
}

} // namespace

// A change of kPhotoListSize moves the line where the description starts, so files saved before it
// would be read wrongly.
const std::size_t ProjectSnapshot::kFixedLines =
    std::size(kProjectValues) + 2 * static_cast<std::size_t>(kPhotoListSize);

std::vector<std::string> ProjectSnapshot::lines(const AuctionForm& form) {
    std::vector<std::string> result;
    forEachFixedValue(form, [&result](std::string_view value) { result.emplace_back(value); });
    for (std::string& line : descriptionLines(form.m_description)) {
        result.push_back(std::move(line));
    }
    return result;
}

bool ProjectSnapshot::save(const AuctionForm& form, MessageSink& messages) {
    // The name is joined straight to m_appDir, which must therefore end with its separator.
    return datafile::writeBytes(form.m_appDir + kFileName, fileBytes(form), messages);
}

bool ProjectSnapshot::isSaved(const std::string& appDir) {
    std::error_code ec;
    const std::filesystem::path path = os::toPath(appDir + kFileName);
    // file_size returns the largest value on an error, which would pass the "> 0" test; the check
    // of ec last turns that into false.
    return std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0 &&
           !ec;
}

bool ProjectSnapshot::isSnapshotText(std::string_view text) {
    const std::string_view end = datafile::lineEndOf(text);
    std::size_t start = 0;
    for (const ProjectValue& field : projectValues()) {
        // Text that ends before the table does is no snapshot, and so neither is an empty one. The
        // photo lines are not required.
        if (start >= text.size()) {
            return false;
        }
        const std::string_view line = datafile::nextLine(text, end, start);
        if (field.flag != nullptr && line != datafile::kTrue && line != datafile::kFalse) {
            return false;
        }
    }
    return true;
}

ProjectSnapshot::LoadResult
ProjectSnapshot::parse(std::string text, AuctionForm& form,
                       const std::function<std::string()>& readKeywords) {
    LoadResult result;
    form.m_description.clear();
    const std::span<const ProjectValue> fields = projectValues();
    const std::string_view end = datafile::lineEndOf(text);
    // The fixed lines as views into the text, which then becomes the
    // description.
    std::size_t start = 0;
    // Stops where the text ends, so a file cut short leaves the later fixed values as the form
    // held them.
    for (std::size_t n = 1; n <= kFixedLines && start < text.size(); ++n) {
        const std::string_view line = datafile::nextLine(text, end, start);
        if (n <= fields.size()) {
            const ProjectValue& field = fields[n - 1];
            if (field.text != nullptr) {
                form.*field.text = line;
            } else if (field.flag != nullptr) {
                // A flag is set whatever its line holds: what isTrue does not accept becomes 0,
                // unlike a choice, which keeps its old value.
                form.*field.flag = datafile::isTrue(line) ? 1 : 0;
                if (n == kGalleryLine && form.*field.flag == 1) {
                    result.galleryInserted = true;
                }
            } else if (const auto index = exactIndex(line, field.choices)) {
                form.*field.choice = *index;
            }
            // Depends on the line being present, not on its index being valid. readKeywords runs
            // at most once, and must hold a callable when this line is reached.
            if (n == kSchemeLine) {
                form.m_keywords = readKeywords();
            }
            continue;
        }
        const std::size_t entry = (n - kPhotoFirstLine) / 2;
        const bool isName = (n - kPhotoFirstLine) % 2 == 0;
        PhotoDialogState& photos = form.m_photoDlg;
        if (isName) {
            photos.m_photoNames[entry] = line;
        } else {
            photos.m_photoUrls[entry] = undoublePercents(line);
        }
        // A name or an address alone sets the marker; when all photo lines are empty it keeps its
        // earlier value.
        if (!line.empty()) {
            photos.m_galleryPicturesUsed = kGalleryPicturesUsed;
        }
    }
    // Every value kept from the views is a copy by now, so the buffer they point into can be moved
    // away. `start` is just past the last line read.
    form.m_description = datafile::joinedLinesFrom(std::move(text), start);
    return result;
}

ProjectSnapshot::LoadResult ProjectSnapshot::load(AuctionForm& form,
                                                  const datafile::Reading& reading) {
    const std::string appDir = form.m_appDir;
    datafile::Loaded loaded = datafile::loadTextChecked(form.m_appDir + kFileName, reading);
    // parse() empties the description at once, so a failed read must return before it to leave the
    // form untouched.
    if (loaded.failed) {
        LoadResult result;
        result.unreadable = true;
        return result;
    }
    return parse(std::move(loaded.text), form,
                 [&appDir, &reading] { return KeywordsFile::loadKeywordsText(appDir, reading); });
}

} // namespace lotrix

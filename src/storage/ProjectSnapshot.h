#pragma once

#include "form/AuctionForm.h"
#include "form/MessageSink.h"
#include "storage/DataFile.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lotrix {

// zapis.dk: the whole form in fixed lines, a value each, then the
// description to the end of the file.
struct ProjectSnapshot {
    static constexpr const char* kFileName = "zapis.dk";
    static const std::size_t kFixedLines;

    // What a load found besides the form's values.
    struct LoadResult {
        // The gallery's line was "TRUE": the gallery was inserted when the
        // project was saved. (The window follows the marker in the description instead.)
        bool galleryInserted = false;
        // Something is at the path that could not be read (reported); the
        // form then holds what it held before.
        bool unreadable = false;
    };

    // The file's lines: the fixed values, then one line for each line of
    // the description.
    static std::vector<std::string> lines(const AuctionForm& form);
    static bool save(const AuctionForm& form, MessageSink& messages);
    // Whether appDir holds a saved project: zapis.dk is a file that is not
    // empty.
    static bool isSaved(const std::string& appDir);

    // Whether a file's text is a snapshot, told by its content: all its
    // fixed lines up to the panel's are there and each flag line holds
    // "TRUE" or "FALSE".
    static bool isSnapshotText(std::string_view text);

    // Empties the description, then applies every line present. The
    // scheme's line also sets m_keywords to what readKeywords gives.
    static LoadResult parse(std::string text, AuctionForm& form,
                            const std::function<std::string()>& readKeywords);
    // Creates the file empty when missing, reads it into the form and the
    // main photo dialog; the keywords come from slowa_kluczowe.txt.
    static LoadResult load(AuctionForm& form, const datafile::Reading& reading);
};

} // namespace lotrix

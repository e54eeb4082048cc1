#pragma once

#include "publish/ApiAnswers.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace lotrix::publish {

// What became of one offer brought into the folder.
struct ImportedProject {
    enum class Outcome {
        Made,
        Replaced,
        // The folder has a project of the offer, left as it is.
        Kept,
        Failed,
    };
    Outcome outcome = Outcome::Failed;
    std::string path;
    // Why it could not be written, for the seller.
    std::string reason;
};

// The projects that bringing offers in makes in a folder, beside those
// already there: one project per offer, named after the offer, a name
// taken getting " (2)", " (3)"…; a project of the same offer is kept, or
// replaced in its own file when `replace`.
class ImportFolder {
public:
    ImportFolder(std::string dir, bool replace) : m_dir(std::move(dir)), m_replace(replace) {}

    // Reads the folder's names and the offers of its projects; false when
    // it is no folder.
    bool read();
    // Writes the offer's project: "offer" its id, "mainHeader" its name and
    // "marketplace" its description as the site holds it (none when null).
    ImportedProject add(const OfferSummary& offer, const std::string& name,
                        const nlohmann::ordered_json& description);
    // The folder's project of the offer, empty when it has none.
    std::string projectOf(const std::string& offerId) const;

private:
    std::string m_dir;
    bool m_replace;
    std::vector<std::string> m_names;
    std::map<std::string, std::string> m_byOffer;
};

} // namespace lotrix::publish

#pragma once

#include "form/AuctionForm.h"
#include "form/MessageSink.h"
#include "storage/DataFile.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lotrix {

using ProjectJson = nlohmann::ordered_json;

// What a project last sent to its offer: the offer, when (ISO 8601, UTC) and
// the SHA-256 (64 hex digits) of the JSON sent.
struct PublishRecord {
    std::string offer;
    std::string at;
    std::string sha256;
    bool operator==(const PublishRecord&) const = default;
};

// The project's own fields, filling {{name}} in its texts, in the file's order.
using ProjectFields = std::vector<std::pair<std::string, std::string>>;

// What a project file keeps beside the form's values: the keys other parts
// of the program own, and the keys this version does not know, which are
// saved again as they were read.
class ProjectKeys {
public:
    // The structured description edited for the marketplace; null when none.
    const ProjectJson& marketplace() const { return m_marketplace; }
    void setMarketplace(ProjectJson value) { m_marketplace = std::move(value); }
    // The id of the marketplace offer the project publishes to; empty when none.
    const std::string& offer() const { return m_offer; }
    void setOffer(std::string id) { m_offer = std::move(id); }
    const ProjectFields& fields() const { return m_fields; }
    void setFields(ProjectFields fields) { m_fields = std::move(fields); }
    // None before the first publish.
    const std::optional<PublishRecord>& published() const { return m_published; }
    void setPublished(std::optional<PublishRecord> record) { m_published = std::move(record); }

    bool operator==(const ProjectKeys&) const = default;

private:
    friend struct ProjectFile;
    ProjectJson m_marketplace;
    std::string m_offer;
    ProjectFields m_fields;
    std::optional<PublishRecord> m_published;
    ProjectJson m_otherKeys = ProjectJson::object();
};

// One project: the form and what its file keeps beside it.
struct Project {
    AuctionForm form;
    ProjectKeys keys;
};

// A project file (.lotrix): UTF-8 JSON, every value of projectValues() under
// its key, the photos and the description, "format" and the program's version.
struct ProjectFile {
    static constexpr int kFormat = 1;
    static constexpr const char* kExtension = ".lotrix";
    // Below the data directory; created by the first save into it.
    static constexpr const char* kFolderName = "projekty";
    // Characters of a one-line value (a header, a colour, a photo's address).
    static constexpr std::size_t kLineTextLimit = 10000;

    struct Opened {
        enum class Source { Project, Snapshot };
        ProjectKeys keys;
        Source source = Source::Project;
        int format = kFormat;
        // Written by a newer version: opened read-only.
        bool newerFormat() const { return format > kFormat; }
    };

    static std::string text(const AuctionForm& form, const ProjectKeys& keys);
    // Replaces the file atomically; a file name Windows forbids is refused
    // on every system, so the file can go to any computer.
    static bool save(const std::string& path, const AuctionForm& form, const ProjectKeys& keys,
                     MessageSink& messages);

    // Reads a project file's text over `form`, which holds the start values:
    // each key present replaces its value, then m_keywords becomes what
    // readKeywords gives. A refusal says why, naming the file `path` and the
    // key, and leaves the form as it was.
    static std::optional<Opened> parse(std::string_view text, const std::string& path,
                                       AuctionForm& form, MessageSink& messages,
                                       const std::function<std::string()>& readKeywords);
    // Reads the file over `form` in the same way: a project file, or a
    // zapis.dk told by its content; the keywords come from the data
    // directory m_appDir unless `readKeywords` gives them (many projects of
    // one data directory read them once).
    static std::optional<Opened> open(const std::string& path, AuctionForm& form,
                                      const datafile::Reading& reading,
                                      const std::function<std::string()>& readKeywords = {});

    // m_appDir's folder of projects, with its trailing "/"; createFolder makes
    // it when missing.
    static std::string folder(const std::string& appDir);
    static bool createFolder(const std::string& appDir);

    // A file name for a project of this main header, with the extension:
    // every character Windows or Linux refuse in a name becomes a blank.
    static std::string proposedFileName(std::string_view mainHeader);
    // Why Windows refuses this file name; empty when it takes it.
    static std::string forbiddenNameReason(std::string_view fileName);
};

} // namespace lotrix

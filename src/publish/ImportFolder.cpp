#include "publish/ImportFolder.h"

#include "storage/FileSystem.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectNames.h"

#include <filesystem>

namespace lotrix::publish {

namespace {

// The first message of a save that failed, as the reason.
class FirstMessage final : public MessageSink {
public:
    void show(const std::string& caption, const std::string& text) override {
        if (m_text.empty()) {
            m_text = caption + ": " + text;
        }
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace

bool ImportFolder::read() {
    std::error_code ec;
    const std::filesystem::path dir = os::toPath(m_dir);
    if (!std::filesystem::is_directory(dir, ec)) {
        return false;
    }
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = os::toUtf8(it->path().filename());
        m_names.push_back(name);
        if (!name.ends_with(ProjectFile::kExtension)) {
            continue;
        }
        AuctionForm form;
        QuietMessageSink quiet;
        const std::string path = os::toUtf8(it->path());
        if (const auto opened = ProjectFile::open(path, form, datafile::Reading{quiet, false},
                                                  [] { return std::string(); });
            opened && !opened->keys.offer().empty()) {
            m_byOffer.emplace(opened->keys.offer(), path);
        }
    }
    return true;
}

std::string ImportFolder::projectOf(const std::string& offerId) const {
    const auto known = m_byOffer.find(offerId);
    return known != m_byOffer.end() ? known->second : std::string();
}

ImportedProject ImportFolder::add(const OfferSummary& offer, const std::string& name,
                                  const nlohmann::ordered_json& description) {
    ImportedProject result;
    result.path = projectOf(offer.id);
    const bool known = !result.path.empty();
    if (known && !m_replace) {
        result.outcome = ImportedProject::Outcome::Kept;
        return result;
    }
    if (!known) {
        const std::string fileName = projectFileName(name, m_names);
        m_names.push_back(fileName);
        result.path = os::toUtf8(os::toPath(m_dir) / os::toPath(fileName));
    }
    AuctionForm form;
    form.m_mainHeader = name;
    ProjectKeys keys;
    keys.setOffer(offer.id);
    if (description.is_object()) {
        keys.setMarketplace(description);
    }
    FirstMessage messages;
    if (!ProjectFile::save(result.path, form, keys, messages)) {
        result.outcome = ImportedProject::Outcome::Failed;
        result.reason = messages.text();
        return result;
    }
    m_byOffer[offer.id] = result.path;
    result.outcome = known ? ImportedProject::Outcome::Replaced : ImportedProject::Outcome::Made;
    return result;
}

} // namespace lotrix::publish

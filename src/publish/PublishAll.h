#pragma once

#include "publish/PublishInput.h"
#include "publish/PublishJob.h"
#include "publish/Session.h"
#include "storage/PhotoCache.h"
#include "storage/ProjectFile.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lotrix::publish {

// One project made ready to go to its offer.
struct ReadyProject {
    PublishInput input;
    // What it would send now and what it sent last, to skip it when they agree.
    std::string fingerprint;
    std::optional<PublishRecord> last;
};

struct PublishAllEvents {
    // The index-th project ready, or nothing after saying why through `failed`.
    std::function<std::optional<ReadyProject>(std::size_t index)> load;
    // The site took the index-th project; false when its record could not be kept.
    std::function<bool(std::size_t index, const PublishRecord& record)> record;
    // The outcome of a project, its one line.
    std::function<void(std::size_t index, const std::string& text)> line;
    // What a project's publication says on the way.
    std::function<void(std::size_t index, const std::string& text)> say;
    std::function<void(std::size_t index, const std::vector<marketplace::Finding>&)> findings;
    // Now in UTC, ISO 8601, for the record.
    std::function<std::string()> now;
    std::function<void(bool allWent)> done;
};

// What a run did with its projects, for the closing count.
struct PublishAllCount {
    int sent = 0;
    int unchanged = 0;
    int skipped = 0;
    int failed = 0;
};

// Publishes many projects, one after another, each to its own offer, in
// one session: a project without an offer is skipped, a second project
// for an offer is refused before anything goes, one that gives the JSON
// it last sent is unchanged (unless forced). A photo from the disk whose
// content the cache knows, at an address the site still shows, is not
// uploaded again; what a project uploads joins the cache. A project that
// fails is reported and the rest go on.
class PublishAll {
public:
    // Each project's name (for the seller) and offer, empty for one without.
    struct Target {
        std::string project;
        std::string offer;
    };
    PublishAll(Session& session, PhotoPreparer& photos, PhotoCache& cache,
               std::vector<Target> targets, bool force, PublishAllEvents events);

    void start() { next(0); }
    // Ends the run once the project on its way is done, so that what went is recorded.
    void stop() { m_stopping = true; }
    bool stopped() const { return m_stopping; }
    const PublishAllCount& count() const { return m_count; }

private:
    void next(std::size_t index);
    // The index-th project's photo `photo` from the cache, when it may be used.
    void resolvePhoto(std::size_t index, std::size_t photo);
    void publish(std::size_t index);
    void finished(std::size_t index, bool published);
    void fail(std::size_t index, const std::string& text);

    Session& m_session;
    PhotoPreparer& m_photos;
    PhotoCache& m_cache;
    std::vector<Target> m_targets;
    bool m_force;
    bool m_stopping = false;
    PublishAllEvents m_events;
    PublishAllCount m_count;
    // The project being published, its photos' content hashes by path.
    std::optional<ReadyProject> m_current;
    std::vector<std::pair<std::string, std::string>> m_hashes;
    std::string m_lastSaid;
    // Addresses of the cache the site showed in this run.
    std::set<std::string> m_checked;
    std::unique_ptr<PublishJob> m_job;
    Lifeline m_lifeline;
};

// The time of the system clock in UTC, "2027-01-05T03:55:00Z", as a
// project's publish record keeps it.
std::string utcNow();

} // namespace lotrix::publish

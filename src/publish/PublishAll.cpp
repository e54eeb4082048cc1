/*
 * Walks the targets by index, one project at a time: next() settles a project at once or loads it,
 * resolvePhoto() looks for photos the site still shows, publish() runs a PublishJob and finished()
 * records the result before going to the next index. m_current, m_hashes, m_lastSaid and m_job
 * belong to the project on its way, so no two projects may overlap. m_checked lasts for the whole
 * run and spares repeated looks at an address.
 */
#include "publish/PublishAll.h"

#include "description/PublishFingerprint.h"
#include "publish/ApiRequests.h"
#include "publish/PublishAllTexts.h"
#include "publish/PublishTexts.h"
#include "storage/FileSystem.h"
#include "text/Format.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

namespace lotrix::publish {

namespace {

// A photo file is read whole for its hash; the conversion refuses far smaller ones.
constexpr std::uint64_t kMaxHashedPhotoBytes = std::uint64_t{128} << 20;

// Any outcome but Read gives nothing. The photo then has no hash, is neither looked up nor
// remembered in the cache, and is left for the job to prepare and upload.
std::optional<std::string> contentHash(const std::string& path) {
    const os::FileRead read = os::readRegularFile(path, kMaxHashedPhotoBytes);
    if (read.outcome != os::FileRead::Outcome::Read) {
        return std::nullopt;
    }
    return marketplace::sha256Hex(read.bytes);
}

} // namespace

PublishAll::PublishAll(Session& session, PhotoPreparer& photos, PhotoCache& cache,
                       std::vector<Target> targets, bool force, PublishAllEvents events)
    : m_session(session), m_photos(photos), m_cache(cache), m_targets(std::move(targets)),
      m_force(force), m_events(std::move(events)) {}

// m_stopping is looked at only here, so a stop takes effect between projects and makes `done`
// report false. Skipped and unchanged projects don't spoil the result: 2 sent, 1 skipped and 0
// failed gives true.
void PublishAll::next(std::size_t index) {
    m_current.reset();
    if (index == m_targets.size() || m_stopping) {
        m_events.done(m_count.failed == 0 && !m_stopping);
        return;
    }
    const Target& target = m_targets[index];
    if (target.offer.empty()) {
        ++m_count.skipped;
        m_events.line(index, texts::kNoOffer);
        next(index + 1);
        return;
    }
    // Only targets before this one are searched, so the first project for an offer goes and later
    // ones fail. With offers A, B, A, index 2 finds index 0 and names its project.
    const auto earlier =
        std::find_if(m_targets.begin(), m_targets.begin() + static_cast<std::ptrdiff_t>(index),
                     [&](const Target& other) { return other.offer == target.offer; });
    if (earlier != m_targets.begin() + static_cast<std::ptrdiff_t>(index)) {
        ++m_count.failed;
        m_events.line(index, formatted(texts::kSameOffer, target.offer, earlier->project));
        next(index + 1);
        return;
    }
    m_current = m_events.load(index);
    if (!m_current) {
        ++m_count.failed;
        next(index + 1);
        return;
    }
    // The offer has to match as well as the fingerprint: the same content last sent to another
    // offer is sent again.
    if (!m_force && m_current->last && m_current->last->offer == target.offer &&
        m_current->last->sha256 == m_current->fingerprint) {
        ++m_count.unchanged;
        m_events.line(index, texts::kUnchanged);
        next(index + 1);
        return;
    }
    m_hashes.clear();
    resolvePhoto(index, 0);
}

// Goes through the photos by calling itself with the next number. An `onSite` left empty means the
// job uploads the photo. The job gets a copy of the input, so publish() must wait until the last
// photo is settled.
void PublishAll::resolvePhoto(std::size_t index, std::size_t photo) {
    std::vector<LocalPhoto>& photos = m_current->input.photos;
    if (photo == photos.size()) {
        publish(index);
        return;
    }
    const std::string path = photos[photo].path;
    const std::optional<std::string> hash = contentHash(path);
    // Kept even when the cache knows no address, because finished() needs the hash to remember a
    // new upload.
    if (hash) {
        m_hashes.emplace_back(path, *hash);
    }
    const std::optional<std::string> address = hash ? m_cache.lookup(*hash) : std::nullopt;
    const auto useCached = [this, index, photo](const std::string& at) {
        m_current->input.photos[photo].onSite = at;
        resolvePhoto(index, photo + 1);
    };
    if (!address || !isSitePhoto(m_session.site(), *address)) {
        resolvePhoto(index, photo + 1);
        return;
    }
    // Addresses get here after a 200 in this run or after a publication that used them.
    if (m_checked.contains(*address)) {
        useCached(*address);
        return;
    }
    // The site keeps an uploaded photo only while an offer shows it: one
    // look per address and run, without the seller's token.
    m_session.transport().send(
        photoLookRequest(m_session.site(), *address),
        m_lifeline.guard([this, index, photo, hash = *hash, address = *address,
                          useCached](const HttpResponse& answer) {
            if (answer.status == 200) {
                m_checked.insert(address);
                useCached(address);
                return;
            }
            // Without a 200 the entry leaves the cache and `onSite` stays empty, so the photo goes
            // up again.
            m_cache.forget(hash);
            m_events.say(index, formatted(texts::kPhotoGone, m_current->input.photos[photo].path));
            resolvePhoto(index, photo + 1);
        }));
}

void PublishAll::publish(std::size_t index) {
    PublishEvents events;
    events.progress = [this, index](const std::string& text, int, int) {
        m_events.say(index, text);
    };
    events.findings = [this, index](const std::vector<marketplace::Finding>& findings) {
        m_events.findings(index, findings);
    };
    // The job says its closing text just before `done`, so after a failure m_lastSaid holds the
    // reason that finished() reports.
    events.say = [this, index](const std::string& text) {
        m_lastSaid = text;
        m_events.say(index, text);
    };
    // finished() destroys m_job; called directly from here it would do so while the job's own
    // finish() is still running.
    events.done = m_lifeline.guard([this, index](bool published) {
        // The job ends inside its own answer: the next project starts after it.
        m_session.transport().after(
            0, m_lifeline.guard([this, index, published] { finished(index, published); }));
    });
    m_lastSaid.clear();
    m_job = std::make_unique<PublishJob>(m_session, m_photos, m_current->input,
                                         m_targets[index].offer, std::move(events));
    m_job->start();
}

void PublishAll::finished(std::size_t index, bool published) {
    const std::string& offer = m_targets[index].offer;
    if (!published) {
        m_job.reset();
        fail(index, formatted(texts::kNotSent, offer, m_lastSaid));
        return;
    }
    // Read before m_job is reset, as the addresses live in the job. Only a published project's
    // photos join the cache; one without a hash is passed over.
    for (const auto& uploaded : m_job->uploadedPhotos()) {
        const auto known = std::find_if(m_hashes.begin(), m_hashes.end(), [&](const auto& entry) {
            return entry.first == uploaded.first;
        });
        if (known != m_hashes.end()) {
            m_cache.remember(known->second, uploaded.second);
            m_checked.insert(uploaded.second);
        }
    }
    m_job.reset();
    const PublishRecord record{offer, m_events.now(), m_current->fingerprint};
    // The offer has changed by now, yet the project counts as failed, since without a record the
    // next run can't tell that it is unchanged.
    if (!m_events.record(index, record)) {
        fail(index, formatted(texts::kRecordNotKept, offer));
        return;
    }
    ++m_count.sent;
    m_events.line(index, formatted(texts::kSentTo, offer));
    next(index + 1);
}

void PublishAll::fail(std::size_t index, const std::string& text) {
    ++m_count.failed;
    m_events.line(index, text);
    next(index + 1);
}

std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
#ifdef _WIN32
    // The Windows function takes its arguments in the opposite order to gmtime_r.
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    std::array<char, 32> text{};
    // strftime returns the number of characters written, which becomes the string's length: 20 for
    // a four-digit year.
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &utc)};
}

} // namespace lotrix::publish

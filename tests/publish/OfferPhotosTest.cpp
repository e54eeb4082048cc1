/*
 * Checks readOfferPhotos() without a network or a key store. Gallery plays both parts for the
 * Session: it records requests, answers them from a queue and hands out the kept credentials. Its
 * callbacks run inside the call, so read() can build a session, ask for one offer and return the
 * result without an event loop. A test therefore fills answers, or clears kept, before it calls
 * read().
 */
#include "publish/OfferPhotos.h"

#include "publish/ApiAnswers.h"
#include "support/RecordingMessageSink.h"

#include <deque>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace lotrix::publish {
namespace {

const SiteEndpoints kSite = endpointsFor(Environment::Production);

// The site's answers in order, and a seller signed in or not.
class Gallery final : public Transport, public SecretStore {
public:
    // The request is recorded before the queue is checked, so an unexpected one still shows in
    // sent. With no answer left the assertion returns without calling done, and read() then
    // reports that no result came.
    void send(HttpRequest request, std::function<void(HttpResponse)> done) override {
        sent.push_back(request);
        ASSERT_FALSE(answers.empty()) << request.method << ' ' << request.url;
        HttpResponse answer = answers.front();
        // The answer leaves the queue before done runs, because the callback may send another
        // request and must find the next answer in front.
        answers.pop_front();
        done(answer);
    }
    // Delays are run at once, so a wait asked for by the code under test takes no time here.
    void after(std::int64_t, std::function<void()> then) override { then(); }
    std::int64_t nowMs() const override { return 1'000; }
    void load(std::function<void(std::optional<Credentials>)> done) override { done(kept); }
    void save(const Credentials&, std::function<void(bool)> done) override { done(true); }
    void forget(std::function<void(bool)> done) override { done(true); }

    std::deque<HttpResponse> answers;
    std::vector<HttpRequest> sent;
    // With these credentials the session goes straight to the offer: the first test counts a
    // single request, and it carries "Bearer access".
    std::optional<Credentials> kept = Credentials{{"id", "s"}, {"access", "refresh", 10'000'000}};
};

// The session and got are locals, and the callback holds got by reference. That works because
// Gallery answers before readOfferPhotos() returns.
OfferPhotos read(Gallery& site, const std::string& offer = "77") {
    test::RecordingMessageSink sink;
    Session session(kSite, site, site, sink);
    // Loading comes first, since it is what passes kept to the session. The result is ignored so
    // that the signed-out case takes the same path.
    session.load([](bool) {});
    std::optional<OfferPhotos> got;
    readOfferPhotos(session, offer, [&got](OfferPhotos photos) { got = std::move(photos); });
    EXPECT_TRUE(got.has_value());
    return got.value_or(OfferPhotos{});
}

TEST(OfferPhotosRead, GivesTheGalleryOnThePhotoHostOnly) {
    Gallery site;
    // Six entries come down to two. A plain string and an object with a url are both accepted; the
    // third host merely begins with the right name, the fourth uses http, the fifth is foreign and
    // the sixth repeats the first.
    site.answers = {{200,
                     {},
                     R"({"name":"Rower","images":[
                         "https://a.allegroimg.com/original/1.jpg",
                         {"url":"https://a.allegroimg.com/original/2.jpg"},
                         "https://a.allegroimg.com.evil.example/original/3.jpg",
                         "http://a.allegroimg.com/original/4.jpg",
                         "https://obce.example/5.jpg",
                         "https://a.allegroimg.com/original/1.jpg"]})",
                     {}}};
    const OfferPhotos photos = read(site);
    // This has to stop the test on failure, because sent[0] is read next.
    ASSERT_EQ(site.sent.size(), 1u);
    EXPECT_EQ(site.sent[0].method, "GET");
    EXPECT_EQ(site.sent[0].url, "https://api.allegro.pl/sale/product-offers/77");
    EXPECT_EQ(headerValue(site.sent[0].headers, "Authorization"), "Bearer access");
    // Bounded as every answer of the site is.
    EXPECT_EQ(site.sent[0].bounds.maxBytes, std::size_t{16} * 1024 * 1024);
    // The size limit above is 16 * 1024 * 1024 = 16777216 bytes. The time limit is checked just
    // for being set, so its length can change without touching this test.
    EXPECT_GT(site.sent[0].bounds.deadlineMs, 0);
    EXPECT_TRUE(photos.ok);
    EXPECT_EQ(photos.images, (std::vector<std::string>{"https://a.allegroimg.com/original/1.jpg",
                                                       "https://a.allegroimg.com/original/2.jpg"}));
    EXPECT_TRUE(photos.reason.empty());
}

TEST(OfferPhotosRead, TakesNoMoreThanTheSitesCap) {
    nlohmann::json images = nlohmann::json::array();
    for (int i = 0; i < 40; ++i) {
        images.push_back("https://a.allegroimg.com/original/" + std::to_string(i) + ".jpg");
    }
    Gallery site;
    site.answers = {{200, {}, nlohmann::json{{"images", images}}.dump(), {}}};
    const OfferPhotos photos = read(site);
    EXPECT_TRUE(photos.ok);
    // Of the addresses numbered 0 to 39 the first 16 stay in order, so the last one kept is number
    // 15. The size is asserted first because back() needs a non-empty list.
    ASSERT_EQ(photos.images.size(), 16u);
    EXPECT_EQ(photos.images.back(), "https://a.allegroimg.com/original/15.jpg");
}

TEST(OfferPhotosRead, SaysWhyThereAreNone) {
    struct Case {
        const char* name;
        HttpResponse answer;
        std::string reason;
    };
    // The cases cover refusals by status, an answer broken off for its size, a body of the wrong
    // shape, and a valid offer whose photos are all filtered out. The last one has status 200 and
    // still needs a reason.
    const std::vector<Case> cases = {
        {"not found",
         {404, {}, R"({"errors":[{"code":"NotFoundException"}]})", {}},
         "Nie ma oferty o numerze 77."},
        {"someone else's", {403, {}, {}, {}}, "Oferta 77 nie należy do zalogowanego konta."},
        {"the site's error",
         {500, {}, R"({"errors":[{"message":"x","userMessage":"Spróbuj później."}]})", {}},
         "Allegro odpowiedziało błędem 500. Spróbuj później."},
        {"an answer past the cap",
         {0, {}, {}, {}, HttpResponse::Failure::TooLarge},
         "Odpowiedź Allegro jest większa niż 16 MiB, więc została przerwana."},
        {"not an offer", {200, {}, "[1,2]", {}}, "Allegro odpowiedziało w nieznany sposób."},
        {"only foreign photos",
         {200, {}, R"({"images":["https://obce.example/1.jpg"]})", {}},
         "Oferta 77 nie ma zdjęć w galerii."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gallery site;
        // One answer is queued per case, so a second request for the same offer would fail in
        // send().
        site.answers = {c.answer};
        const OfferPhotos photos = read(site);
        EXPECT_TRUE(photos.images.empty());
        EXPECT_EQ(photos.reason, c.reason);
    }
}

TEST(OfferPhotosRead, WithoutASignInAsksNothingAndPointsToSigningIn) {
    Gallery site;
    // The credentials must go before read() loads them. The answer queue is empty as well, so a
    // request would also trip the assertion in send().
    site.kept.reset();
    const OfferPhotos photos = read(site);
    EXPECT_TRUE(site.sent.empty());
    EXPECT_FALSE(photos.ok);
    // Just the quoted command name is looked for, which leaves the rest of the sentence free to
    // change.
    EXPECT_NE(photos.reason.find("„Wyślij do oferty…”"), std::string::npos) << photos.reason;
}

} // namespace
} // namespace lotrix::publish

#include "description/MarketplaceJson.h"
#include "publish/ApiAnswers.h"
#include "publish/ApiRequests.h"
#include "publish/Credentials.h"
#include "publish/DeviceFlow.h"
#include "publish/PublishInput.h"
#include "publish/PublishJob.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

namespace lotrix::publish {
namespace {

namespace fs = std::filesystem;

std::string header(const HttpRequest& request, const std::string& name) {
    return headerValue(request.headers, name).value_or("<none>");
}

const SiteEndpoints kSite = endpointsFor(Environment::Production);
const ClientKeys kClient{"id", "sekret"};

TEST(PublishRequests, ApiRequestsCarryTheSitesHeaders) {
    const std::vector<HttpRequest> requests = {
        offersRequest(kSite, "rower górski", {"ACTIVE", "INACTIVE"}, 200),
        offerRequest(kSite, "123"), patchOfferRequest(kSite, "123", "{}"),
        *operationRequest(kSite, "123", "/sale/product-offers/123/operations/9"),
        uploadRequest(kSite, "\xFF\xD8\xFF", "image/jpeg")};
    for (const HttpRequest& request : requests) {
        SCOPED_TRACE(request.url);
        EXPECT_EQ(header(request, "Accept"), "application/vnd.allegro.public.v1+json");
        EXPECT_EQ(header(request, "Accept-Language"), "pl-PL");
        EXPECT_EQ(header(request, "User-Agent"),
                  "Lotrix/2.1.0 (+https://github.com/lotrix/lotrix)");
        // The bearer is the session's to add, so no request holds a token.
        EXPECT_EQ(header(request, "Authorization"), "<none>");
    }
    EXPECT_EQ(requests[0].url,
              "https://api.allegro.pl/sale/offers?limit=100&offset=200&name=rower%20g%C3%B3rski"
              "&publication.status=ACTIVE&publication.status=INACTIVE");
    EXPECT_EQ(requests[2].method, "PATCH");
    EXPECT_EQ(header(requests[2], "Content-Type"), "application/vnd.allegro.public.v1+json");
    EXPECT_EQ(requests[3].url, "https://api.allegro.pl/sale/product-offers/123/operations/9");
    EXPECT_EQ(requests[4].url, "https://upload.allegro.pl/sale/images");
    EXPECT_EQ(header(requests[4], "Content-Type"), "image/jpeg");
}

TEST(PublishRequests, AuthorisationIsAFormWithBasicAuthentication) {
    const HttpRequest device = deviceCodeRequest(kSite, kClient);
    EXPECT_EQ(device.url, "https://allegro.pl/auth/oauth/device");
    EXPECT_EQ(device.body, "client_id=id&scope=allegro%3Aapi%3Asale%3Aoffers%3Aread%20allegro%"
                           "3Aapi%3Asale%3Aoffers%3Awrite");
    const HttpRequest poll = deviceTokenRequest(kSite, kClient, "d/c");
    EXPECT_EQ(poll.url, "https://allegro.pl/auth/oauth/token");
    EXPECT_EQ(
        poll.body,
        "grant_type=urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Adevice_code&device_code=d%2Fc");
    const HttpRequest refresh = refreshRequest(kSite, kClient, "r+1");
    EXPECT_EQ(refresh.body, "grant_type=refresh_token&refresh_token=r%2B1");
    for (const HttpRequest* request : {&device, &poll, &refresh}) {
        EXPECT_EQ(request->method, "POST");
        EXPECT_EQ(header(*request, "Authorization"), "Basic aWQ6c2VrcmV0"); // id:sekret
        EXPECT_EQ(header(*request, "Content-Type"), "application/x-www-form-urlencoded");
    }
    const HttpRequest registration = registerRequest(kSite, "K0D", "Lotrix-abc", "ssid");
    EXPECT_EQ(registration.url, "https://api.allegro.pl/register");
    EXPECT_EQ(nlohmann::json::parse(registration.body),
              nlohmann::json::parse(R"({"code":"K0D","client_name":"Lotrix-abc",
                  "redirect_uris":["http://localhost"],"software_statement_id":"ssid"})"));
    const std::string name = newClientName();
    EXPECT_TRUE(name.starts_with("Lotrix-") && name.size() >= 3 && name.size() <= 50) << name;
    EXPECT_NE(name, newClientName());
}

TEST(PublishRequests, OnlyLoopbackBasesReplaceTheHosts) {
    for (const char* base : {"http://127.0.0.1:8080", "http://localhost", "http://[::1]:9/x"}) {
        EXPECT_TRUE(endpointsAt(Environment::Sandbox, base)) << base;
    }
    for (const char* base : {"https://127.0.0.1", "http://127.0.0.1.example.pl",
                             "http://localhost:x", "http://example.pl", "http://10.0.0.1", ""}) {
        EXPECT_FALSE(endpointsAt(Environment::Sandbox, base)) << base;
    }
    EXPECT_EQ(endpointsAt(Environment::Sandbox, "http://127.0.0.1:5/")->uploadBase,
              "http://127.0.0.1:5");
    EXPECT_EQ(endpointsFor(Environment::Sandbox).apiBase,
              "https://api.allegro.pl.allegrosandbox.pl");
}

TEST(PublishAnswers, ReadsWhatTheSiteSends) {
    const auto code = readDeviceCode(R"({"device_code":"d","user_code":"ABC","expires_in":3600,
        "interval":5,"verification_uri":"https://allegro.pl/skojarz"})");
    ASSERT_TRUE(code);
    EXPECT_EQ(code->intervalSeconds, 5);
    EXPECT_FALSE(readDeviceCode(R"({"device_code":"d"})"));
    EXPECT_EQ(readTokens(R"({"access_token":"a","refresh_token":"r","expires_in":10})", 1000),
              (Tokens{"a", "r", 11000}));
    EXPECT_FALSE(readTokens("not json", 0));
    const auto page = readOffersPage(R"({"offers":[{"id":"1","name":"Rower",
        "primaryImage":{"url":"https://a/1.jpg"},"publication":{"status":"ACTIVE"}}],"totalCount":7})");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->offers,
              (std::vector<OfferSummary>{{"1", "Rower", "ACTIVE", "https://a/1.jpg"}}));
    EXPECT_EQ(page->totalCount, 7u);
    EXPECT_EQ(
        readOffer(R"({"name":"R","images":["https://a/1.jpg",{"url":"https://a/2.jpg"}]})")->images,
        (std::vector<std::string>{"https://a/1.jpg", "https://a/2.jpg"}));
    EXPECT_EQ(readUploadLocation(R"({"location":"https://a/x.jpg","expiresAt":"z"})"),
              "https://a/x.jpg");
    EXPECT_EQ(retryAfterSeconds({429, {{"retry-after", "7"}}, {}, {}}, 1), 7);
    EXPECT_EQ(retryAfterSeconds({429, {{"Retry-After", "soon"}}, {}, {}}, 1), 1);
}

TEST(PublishAnswers, SiteErrorsLandAtTheirSectionsAndItems) {
    const auto findings = siteFindings(readSiteErrors(R"({"errors":[
        {"code":"InvalidHtml","message":"Invalid tag","userMessage":"Niedozwolony znacznik",
         "path":"description.sections[2].items[1].content"},
        {"code":"S","message":"Section","path":"description.sections[4]"},
        {"code":"G","message":"Gallery","userMessage":"","path":"images"},
        {"code":"X","message":"Other","path":null}]})"));
    using marketplace::Finding;
    EXPECT_EQ(findings, (std::vector<Finding>{{Finding::Level::Error, "sections[2].items[1]",
                                               "Niedozwolony znacznik (InvalidHtml)"},
                                              {Finding::Level::Error, "sections[4]", "Section (S)"},
                                              {Finding::Level::Error, "images", "Gallery (G)"},
                                              {Finding::Level::Error, "oferta", "Other (X)"}}));
}

struct FlowStep {
    const char* name;
    HttpResponse answer;
    DeviceFlow::State state;
    std::int64_t interval;
};

class DeviceFlowSteps : public testing::TestWithParam<FlowStep> {};

TEST_P(DeviceFlowSteps, AnswerToAPoll) {
    const FlowStep& step = GetParam();
    DeviceFlow flow(DeviceCode{"d", "U", "https://x", "", 60, 5}, 0);
    EXPECT_EQ(flow.nextPollAtMs(), 5000);
    EXPECT_EQ(flow.onAnswer(step.answer, 5000), step.state);
    EXPECT_EQ(flow.intervalMs(), step.interval);
    if (step.state == DeviceFlow::State::Waiting) {
        EXPECT_EQ(flow.nextPollAtMs(), 5000 + step.interval);
    }
}

HttpResponse error(int status, const std::string& code) {
    return {status, {}, R"({"error":")" + code + R"("})", {}};
}

INSTANTIATE_TEST_SUITE_P(
    Poll, DeviceFlowSteps,
    testing::Values(
        FlowStep{"pending", error(400, "authorization_pending"), DeviceFlow::State::Waiting, 5000},
        FlowStep{"slowDown", error(400, "slow_down"), DeviceFlow::State::Waiting, 10000},
        FlowStep{"tooMany", {429, {}, {}, {}}, DeviceFlow::State::Waiting, 10000},
        FlowStep{"noConnection", {0, {}, {}, "timeout"}, DeviceFlow::State::Waiting, 10000},
        FlowStep{"denied", error(400, "access_denied"), DeviceFlow::State::Denied, 5000},
        FlowStep{"usedCode", error(400, "invalid_request"), DeviceFlow::State::Expired, 5000},
        FlowStep{"unknown", error(400, "invalid_grant"), DeviceFlow::State::Failed, 5000},
        FlowStep{"approved",
                 {200, {}, R"({"access_token":"a","refresh_token":"r","expires_in":9})", {}},
                 DeviceFlow::State::Authorized,
                 5000}),
    [](const testing::TestParamInfo<FlowStep>& row) { return std::string(row.param.name); });

TEST(DeviceFlowLife, EndsAtExpiryAndOnCancel) {
    DeviceFlow flow(DeviceCode{"d", "U", "https://x", "", 60, 5}, 0);
    EXPECT_EQ(flow.checkExpiry(59'999), DeviceFlow::State::Waiting);
    EXPECT_EQ(flow.onAnswer(error(400, "authorization_pending"), 60'000),
              DeviceFlow::State::Expired);
    DeviceFlow cancelled(DeviceCode{"d", "U", "https://x", "", 60, 5}, 0);
    cancelled.cancel();
    EXPECT_EQ(cancelled.onAnswer({200, {}, {}, {}}, 1), DeviceFlow::State::Cancelled);
}

TEST(PublishPhotos, OfferPhotosFirstThenNewOnesOnce) {
    EXPECT_EQ(mergedImages({"a", "b"}, {"c", "a", "d", "c"}),
              (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(uploadMediaType("\x89PNG\r\n\x1A\nrest"), "image/png");
    EXPECT_EQ(uploadMediaType(std::string("RIFF\0\0\0\0WEBPVP8 ", 16)), "image/webp");
    EXPECT_EQ(uploadMediaType("\xFF\xD8\xFF\xE0"), "image/jpeg");
    EXPECT_EQ(uploadMediaType("BM...."), "");
}

TEST(PublishPhotos, LocalPhotosOfTheFormWithAbsolutePaths) {
    AuctionForm form;
    form.m_mainHeader = "Rower";
    form.m_description = "<p>Opis</p><img src=\"file:///zdjecia/jeden.png\"><img src=\"dwa.jpg\">"
                         "<img src=\"https://zdjecia.example.pl/web.jpg\">";
    const PublishInput input = publishInputFromForm(form, "/dane/");
    EXPECT_EQ(input.photos, (std::vector<LocalPhoto>{{"/zdjecia/jeden.png", std::nullopt},
                                                     {"/dane/dwa.jpg", std::nullopt}}));
    EXPECT_EQ(input.description.images,
              (std::vector<std::string>{"https://zdjecia.example.pl/web.jpg"}));
}

TEST(PublishKeys, KeptInAFileForTheOwnerOnly) {
    const fs::path dir = test::freshDataDir("publish-keys");
    const std::string path = (dir / "lotrix" / "allegro-sandbox.json").string();
    const Credentials credentials{{"id", "sekret"}, {"a", "r", 42}};
    test::RecordingMessageSink sink;
    ASSERT_TRUE(saveCredentialsFile(path, credentials, sink));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dir / "lotrix").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(loadCredentialsFile(path, sink), credentials);
    test::writeBytes(path, "{\"client_id\": 5}");
    EXPECT_FALSE(loadCredentialsFile(path, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text.find("sekret"), std::string::npos);
    EXPECT_TRUE(removeCredentialsFile(path, sink));
    EXPECT_FALSE(fs::exists(path));
}

// A site answering from a script, with a clock the test moves.
class ScriptedSite final : public Transport, public SecretStore, public PhotoPreparer {
public:
    void send(HttpRequest request, std::function<void(HttpResponse)> done) override {
        sent.push_back(request);
        ASSERT_FALSE(answers.empty()) << request.method << ' ' << request.url;
        HttpResponse answer = answers.front();
        answers.pop_front();
        done(answer);
    }
    void after(std::int64_t ms, std::function<void()> then) override {
        waited.push_back(ms);
        now += ms;
        then();
    }
    std::int64_t nowMs() const override { return now; }
    void load(std::function<void(std::optional<Credentials>)> done) override { done(kept); }
    void save(const Credentials& credentials, std::function<void(bool)> done) override {
        kept = credentials;
        done(true);
    }
    void forget(std::function<void(bool)> done) override {
        kept.reset();
        done(true);
    }
    PreparedPhoto prepare(const std::string& path) override {
        return {"bytes of " + path, "image/png", 800, {}};
    }

    std::deque<HttpResponse> answers;
    std::vector<HttpRequest> sent;
    std::vector<std::int64_t> waited;
    std::optional<Credentials> kept = Credentials{{"id", "s"}, {"old-access", "old-refresh", 0}};
    std::int64_t now = 1'000'000;
};

struct Published {
    bool ok = false;
    std::vector<std::string> said;
    std::vector<marketplace::Finding> findings;
};

Published publish(ScriptedSite& site, PublishInput input) {
    test::RecordingMessageSink sink;
    Session session(kSite, site, site, sink);
    Published result;
    session.load([](bool) {});
    PublishJob job(session, site, std::move(input), "77",
                   {[](const std::string&, int, int) {},
                    [&](const auto& findings) {
                        result.findings.insert(result.findings.end(), findings.begin(),
                                               findings.end());
                    },
                    [&](const std::string& text) { result.said.push_back(text); },
                    [&](bool ok) { result.ok = ok; }});
    job.start();
    return result;
}

PublishInput withLocalPhoto() {
    PublishInput input;
    input.description.sections = {{{marketplace::Item::text("<p>Opis</p>")}},
                                  {{marketplace::Item::image("/zdjecia/a.png")}}};
    input.description.sections[1].items[0].localFile = true;
    input.photos = {{"/zdjecia/a.png", PhotoPlace{1, 0}}};
    return input;
}

const HttpResponse kFreshTokens{
    200, {}, R"({"access_token":"new","refresh_token":"new-r","expires_in":3600})", {}};

TEST(PublishJobRun, RefreshesUploadsAndWaitsForTheOperation) {
    ScriptedSite site;
    site.answers = {
        kFreshTokens,
        {200, {}, R"({"name":"Rower","images":["https://a/old.jpg"]})", {}},
        {201, {}, R"({"location":"https://a/new.png"})", {}},
        {409, {}, {}, {}},
        {202, {{"Location", "/sale/product-offers/77/operations/1"}, {"retry-after", "2"}}, {}, {}},
        {202, {{"retry-after", "3"}}, {}, {}},
        {303, {{"Location", "/sale/product-offers/77"}}, {}, {}}};
    const Published result = publish(site, withLocalPhoto());
    EXPECT_TRUE(result.ok);
    ASSERT_EQ(site.sent.size(), 7u);
    EXPECT_EQ(site.sent[0].body, "grant_type=refresh_token&refresh_token=old-refresh");
    EXPECT_EQ(header(site.sent[1], "Authorization"), "Bearer new");
    EXPECT_EQ(site.sent[2].body, "bytes of /zdjecia/a.png");
    EXPECT_EQ(site.sent[3].body, site.sent[4].body);
    const auto body = nlohmann::json::parse(site.sent[4].body);
    EXPECT_EQ(body["images"],
              nlohmann::json::parse(R"(["https://a/old.jpg","https://a/new.png"])"));
    EXPECT_EQ(body["description"]["sections"][1]["items"][0]["url"], "https://a/new.png");
    EXPECT_EQ(site.sent[5].url, "https://api.allegro.pl/sale/product-offers/77/operations/1");
    EXPECT_EQ(site.waited, (std::vector<std::int64_t>{5000, 2000, 3000}));
    EXPECT_EQ(site.kept->tokens.refresh, "new-r");
}

TEST(PublishJobRun, StopsBeforeSendingWhatCannotBeTaken) {
    ScriptedSite refused;
    PublishInput broken = withLocalPhoto();
    broken.description.sections[0].items[0].value = "<p>Opis<br></p>";
    EXPECT_FALSE(publish(refused, broken).ok);
    EXPECT_TRUE(refused.sent.empty());

    ScriptedSite full;
    full.kept->tokens.expiresAtMs = full.now + 3'600'000;
    full.answers = {
        {200,
         {},
         R"({"name":"R","images":["1","2","3","4","5","6","7","8","9","10","11","12","13","14","15","16"]})",
         {}}};
    const Published tooMany = publish(full, withLocalPhoto());
    EXPECT_FALSE(tooMany.ok);
    EXPECT_EQ(full.sent.size(), 1u);
    EXPECT_EQ(tooMany.said.back(), "Oferta miałaby 17 zdjęć, a Allegro przyjmuje najwyżej 16. Usuń "
                                   "część zdjęć oferty albo opisu.");
}

TEST(PublishJobRun, SiteRefusalAtItsSectionsAndOneRetryAfter401) {
    ScriptedSite site;
    site.kept->tokens.expiresAtMs = site.now + 3'600'000;
    site.answers = {{401, {}, {}, {}},
                    kFreshTokens,
                    {200, {}, R"({"name":"R","images":[]})", {}},
                    {201, {}, R"({"location":"https://a/new.png"})", {}},
                    {422,
                     {},
                     R"({"errors":[{"code":"InvalidHtml","message":"Invalid HTML subset",
                        "path":"description.sections[0].items[0].content"}]})",
                     {}}};
    const Published result = publish(site, withLocalPhoto());
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(result.findings.size(), 1u);
    EXPECT_EQ(result.findings[0].path, "sections[0].items[0]");
    EXPECT_EQ(header(site.sent[0], "Authorization"), "Bearer old-access");
    EXPECT_EQ(header(site.sent[2], "Authorization"), "Bearer new");
}

} // namespace
} // namespace lotrix::publish

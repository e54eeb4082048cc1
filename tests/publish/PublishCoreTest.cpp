/*
 * Checks the publishing core without a network, from the text of single requests up to a whole
 * publication. The first tests call request builders and answer readers directly and compare exact
 * URLs, bodies and values. The device flow and the credentials file are tested alone, with times
 * passed in by hand and a fresh folder. The later tests run Session and PublishJob against
 * ScriptedSite, which is transport, clock, secret store and photo preparer at once. Its callbacks
 * run before the call returns, so a publication is over when publish() returns, and a test then
 * reads what was sent, waited and said.
 */
#include "description/MarketplaceJson.h"
#include "publish/ApiAnswers.h"
#include "publish/ApiRequests.h"
#include "publish/Credentials.h"
#include "publish/DeviceFlow.h"
#include "publish/PublishInput.h"
#include "publish/PublishJob.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

namespace lotrix::publish {
namespace {

namespace fs = std::filesystem;

// Gives an absent header a visible value, so a missing header and an empty one compare differently
// and a test can expect absence with a plain string.
std::string header(const HttpRequest& request, const std::string& name) {
    return headerValue(request.headers, name).value_or("<none>");
}

const SiteEndpoints kSite = endpointsFor(Environment::Production);
const ClientKeys kClient{"id", "sekret"};

TEST(PublishRequests, ApiRequestsCarryTheSitesHeaders) {
    // The checks after the loop pick requests by index, so this order matters. operationRequest
    // yields an optional because it refuses addresses outside the given offer; this path belongs
    // to offer 123, so it is dereferenced at once.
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
    // The limit of 100 comes from the builder, only the offset is passed in. The space becomes
    // %20, the letter ó its two UTF-8 bytes C3 B3, and several statuses repeat the parameter
    // instead of sharing one.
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
    // The slash in the code is there to show that values are encoded: it has to arrive as %2F.
    const HttpRequest poll = deviceTokenRequest(kSite, kClient, "d/c");
    EXPECT_EQ(poll.url, "https://allegro.pl/auth/oauth/token");
    EXPECT_EQ(
        poll.body,
        "grant_type=urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Adevice_code&device_code=d%2Fc");
    // A bare plus in a form body is read back as a space, which would change the refresh token; it
    // must go out as %2B.
    const HttpRequest refresh = refreshRequest(kSite, kClient, "r+1");
    EXPECT_EQ(refresh.body, "grant_type=refresh_token&refresh_token=r%2B1");
    for (const HttpRequest* request : {&device, &poll, &refresh}) {
        EXPECT_EQ(request->method, "POST");
        EXPECT_EQ(header(*request, "Authorization"), "Basic aWQ6c2VrcmV0"); // id:sekret
        EXPECT_EQ(header(*request, "Content-Type"), "application/x-www-form-urlencoded");
    }
    const HttpRequest registration = registerRequest(kSite, "K0D", "Lotrix-abc", "ssid");
    EXPECT_EQ(registration.url, "https://api.allegro.pl/register");
    // Both sides are parsed before comparing, so key order and spacing in the body do not matter.
    EXPECT_EQ(nlohmann::json::parse(registration.body),
              nlohmann::json::parse(R"({"code":"K0D","client_name":"Lotrix-abc",
                  "redirect_uris":["http://localhost"],"software_statement_id":"ssid"})"));
    // Each registration needs a name of its own: two calls in a row must differ, and the length
    // has to stay between 3 and 50 characters.
    const std::string name = newClientName();
    EXPECT_TRUE(name.starts_with("Lotrix-") && name.size() >= 3 && name.size() <= 50) << name;
    EXPECT_NE(name, newClientName());
}

TEST(PublishRequests, OnlyLoopbackBasesReplaceTheHosts) {
    // A port, no port, a bracketed IPv6 address and a trailing path are all accepted, as long as
    // the scheme is http and the host is loopback.
    for (const char* base : {"http://127.0.0.1:8080", "http://localhost", "http://[::1]:9/x"}) {
        EXPECT_TRUE(endpointsAt(Environment::Sandbox, base)) << base;
    }
    // The second base begins with a loopback address but names another host, so comparing prefixes
    // is not enough. A port that is no number, https, a private network address and an empty base
    // are refused too.
    for (const char* base : {"https://127.0.0.1", "http://127.0.0.1.example.pl",
                             "http://localhost:x", "http://example.pl", "http://10.0.0.1", ""}) {
        EXPECT_FALSE(endpointsAt(Environment::Sandbox, base)) << base;
    }
    // The trailing slash is dropped, because the paths joined to a base begin with one themselves.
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
    // An answer lacking the needed fields yields no value at all, not a half-filled one.
    EXPECT_FALSE(readDeviceCode(R"({"device_code":"d"})"));
    // The life is in seconds and the clock in milliseconds: 10 s received at 1000 ms ends at 1000
    // + 10 * 1000 = 11000.
    EXPECT_EQ(readTokens(R"({"access_token":"a","refresh_token":"r","expires_in":10})", 1000),
              (Tokens{"a", "r", 11000}));
    EXPECT_FALSE(readTokens("not json", 0));
    const auto page = readOffersPage(R"({"offers":[{"id":"1","name":"Rower",
        "primaryImage":{"url":"https://a/1.jpg"},"publication":{"status":"ACTIVE"}}],"totalCount":7})");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->offers,
              (std::vector<OfferSummary>{{"1", "Rower", "ACTIVE", "https://a/1.jpg"}}));
    EXPECT_EQ(page->totalCount, 7u);
    // Photos may come as bare strings or as objects with a url, even mixed in one list; both forms
    // end up as plain addresses in the order sent.
    EXPECT_EQ(
        readOffer(R"({"name":"R","images":["https://a/1.jpg",{"url":"https://a/2.jpg"}]})")->images,
        (std::vector<std::string>{"https://a/1.jpg", "https://a/2.jpg"}));
    EXPECT_EQ(readUploadLocation(R"({"location":"https://a/x.jpg","expiresAt":"z"})"),
              "https://a/x.jpg");
    // HttpResponse is filled in as status, headers, body and error text. The header name matches
    // in either case, and a value that is no number gives the fallback passed as the second
    // argument.
    EXPECT_EQ(retryAfterSeconds({429, {{"retry-after", "7"}}, {}, {}}, 1), 7);
    EXPECT_EQ(retryAfterSeconds({429, {{"Retry-After", "soon"}}, {}, {}}, 1), 1);
}

TEST(PublishAnswers, NumbersAndWaitsWithoutOverflow) {
    // The life sent is the largest signed 64-bit number, so turning it into milliseconds as it
    // stands would overflow. It is cut to one day first: 1000 + 86,400,000.
    EXPECT_EQ(
        readTokens(R"({"access_token":"a","refresh_token":"r","expires_in":9223372036854775807})",
                   1000)
            ->expiresAtMs,
        1000 + 86'400'000);
    // The largest unsigned 64-bit number would turn into -1 if simply cast to a signed one, and
    // the tokens would look expired at once. It has to hit the same one-day cap.
    EXPECT_EQ(
        readTokens(R"({"access_token":"a","refresh_token":"r","expires_in":18446744073709551615})",
                   0)
            ->expiresAtMs,
        86'400'000);
    const auto code = readDeviceCode(R"({"device_code":"d","user_code":"U","expires_in":1e300,
        "interval":18446744073709551615,"verification_uri":"https://allegro.pl/x"})");
    EXPECT_FALSE(code); // a life that is no whole number
    // Here the life is a whole number, so it is read, but cut to 3600 s. The interval does not fit
    // a signed 64-bit number and stops at that type's maximum instead of wrapping.
    const auto weeks = readDeviceCode(R"({"device_code":"d","user_code":"U","expires_in":99999999,
        "interval":18446744073709551615,"verification_uri":"https://allegro.pl/x"})");
    ASSERT_TRUE(weeks);
    EXPECT_EQ(weeks->expiresInSeconds, 3600);
    EXPECT_EQ(weeks->intervalSeconds, std::numeric_limits<std::int64_t>::max());
    // Twenty digits do not fit 64 bits. The value saturates rather than falling back to 1, so a
    // huge wait stays huge and siteWaitMs can turn it down.
    EXPECT_EQ(retryAfterSeconds({409, {{"Retry-After", "99999999999999999999"}}, {}, {}}, 1),
              std::numeric_limits<std::int64_t>::max());
    // A negative wait counts as unreadable and gives the fallback.
    EXPECT_EQ(retryAfterSeconds({409, {{"Retry-After", "-5"}}, {}, {}}, 1), 1);
    // With the default pace a wait is raised to at least 1000 ms and accepted up to 120 s. From
    // 121 s on there is no value, which tells the caller to give up rather than wait. The bound is
    // checked in seconds as large as the type holds, so the conversion must not overflow.
    // quickPace() has no lower floor: 0 stays 0.
    const SitePace pace;
    EXPECT_EQ(siteWaitMs(0, pace), 1000);
    EXPECT_EQ(siteWaitMs(120, pace), 120'000);
    EXPECT_EQ(siteWaitMs(121, pace), std::nullopt);
    EXPECT_EQ(siteWaitMs(std::numeric_limits<std::int64_t>::max(), pace), std::nullopt);
    EXPECT_EQ(siteWaitMs(0, quickPace()), 0);
    // Nesting past the cap reads as no answer, however it is hidden in strings.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    EXPECT_FALSE(readOffer(R"({"name":"R","x":)" + deep + "}"));
    // The brackets inside the name are text and must not count as nesting. The real depth is 61,
    // the object and its 60 arrays, and that is still read.
    EXPECT_TRUE(
        readOffer(R"({"name":"[[[[","x":)" + std::string(60, '[') + std::string(60, ']') + "}"));
}

// What the JSON reader refuses is no answer, as one of the wrong shape is:
// the step fails in its own words.
TEST(PublishAnswers, RefusedJsonReadsAsNoAnswer) {
    // The tail shared by the next two answers. The first one is read, so the refusal of the second
    // can only come from its repeated key.
    const std::string tokens = R"("refresh_token":"r","expires_in":10)";
    EXPECT_TRUE(readTokens(R"({"access_token":"a",)" + tokens + "}", 0));
    EXPECT_FALSE(readTokens(R"({"access_token":"a","access_token":"b",)" + tokens + "}", 0));
    // 1e400 is beyond the range of a double, so the whole answer is refused rather than read as
    // infinity.
    EXPECT_FALSE(readTokens(R"({"access_token":"a","refresh_token":"r","expires_in":1e400})", 0));
    // A repeated key is refused at depth as well, not only in the outermost object.
    EXPECT_FALSE(readOffer(R"({"name":"R","description":{"sections":[],"sections":[]}})"));
    EXPECT_FALSE(readOffersPage(R"({"offers":[{"id":"1","id":"2"}],"totalCount":1})"));
    // This reader returns a list, so a refused answer shows as an empty one.
    EXPECT_TRUE(readSiteErrors(R"({"errors":[{"code":"A","code":"B"}]})").empty());
    // The same pattern for the credentials file: one text that is read, then the same text with a
    // repeated key.
    const std::string keys = R"("client_secret":"s","access_token":"a","refresh_token":"r",)"
                             R"("expires_at_ms":5)";
    EXPECT_TRUE(credentialsFromJson(R"({"client_id":"c",)" + keys + "}"));
    EXPECT_FALSE(credentialsFromJson(R"({"client_id":"c","client_id":"d",)" + keys + "}"));
    // Three nested arrays under an unknown key are enough for a refusal here, while readOffer
    // accepts sixty: the credentials file is read far more strictly than the site's answers.
    EXPECT_FALSE(credentialsFromJson(R"({"client_id":"c","x":[[[]]],)" + keys + "}"));
}

TEST(PublishRequests, OnlyTheSitesHostsAreAsked) {
    // The same list of addresses runs against the production hosts and a loopback base, so
    // replacing the hosts must not loosen the checks.
    const SiteEndpoints local = *endpointsAt(Environment::Production, "http://127.0.0.1:8080");
    for (const SiteEndpoints* site : {&kSite, &local}) {
        SCOPED_TRACE(site->apiBase);
        // A Location header may hold a path or a full address. A path gets the API base put in
        // front; a full address has to start from that base already.
        EXPECT_EQ(operationRequest(*site, "77", "/sale/product-offers/77/operations/1")->url,
                  site->apiBase + "/sale/product-offers/77/operations/1");
        EXPECT_TRUE(
            operationRequest(*site, "77", site->apiBase + "/sale/product-offers/77/operations/1"));
        // Each address breaks one rule: another scheme, a longer host that begins with the right
        // one, a host placed after an @, another port, an address without a scheme, another
        // offer's number, a missing operation number, and nothing at all.
        for (const std::string& elsewhere :
             {std::string("http://api.allegro.pl/sale/product-offers/77/operations/1"),
              std::string("https://api.allegro.pl.evil.pl/sale/product-offers/77/operations/1"),
              std::string("https://api.allegro.pl@evil.pl/sale/product-offers/77/operations/1"),
              std::string("http://127.0.0.1:8081/sale/product-offers/77/operations/1"),
              std::string("//evil.pl/sale/product-offers/77/operations/1"),
              std::string("/sale/product-offers/78/operations/1"),
              std::string("/sale/product-offers/77/operations/"), std::string()}) {
            EXPECT_FALSE(operationRequest(*site, "77", elsewhere)) << elsewhere;
            EXPECT_FALSE(isOfferAddress(*site, "77", elsewhere)) << elsewhere;
        }
        // The offer's address has to match to the end; anything after the number makes it a
        // different resource.
        EXPECT_TRUE(isOfferAddress(*site, "77", "/sale/product-offers/77"));
        EXPECT_FALSE(isOfferAddress(*site, "77", "/sale/product-offers/77/x"));
        EXPECT_TRUE(takesToken(*site, site->uploadBase + "/sale/images"));
        EXPECT_FALSE(takesToken(*site, site->authBase + "x/auth/oauth/token"));
    }
    // In production the sign-in host is separate from the API host. Token requests there carry
    // Basic authentication, and photos are served from another host, so neither address may get
    // the bearer.
    EXPECT_FALSE(takesToken(kSite, "https://allegro.pl/auth/oauth/token"));
    EXPECT_FALSE(takesToken(kSite, "https://a.allegroimg.com/original/1.jpg"));
    // Every request is bounded in size and time.
    const HttpRequest request = offerRequest(kSite, "77");
    EXPECT_EQ(request.bounds.maxBytes, 16u * 1024 * 1024);
    EXPECT_GT(request.bounds.silenceMs, 0);
    EXPECT_GT(request.bounds.deadlineMs, request.bounds.silenceMs);
    EXPECT_EQ(refreshRequest(kSite, kClient, "r").bounds.maxBytes, 16u * 1024 * 1024);
    // A large photo gets the time a slow line needs for it.
    EXPECT_EQ(uploadRequest(kSite, std::string(1'600'000, 'x'), "image/png").bounds.deadlineMs,
              request.bounds.deadlineMs + 100'000);
}

TEST(PublishAnswers, SiteErrorsLandAtTheirSectionsAndItems) {
    // The four errors cover the mapping. The leading "description." and the trailing field are cut
    // from the path, so the finding points at a section or an item. The user's message wins over
    // the technical one unless it is missing or empty, the code follows in brackets, and a null
    // path becomes "oferta".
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

// One answer to a first poll, with the state and the interval in milliseconds that the flow must
// have afterwards.
struct FlowStep {
    // Becomes part of the test's name through the generator below, so it has to be unique and hold
    // only letters and digits.
    const char* name;
    HttpResponse answer;
    DeviceFlow::State state;
    std::int64_t interval;
};

class DeviceFlowSteps : public testing::TestWithParam<FlowStep> {};

TEST_P(DeviceFlowSteps, AnswerToAPoll) {
    const FlowStep& step = GetParam();
    // The code lives 60 s and asks for a poll every 5 s. The flow starts at time 0, so the first
    // poll is due at 5000 ms and not at once.
    DeviceFlow flow(DeviceCode{"d", "U", "https://x", "", 60, 5}, 0);
    EXPECT_EQ(flow.nextPollAtMs(), 5000);
    EXPECT_EQ(flow.onAnswer(step.answer, 5000), step.state);
    EXPECT_EQ(flow.intervalMs(), step.interval);
    // Only a waiting flow has a next poll. It is counted from the moment of the answer with the
    // new interval: after slow_down that is 5000 + 10000 = 15000.
    if (step.state == DeviceFlow::State::Waiting) {
        EXPECT_EQ(flow.nextPollAtMs(), 5000 + step.interval);
    }
}

HttpResponse error(int status, const std::string& code) {
    return {status, {}, R"({"error":")" + code + R"("})", {}};
}

// A pending answer keeps the pace, while slow_down, a 429 and a lost connection all stretch the
// interval from 5000 to 10000 and keep the flow alive. The other errors end it: invalid_request
// counts as an expired code, and an error the flow does not know as a failure.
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
    // The life of 60 s ends exactly at 60,000 ms: one millisecond earlier the flow still waits,
    // and at the limit even an answer that says "pending" finds it expired.
    EXPECT_EQ(flow.checkExpiry(59'999), DeviceFlow::State::Waiting);
    EXPECT_EQ(flow.onAnswer(error(400, "authorization_pending"), 60'000),
              DeviceFlow::State::Expired);
    DeviceFlow cancelled(DeviceCode{"d", "U", "https://x", "", 60, 5}, 0);
    cancelled.cancel();
    // A poll may still be on its way when the user cancels. Its late answer, even a 200, must not
    // bring the flow back.
    EXPECT_EQ(cancelled.onAnswer({200, {}, {}, {}}, 1), DeviceFlow::State::Cancelled);
}

TEST(PublishPhotos, OfferPhotosFirstThenNewOnesOnce) {
    // The offer's own photos keep their places at the front. Of the new ones, "a" is already there
    // and the second "c" repeats the first, so only "c" and "d" are added.
    EXPECT_EQ(mergedImages({"a", "b"}, {"c", "a", "d", "c"}),
              (std::vector<std::string>{"a", "b", "c", "d"}));
    // The type is told from the leading bytes, not from a file name; bytes that match no accepted
    // format give an empty string.
    EXPECT_EQ(uploadMediaType("\x89PNG\r\n\x1A\nrest"), "image/png");
    // The length is given because the literal holds zero bytes; without it the string would end
    // after "RIFF".
    EXPECT_EQ(uploadMediaType(std::string("RIFF\0\0\0\0WEBPVP8 ", 16)), "image/webp");
    EXPECT_EQ(uploadMediaType("\xFF\xD8\xFF\xE0"), "image/jpeg");
    EXPECT_EQ(uploadMediaType("BM...."), "");
}

TEST(PublishPhotos, LocalPhotosOfTheFormAtTheirPlacesWithAbsolutePaths) {
    AuctionForm form;
    form.m_mainHeader = "Rower";
    // One file address, one relative path used twice, and one photo already on the web.
    form.m_description = "<p>Opis</p><img src=\"file:///zdjecia/jeden.png\"><img src=\"dwa.jpg\">"
                         "<img src=\"https://zdjecia.example.pl/web.jpg\"><img src=\"dwa.jpg\">";
    const PublishInput input = publishInputFromForm(form, "/dane/");
    std::vector<std::string> paths;
    for (const LocalPhoto& photo : input.photos) {
        paths.push_back(photo.path);
        // The place is optional, and the lines below dereference it, so the test has to stop here
        // if it is missing.
        ASSERT_TRUE(photo.place) << photo.path;
        const marketplace::Item& item =
            input.description.sections.at(photo.place->section).items.at(photo.place->item);
        // The photo list and the description must agree: the place leads to an item that holds the
        // same path and is marked as a local file. The job relies on this link to put the uploaded
        // address into the right item.
        EXPECT_EQ(item.value, photo.path);
        EXPECT_TRUE(item.localFile);
    }
    // Relative paths are joined to the folder given with the form. The file used twice stays
    // listed twice, since each entry has a place of its own.
    EXPECT_EQ(paths,
              (std::vector<std::string>{"/zdjecia/jeden.png", "/dane/dwa.jpg", "/dane/dwa.jpg"}));
    // A web photo needs no upload, so it is kept among the description's images and not among the
    // local photos.
    EXPECT_EQ(input.description.images,
              (std::vector<std::string>{"https://zdjecia.example.pl/web.jpg"}));
}

TEST(PublishKeys, KeptInAFileForTheOwnerOnly) {
    const fs::path dir = test::freshDataDir("publish-keys");
    // The test does not create the "lotrix" folder itself; saving has to make it, with rights for
    // the owner alone, which is checked below.
    const std::string path = (dir / "lotrix" / "allegro-sandbox.json").string();
    const Credentials credentials{{"id", "sekret"}, {"a", "r", 42}};
    test::RecordingMessageSink sink;
    ASSERT_TRUE(saveCredentialsFile(path, credentials, sink));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dir / "lotrix").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(loadCredentialsFile(path, sink), credentials);
    // Valid JSON, but client_id is a number, so the file must be refused as a whole.
    test::writeBytes(path, "{\"client_id\": 5}");
    EXPECT_FALSE(loadCredentialsFile(path, sink));
    // Exactly one message also shows that the earlier save and load, which succeeded, said
    // nothing.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text.find("sekret"), std::string::npos);
    EXPECT_TRUE(removeCredentialsFile(path, sink));
    EXPECT_FALSE(fs::exists(path));
}

// A site answering from a script, with a clock the test moves.
class ScriptedSite final : public Transport, public SecretStore, public PhotoPreparer {
public:
    // The request is recorded first, so a test sees it even when the script has run out; then done
    // is not called and the job simply stops. The answer is copied and removed before done runs,
    // because done may send the next request from inside this call, and that one must get the next
    // answer.
    void send(HttpRequest request, std::function<void(HttpResponse)> done) override {
        sent.push_back(request);
        ASSERT_FALSE(answers.empty()) << request.method << ' ' << request.url;
        HttpResponse answer = answers.front();
        answers.pop_front();
        done(answer);
    }
    // Nothing sleeps: the wait is noted, the clock jumps ahead and the work goes on at once, so
    // even minutes of polling take no real time.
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
    // The made-up bytes name their file, which lets a test see in the upload's body which photo
    // was sent.
    PreparedPhoto prepare(const std::string& path) override {
        return {"bytes of " + path, "image/png", 800, {}};
    }

    std::deque<HttpResponse> answers;
    std::vector<HttpRequest> sent;
    std::vector<std::int64_t> waited;
    // These tokens expired at 0 while the clock starts at 1,000,000, so the first call has to
    // refresh them. Tests that do not want that extra request move expiresAtMs an hour ahead of
    // now.
    std::optional<Credentials> kept = Credentials{{"id", "s"}, {"old-access", "old-refresh", 0}};
    std::int64_t now = 1'000'000;
};

struct Published {
    // Starts as false, so a job that stops without reporting an end counts as failed.
    bool ok = false;
    std::vector<std::string> said;
    std::vector<marketplace::Finding> findings;
};

// Runs one publication to its end. The site is passed to Session as transport and as secret store,
// then to the job as photo preparer. The callbacks hold references to locals, which works because
// everything has run by the time start() returns.
Published publish(ScriptedSite& site, PublishInput input) {
    test::RecordingMessageSink sink;
    Session session(kSite, site, site, sink);
    Published result;
    // The job needs a session that holds credentials, so they are loaded before it starts; the
    // stored copy is handed over within this call.
    session.load([](bool) {});
    PublishJob job(session, site, std::move(input), "77",
                   {[](const std::string&, int, int) {},
                    [&](const auto& findings) {
                        result.findings.insert(result.findings.end(), findings.begin(),
                                               findings.end());
                    },
                    [&](const std::string& text) { result.said.push_back(text); },
                    [&](bool ok) { result.ok = ok; },
                    {}});
    job.start();
    return result;
}

// The smallest input with an upload: a text section and a photo section. The item's value, its
// localFile mark and the entry in photos describe the same picture, so they have to change
// together; PhotoPlace{1, 0} is the first item of the second section.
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
    // The script in order: token refresh, offer, upload, a 409 for the change, the same change
    // accepted with 202, one poll still running, and a poll answered with 303 to the offer, which
    // is the successful end. A further request would find no answer and fail the test.
    site.answers = {
        kFreshTokens,
        {200, {}, R"({"name":"Rower","images":["https://a/old.jpg"]})", {}},
        {201, {}, R"({"location":"https://a.allegroimg.com/original/new.png"})", {}},
        {409, {}, {}, {}},
        {202, {{"Location", "/sale/product-offers/77/operations/1"}, {"retry-after", "2"}}, {}, {}},
        {202, {{"retry-after", "3"}}, {}, {}},
        {303, {{"Location", "/sale/product-offers/77"}}, {}, {}}};
    const Published result = publish(site, withLocalPhoto());
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.findings.empty());
    ASSERT_EQ(site.sent.size(), 7u);
    EXPECT_EQ(site.sent[0].body, "grant_type=refresh_token&refresh_token=old-refresh");
    EXPECT_EQ(header(site.sent[1], "Authorization"), "Bearer new");
    EXPECT_EQ(site.sent[2].body, "bytes of /zdjecia/a.png");
    // After the 409 the same body goes out again; the photo is not uploaded a second time.
    EXPECT_EQ(site.sent[3].body, site.sent[4].body);
    const auto body = nlohmann::json::parse(site.sent[4].body);
    // The change must list the offer's old photo too, ahead of the new one, or publishing a
    // description would drop it from the offer.
    EXPECT_EQ(body["images"],
              nlohmann::json::parse(
                  R"(["https://a/old.jpg","https://a.allegroimg.com/original/new.png"])"));
    // The local path in the description has been replaced by the address the upload returned.
    EXPECT_EQ(body["description"]["sections"][1]["items"][0]["url"],
              "https://a.allegroimg.com/original/new.png");
    EXPECT_EQ(site.sent[5].url, "https://api.allegro.pl/sale/product-offers/77/operations/1");
    // The 409 named no wait, so the default of 5 s applies; the next two waits are the 2 s and 3 s
    // the site asked for, and both header names are in lower case.
    EXPECT_EQ(site.waited, (std::vector<std::int64_t>{5000, 2000, 3000}));
    // The refresh also brought a new refresh token, and it has to reach the store so that the next
    // start does not use the old one.
    EXPECT_EQ(site.kept->tokens.refresh, "new-r");
}

TEST(PublishJobRun, StopsBeforeSendingWhatCannotBeTaken) {
    ScriptedSite refused;
    PublishInput broken = withLocalPhoto();
    // The local check turns this text down. The tokens here are expired, so an empty list of
    // requests shows that the check comes even before the refresh.
    broken.description.sections[0].items[0].value = "<p>Opis<br></p>";
    EXPECT_FALSE(publish(refused, broken).ok);
    EXPECT_TRUE(refused.sent.empty());

    ScriptedSite full;
    full.kept->tokens.expiresAtMs = full.now + 3'600'000;
    // Sixteen photos in the offer and one new make 17, one over the limit. The count is made right
    // after the offer is read, so the photo is not uploaded in vain: one request in all.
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

TEST(PublishJobRun, EndsOnlyAsTheSiteDocuments) {
    const HttpResponse offer{200, {}, R"({"name":"Rower","images":["https://a/old.jpg"]})", {}};
    const HttpResponse upload{
        201, {}, R"({"location":"https://a.allegroimg.com/original/new.png"})", {}};
    const HttpResponse accepted{
        202, {{"Location", "/sale/product-offers/77/operations/1"}}, {}, {}};
    // One run that must fail. The number of requests shows where the job stopped, and the last
    // message shows why.
    struct Row {
        const char* name;
        std::vector<HttpResponse> answers; // after the offer
        std::size_t sent;                  // requests in all
        std::string said;
    };
    // A poll answered with 200 is no success; the end is a 303 to this offer's address. An address
    // on another host stops the job at once, so the count does not grow after it: offer, upload
    // and change make 3 when the 202 points elsewhere. A wait of 86400 s is over the 120 s limit
    // and ends the job without waiting.
    const std::vector<Row> rows = {
        {"done on 200",
         {upload, accepted, {200, {}, "{}", {}}},
         4,
         "Allegro odpowiedziało w nieznany sposób."},
        {"303 elsewhere",
         {upload,
          accepted,
          {303, {{"Location", "https://evil.pl/sale/product-offers/77"}}, {}, {}}},
         4,
         "Allegro wskazało adres poza swoimi serwerami (https://evil.pl/sale/product-offers/77); "
         "nic tam nie zostało wysłane."},
        {"202 elsewhere",
         {upload,
          {202, {{"Location", "https://evil.pl/sale/product-offers/77/operations/1"}}, {}, {}}},
         3,
         "Allegro wskazało adres poza swoimi serwerami "
         "(https://evil.pl/sale/product-offers/77/operations/1); nic tam nie zostało wysłane."},
        {"a day's wait",
         {upload, {409, {{"Retry-After", "86400"}}, {}, {}}},
         3,
         "Allegro prosi o przerwę 86400 s; spróbuj później."},
        {"a photo elsewhere",
         {{201, {}, R"({"location":"https://evil.pl/x.png"})", {}}},
         2,
         "Allegro wskazało adres poza swoimi serwerami (https://evil.pl/x.png); nic tam nie "
         "zostało wysłane."},
        {"a photo host's look-alike",
         {{201, {}, R"({"location":"https://a.allegroimg.com.evil.pl/x.png"})", {}}},
         2,
         "Allegro wskazało adres poza swoimi serwerami (https://a.allegroimg.com.evil.pl/x.png); "
         "nic tam nie zostało wysłane."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedSite site;
        site.kept->tokens.expiresAtMs = site.now + 3'600'000;
        site.answers = {offer};
        site.answers.insert(site.answers.end(), row.answers.begin(), row.answers.end());
        const Published result = publish(site, withLocalPhoto());
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(site.sent.size(), row.sent);
        ASSERT_FALSE(result.said.empty());
        EXPECT_EQ(result.said.back(), row.said);
    }

    // Polls with no wait stop at their count.
    ScriptedSite polled;
    polled.kept->tokens.expiresAtMs = polled.now + 3'600'000;
    polled.answers = {offer, upload, accepted};
    // A hundred answers are more than the job may use, so it is the job's own limit that stops the
    // polling and not the end of the script.
    polled.answers.insert(polled.answers.end(), 100,
                          HttpResponse{202, {{"Retry-After", "0"}}, {}, {}});
    const Published tooLong = publish(polled, withLocalPhoto());
    EXPECT_FALSE(tooLong.ok);
    // Three requests for the offer, the upload and the change, then sixty polls.
    EXPECT_EQ(polled.sent.size(), 3u + 60u);
    EXPECT_EQ(
        tooLong.said.back(),
        "Allegro nie skończyło zmiany oferty w wyznaczonym czasie; sprawdź ofertę na stronie.");
    // The site asked for 0 s, but each such wait is raised to 1000 ms, so the polls do not follow
    // one another without a pause.
    EXPECT_EQ(std::count(polled.waited.begin(), polled.waited.end(), 1000), 60);
}

TEST(PublishJobRun, EveryRequestWaitsAsTheSiteAsksWhenItSlowsThePublicationDown) {
    const HttpResponse offer{200, {}, R"({"name":"Rower","images":[]})", {}};
    const HttpResponse upload{
        201, {}, R"({"location":"https://a.allegroimg.com/original/new.png"})", {}};
    const HttpResponse taken{200, {}, "{}", {}};
    const auto slowDown = [](const char* seconds) {
        return HttpResponse{429, {{"Retry-After", seconds}}, {}, {}};
    };
    // Names no wait, so the default of 5000 ms applies.
    const HttpResponse slowDownUnsaid{429, {}, {}, {}};
    // Unlike the rows of the previous test, the answers here are the whole script with the offer
    // included, so answers[i] belongs to sent[i].
    struct Row {
        const char* name;
        std::vector<HttpResponse> answers;
        bool ok;
        std::vector<std::int64_t> waited;
        std::string said; // the job's last word
    };
    // A 429 is waited out and the request repeated, at most three times running: the fourth 429 in
    // the third row ends the job with the error itself. The second row shows the floor, where "0"
    // becomes 1000 ms, and the last one that a wait over the limit is not begun at all, so its
    // list of waits is empty.
    const std::vector<Row> rows = {
        {"upload twice",
         {offer, slowDown("7"), slowDownUnsaid, upload, taken},
         true,
         {7000, 5000},
         "Allegro przyjęło opis oferty 77."},
        {"offer check and sending",
         {slowDown("2"), offer, upload, slowDown("0"), taken},
         true,
         {2000, 1000},
         "Allegro przyjęło opis oferty 77."},
        {"upload past the count",
         {offer, slowDown("1"), slowDown("1"), slowDown("1"), slowDown("1")},
         false,
         {1000, 1000, 1000},
         "Allegro odpowiedziało błędem 429."},
        {"upload asks a day",
         {offer, slowDown("86400")},
         false,
         {},
         "Allegro prosi o przerwę 86400 s; spróbuj później."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedSite site;
        site.kept->tokens.expiresAtMs = site.now + 3'600'000;
        site.answers.assign(row.answers.begin(), row.answers.end());
        const Published result = publish(site, withLocalPhoto());
        EXPECT_EQ(result.ok, row.ok);
        EXPECT_EQ(site.waited, row.waited);
        // The whole script has to be used, which also fixes the number of requests and keeps the
        // index into row.answers below within bounds.
        EXPECT_TRUE(site.answers.empty());
        ASSERT_FALSE(result.said.empty());
        EXPECT_EQ(result.said.back(), row.said);
        // Each wait is said, and the request sent again is the same.
        EXPECT_EQ(static_cast<std::size_t>(std::count(result.said.begin(), result.said.end(),
                                                      "Allegro prosi o wolniejsze wysyłanie.")),
                  row.waited.size());
        for (std::size_t i = 1; i < site.sent.size(); ++i) {
            // If request i - 1 was answered with 429, request i has to be its repetition. This
            // holds because the tokens are still valid, so no refresh comes between the two.
            if (row.answers[i - 1].status == 429) {
                EXPECT_EQ(site.sent[i].url, site.sent[i - 1].url);
                EXPECT_EQ(site.sent[i].body, site.sent[i - 1].body);
            }
        }
    }
}

TEST(PublishSession, APassingFaultKeepsTheSignInAndAVoidGrantEndsIt) {
    struct Row {
        HttpResponse answer;
        bool kept;
    };
    // Each answer is given to the token refresh that the expired tokens force before the call.
    // Server trouble, a redirect or a lost connection says nothing about the grant, so the tokens
    // stay; invalid_grant says it is void.
    for (const Row& row : {Row{{503, {}, {}, {}}, true}, Row{{429, {}, {}, {}}, true},
                           Row{{302, {{"Location", "https://evil.pl/"}}, {}, {}}, true},
                           Row{{0, {}, {}, "timeout"}, true},
                           Row{{400, {}, R"({"error":"invalid_grant"})", {}}, false}}) {
        SCOPED_TRACE(row.answer.status);
        ScriptedSite site;
        site.answers = {row.answer};
        test::RecordingMessageSink sink;
        Session session(kSite, site, site, sink);
        session.load([](bool) {});
        HttpResponse answer;
        session.call(offerRequest(kSite, "77"), [&](HttpResponse a) { answer = std::move(a); });
        // Only the refresh was sent: the redirect was not followed, and the offer request did not
        // go out without a valid token.
        EXPECT_EQ(site.sent.size(), 1u);
        // With a void grant the stored tokens are emptied, but the record itself stays in the
        // store.
        EXPECT_EQ(site.kept->tokens.refresh.empty(), !row.kept);
        // The caller can tell the cases apart: status 0 means try again later, 401 means sign in
        // again.
        EXPECT_EQ(answer.status, row.kept ? 0 : 401);
    }
    // An address off the API's hosts never gets the token.
    ScriptedSite site;
    test::RecordingMessageSink sink;
    Session session(kSite, site, site, sink);
    session.load([](bool) {});
    HttpResponse answer;
    session.call({"GET", "https://evil.pl/sale/offers"},
                 [&](HttpResponse a) { answer = std::move(a); });
    // The tokens are expired here as well, so an empty list shows that the address is refused
    // before any refresh is tried.
    EXPECT_TRUE(site.sent.empty());
    EXPECT_EQ(answer.failure, HttpResponse::Failure::Refused);
}

TEST(PublishJobRun, SiteRefusalAtItsSectionsAndOneRetryAfter401) {
    ScriptedSite site;
    site.kept->tokens.expiresAtMs = site.now + 3'600'000;
    // By the clock the old token is still valid, so only the 401 reveals that it is not. The
    // session refreshes and sends the offer request again with the new token, which is why sent[0]
    // and sent[2] carry different bearers. The job then goes on until the 422 refuses the change.
    site.answers = {{401, {}, {}, {}},
                    kFreshTokens,
                    {200, {}, R"({"name":"R","images":[]})", {}},
                    {201, {}, R"({"location":"https://a.allegroimg.com/original/new.png"})", {}},
                    {422,
                     {},
                     R"({"errors":[{"code":"InvalidHtml","message":"Invalid HTML subset",
                        "path":"description.sections[0].items[0].content"}]})",
                     {}}};
    const Published result = publish(site, withLocalPhoto());
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(result.findings.size(), 1u);
    // The site's path reaches the caller in the form the local checks use, so the error can be
    // shown at the same section and item.
    EXPECT_EQ(result.findings[0].path, "sections[0].items[0]");
    EXPECT_EQ(header(site.sent[0], "Authorization"), "Bearer old-access");
    EXPECT_EQ(header(site.sent[2], "Authorization"), "Bearer new");
}

} // namespace
} // namespace lotrix::publish

/*
 * Checks the offer number, extra fields and last-publish record that a project file carries beside
 * the form. Keys are written to JSON text with a default form, and that text is read back through
 * a small helper that supplies a fixed path and a keyword reader returning nothing. Wrongly typed
 * values must give no project and one message that names the key.
 */
#include "ProjectForms.h"
#include "storage/ProjectFile.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

using test::noKeywords;

std::optional<ProjectFile::Opened> parsed(const std::string& text,
                                          test::RecordingMessageSink& sink) {
    // The form is filled by the parse and then dropped, since these tests look at the returned
    // keys and at the sink. The path is never opened here; it turns up in the error messages.
    AuctionForm form;
    return ProjectFile::parse(text, "/d/rower.lotrix", form, sink, noKeywords);
}

TEST(ProjectKeys, FieldsAndLastPublishRoundTrip) {
    ProjectKeys keys;
    keys.setOffer("7712345678");
    // Quotes, angle brackets and an ampersand test the JSON escaping, and the empty value of "a"
    // must be kept rather than left out.
    keys.setFields({{"gwarancja", "24 miesiące"}, {"kolor", "<czarny> & \"mat\""}, {"a", ""}});
    keys.setPublished(PublishRecord{"7712345678", "2027-01-05T02:10:00Z", std::string(64, 'e')});
    const std::string text = ProjectFile::text(AuctionForm(), keys);
    const ProjectJson root = ProjectJson::parse(text);
    EXPECT_EQ(root["fields"],
              ProjectJson::parse(R"({"gwarancja": "24 miesiące", "kolor": "<czarny> & \"mat\"",
                                     "a": ""})"));
    EXPECT_EQ(root["published"]["sha256"], std::string(64, 'e'));

    test::RecordingMessageSink sink;
    const auto opened = parsed(text, sink);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->keys, keys);
    // Writing the loaded keys again has to give the same text, so opening and saving a project
    // does not alter it.
    EXPECT_EQ(ProjectFile::text(AuctionForm(), opened->keys), text);
}

TEST(ProjectKeys, ProjectWithoutThemWritesNeither) {
    const std::string text = ProjectFile::text(AuctionForm(), ProjectKeys());
    // The keys must be absent, not present with an empty object or null.
    EXPECT_FALSE(ProjectJson::parse(text).contains("fields"));
    EXPECT_FALSE(ProjectJson::parse(text).contains("published"));
    test::RecordingMessageSink sink;
    const auto opened = parsed(text, sink);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->keys.fields().empty());
    EXPECT_FALSE(opened->keys.published());
}

TEST(ProjectKeys, WrongValuesAreRefusedNamingTheKey) {
    const std::string sha(64, 'a');
    // Each pair holds a complete "name": value fragment and the ending of its message. The case
    // with a numeric offer carries a valid 64-digit sha256, so the type of the offer is the one
    // thing wrong in it.
    const std::pair<std::string, std::string> cases[] = {
        {R"("fields": ["gwarancja"])", "(klucz „fields”: oczekiwano obiektu z tekstami pól)"},
        {R"("fields": {"gwarancja": 24})", "(klucz „fields.gwarancja”: oczekiwano tekstu)"},
        {R"("published": "wczoraj")",
         "(klucz „published”: oczekiwano obiektu z tekstami „offer”, „at” i „sha256”)"},
        {R"("published": {"offer": "1", "at": "2027-01-05T02:10:00Z"})",
         "(klucz „published”: oczekiwano obiektu z tekstami „offer”, „at” i „sha256”)"},
        {R"("published": {"offer": 1, "at": "x", "sha256": ")" + sha + "\"}",
         "(klucz „published”: oczekiwano obiektu z tekstami „offer”, „at” i „sha256”)"},
        {R"("published": {"offer": "1", "at": "x", "sha256": "ABC"})",
         "(klucz „published.sha256”: oczekiwano 64 cyfr szesnastkowych)"},
    };
    for (const auto& [key, why] : cases) {
        test::RecordingMessageSink sink;
        EXPECT_FALSE(parsed("{\"format\": 1, " + key + "}", sink)) << key;
        // ASSERT stops the test here when the sink is empty, since the next line reads
        // messages[0].
        ASSERT_EQ(sink.messages.size(), 1U) << key;
        EXPECT_EQ(sink.messages[0].text, "Błędna wartość w pliku projektu: /d/rower.lotrix " + why);
    }
}

} // namespace
} // namespace lotrix

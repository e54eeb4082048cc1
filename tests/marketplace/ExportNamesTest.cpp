/*
 * Checks how an export file is named after its project, how the photos of a description are
 * counted, and that a description written for finishing reads back with the same sections. The
 * first two work on values alone; the last goes through a real file in a fresh data directory, so
 * the write has to succeed before the read means anything.
 */
#include "description/MarketplaceExport.h"
#include "description/StoredDescription.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <gtest/gtest.h>

namespace lotrix::marketplace {
namespace {

TEST(ExportNames, AfterTheProjectsFile) {
    // Both slash kinds end a folder, and only the last extension goes: rower.v2.lxp keeps
    // rower.v2. A leading dot starts a name, not an extension, so .ukryty stays whole.
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"/home/sprzedawca/rower górski.lxp", false, "rower górski-allegro.json"},
        {"C:\\Aukcje\\namiot.lxp", false, "namiot-allegro.json"},
        {"/home/sprzedawca/rower.v2.lxp", true, "rower.v2-allegro-do-wyslania.json"},
        {"/home/sprzedawca/.ukryty", false, ".ukryty-allegro.json"},
        {"", false, "opis-allegro.json"},
        {"", true, "opis-allegro-do-wyslania.json"}};
    for (const auto& [project, toFinish, expected] : cases) {
        EXPECT_EQ(exportFileName(project, toFinish), expected) << project;
    }
}

TEST(ExportNames, PhotosAreCountedOnceEachByWhereTheyComeFrom) {
    const Item web1 = Item::image("https://a.allegroimg.com/s1024/1.jpg");
    const Item web2 = Item::image("https://a.allegroimg.com/s1024/2.jpg");
    const Item disk = Item::localImage("/home/sprzedawca/rama.jpg");
    // web1 and disk each stand in two sections but count once, giving 2 + 1 = 3; the image without
    // an address adds nothing.
    const std::vector<Section> sections = {
        {{web1, disk}}, {{Item::text("<p>a</p>"), web1}}, {{disk, web2}}, {{Item::image({})}}};
    const PhotoCount count = photoCount(sections);
    EXPECT_EQ(count.web, 2u);
    EXPECT_EQ(count.disk, 1u);
    EXPECT_EQ(count.all(), 3u);
    EXPECT_EQ(photoCount({}).all(), 0u);
}

TEST(ExportNames, ADescriptionToFinishKeepsItsPhotosFromTheDisk) {
    const std::filesystem::path dir = test::freshDataDir("export-to-finish");
    const std::string file = (dir / "rower-allegro-do-wyslania.json").string();
    MarketplaceDescription description;
    description.sections = {{{Item::text("<p>Rama</p>"), Item::localImage("/dom/rama.jpg")}}};
    test::RecordingMessageSink messages;
    ASSERT_TRUE(writeDescriptionToFinish(file, description, messages));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(readStoredDescription(test::readBytes(file)).description.sections,
              description.sections);
}

} // namespace
} // namespace lotrix::marketplace

/*
 * Checks the cache that maps a photo's hash to its address: where its folder lies, that entries
 * survive a save and a load, and that it stays within its limits. A cache can be rebuilt, so a
 * missing, broken or oversized file loads as an empty cache and a failed save gives false, with no
 * message in either case. Entries go in through remember or parse, are found with lookup, and
 * reach the disk when save is called.
 */
#include "storage/PhotoCache.h"

#include "support/TestDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace lotrix {
namespace {

namespace fs = std::filesystem;

// Sixty-four equal characters are enough for a key; parse and remember take shorter ones too, as
// the tests below show.
const std::string kLogoHash(64, 'a');
const std::string kLogoUrl = "https://a.allegroimg.com/original/11/logo.jpg";

TEST(PhotoCache, FolderFollowsTheCacheConvention) {
    const std::string home = test::appDirOf(test::freshDataDir("photo-cache-home"));
    // With or without the ending slash the result is the same, with a single slash before
    // "lotrix/".
    EXPECT_EQ(PhotoCache::folder(home + ".podreczna", home), home + ".podreczna/lotrix/");
    EXPECT_EQ(PhotoCache::folder(home + ".podreczna/", home), home + ".podreczna/lotrix/");
    EXPECT_EQ(PhotoCache::folder("", home), home + ".cache/lotrix/");
    // A relative $XDG_CACHE_HOME is ignored, as the convention says.
    EXPECT_EQ(PhotoCache::folder("cache", home), home + ".cache/lotrix/");
    // With neither a cache folder nor a home there is no place for a cache, and the empty string
    // says so.
    EXPECT_EQ(PhotoCache::folder("", ""), "");
}

TEST(PhotoCache, RemembersAcrossRuns) {
    // "nowy" does not exist yet: load answers with an empty cache, and save has to create the
    // folder.
    const fs::path file = test::freshDataDir("photo-cache") / "nowy" / PhotoCache::kFileName;
    PhotoCache cache = PhotoCache::load(file.string());
    EXPECT_EQ(cache.size(), 0U);
    cache.remember(kLogoHash, kLogoUrl);
    cache.remember(std::string(64, 'b'), "https://a.allegroimg.com/original/11/stary.jpg");
    cache.forget(std::string(64, 'b'));
    ASSERT_TRUE(cache.save(file.string()));

    const PhotoCache again = PhotoCache::load(file.string());
    // Two photos were remembered and one forgotten before the save, so one comes back.
    EXPECT_EQ(again.size(), 1U);
    EXPECT_EQ(again.lookup(kLogoHash), kLogoUrl);
    EXPECT_EQ(again.lookup(std::string(64, 'b')), std::nullopt);
    // The cache file alone: the save leaves no temporary file beside it.
    EXPECT_EQ(test::entryCount(file.parent_path()), 1);
}

TEST(PhotoCache, BrokenCacheIsAnEmptyOne) {
    // In turn: a text cut short, a list instead of an object, another format number, no "photos",
    // bytes that are not UTF-8, and nothing at all. Another format is treated as broken and not
    // read in part.
    for (const std::string& bytes :
         {std::string("{\"format\": 1, \"photos\": {\"aa\": "), std::string("[]"),
          std::string("{\"format\": 2, \"photos\": {}}"), std::string("{\"format\": 1}"),
          std::string("\xff\xfe"), std::string()}) {
        EXPECT_EQ(PhotoCache::parse(bytes).size(), 0U) << bytes;
    }
    // Entries that are not addresses are left out; the rest is kept.
    const PhotoCache mixed =
        PhotoCache::parse(R"({"format": 1, "photos": {"aa": 5, "bb": "https://x/b.jpg"}})");
    EXPECT_EQ(mixed.size(), 1U);
    EXPECT_EQ(mixed.lookup("bb"), "https://x/b.jpg");

    const fs::path dir = test::freshDataDir("photo-cache-broken");
    fs::create_directory(dir / "katalog");
    // One byte over the limit. Spaces alone are no JSON either, so the empty result does not tell
    // which of the two checks gave it.
    test::writeBytes(dir / "duzy.json", std::string(PhotoCache::kMaxFileSize + 1, ' '));
    EXPECT_EQ(PhotoCache::load((dir / "katalog").string()).size(), 0U);
    EXPECT_EQ(PhotoCache::load((dir / "duzy.json").string()).size(), 0U);
    // A cache that cannot be written is no error either, only false.
    EXPECT_FALSE(PhotoCache().save((dir / "katalog").string()));
}

TEST(PhotoCache, StaysWithinItsSize) {
    PhotoCache cache;
    // Five more than fit, each under a key of its own, so the cache has to drop entries to stay at
    // kMaxEntries.
    for (std::size_t i = 0; i < PhotoCache::kMaxEntries + 5; ++i) {
        cache.remember(std::to_string(1000000 + i), kLogoUrl);
    }
    EXPECT_EQ(cache.size(), PhotoCache::kMaxEntries);
    // The photo remembered last is kept, and so is a known one remembered again.
    EXPECT_EQ(cache.lookup(std::to_string(1000000 + PhotoCache::kMaxEntries + 4)), kLogoUrl);
    // The key is one of the last five added. Giving it a new address replaces the old one and
    // leaves the size as it was.
    cache.remember(std::to_string(1000000 + PhotoCache::kMaxEntries), "https://x/nowy.jpg");
    EXPECT_EQ(cache.size(), PhotoCache::kMaxEntries);
    // load refuses a file above kMaxFileSize, so a full cache has to stay below it, or the next
    // run would start with an empty one.
    EXPECT_LT(cache.text().size(), PhotoCache::kMaxFileSize);
}

} // namespace
} // namespace lotrix

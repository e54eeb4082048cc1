/*
 * Checks the SHA-256 helper against known digests, then that publishFingerprint is that hash taken
 * over the exported JSON of a description. The stored description is expanded first, with blocks
 * and field values put in, so the fingerprint follows the result and not the stored text.
 */
#include "description/PublishFingerprint.h"

#include "description/CompactJson.h"
#include "description/Expansion.h"

#include <gtest/gtest.h>

namespace lotrix::marketplace {
namespace {

TEST(PublishFingerprint, Sha256KnownVectors) {
    // FIPS 180-2's examples and the empty text.
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes leave no room in one 64-byte block for the padding byte and the 8-byte
    // length, so a second block is needed.
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // 1000000 / 64 = 15625 full blocks, which leaves the padding a block of its own.
    EXPECT_EQ(sha256Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(PublishFingerprint, FollowsWhatWouldBeSent) {
    BlockContent shipping{BlockContent::State::Read, {{{Item::text("<p>Wysyłka 24 h</p>")}}}, {}};
    // The explicit return type hands out shipping itself and not a copy, so the edit further down
    // shows in the next expansion.
    const BlockSource blocks = [&](const std::string&) -> const BlockContent& { return shipping; };
    MarketplaceDescription stored;
    Section reference;
    reference.block = std::string("Wysyłka");
    stored.sections = {{{Item::text("<p>{{gwarancja}}</p>")}}, reference};
    const FieldValues fields{{{"gwarancja", "24 miesiące"}}, "Rower"};

    const MarketplaceDescription sent = expandDescription(stored, blocks, fields).description;
    const std::string first = publishFingerprint(sent);
    EXPECT_EQ(first, sha256Hex(exportJson(sent)));
    EXPECT_EQ(publishFingerprint(expandDescription(stored, blocks, fields).description), first);
    // The main header is sent nowhere unless a text shows it.
    EXPECT_EQ(publishFingerprint(
                  expandDescription(stored, blocks, {{{"gwarancja", "24 miesiące"}}, "Inny"})
                      .description),
              first);
    EXPECT_NE(publishFingerprint(
                  expandDescription(stored, blocks, {{{"gwarancja", "12 miesięcy"}}, "Rower"})
                      .description),
              first);
    // Only the block's content changes here; stored and fields stay as they were.
    shipping.sections[0].items[0].value = "<p>Wysyłka 48 h</p>";
    EXPECT_NE(publishFingerprint(expandDescription(stored, blocks, fields).description), first);
}

} // namespace
} // namespace lotrix::marketplace

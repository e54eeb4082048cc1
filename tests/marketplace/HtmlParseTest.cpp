/*
 * Pins down how ParseArena hands out and takes back memory, and that HtmlParse builds a complete
 * Gumbo tree from a long text. The arena tests watch two things from outside: the addresses that
 * allocate() returns and the number reported by blockCount(). A change to block sizes or to the
 * release rule shows up in one of them.
 */
#include "conversion/HtmlParse.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace lotrix::marketplace {
namespace {

bool isAligned(const void* piece) {
    return reinterpret_cast<std::uintptr_t>(piece) % alignof(std::max_align_t) == 0;
}

TEST(ParseArena, PiecesAreAlignedAndApart) {
    ParseArena arena;
    std::vector<std::pair<char*, std::size_t>> pieces;
    // The 0 is there on purpose: an empty request must still give an aligned, non-null address.
    // The seven pieces are filled with 'a' to 'g' in turn.
    for (std::size_t size : {1, 3, 16, 17, 0, 100, 7}) {
        auto* piece = static_cast<char*>(arena.allocate(size));
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(isAligned(piece)) << size;
        std::memset(piece, static_cast<int>('a' + pieces.size()), size);
        pieces.emplace_back(piece, size);
    }
    // Each piece still holds what was written to it: none overlaps another.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& [piece, size] = pieces[i];
        EXPECT_EQ(std::string(piece, size), std::string(size, static_cast<char>('a' + i)));
    }
}

TEST(ParseArena, OnlyTheLatestPieceIsTakenBack) {
    ParseArena arena;
    void* first = arena.allocate(40);
    void* second = arena.allocate(40);
    arena.release(first); // not the latest: stays
    // Had release(first) rewound the arena, this request of the same size would get the address of
    // first again.
    EXPECT_NE(arena.allocate(40), first);
    void* latest = arena.allocate(64);
    arena.release(latest);
    EXPECT_EQ(arena.allocate(64), latest);
    // Releasing null is allowed and does nothing.
    arena.release(nullptr);
    EXPECT_NE(second, first);
}

TEST(ParseArena, LargePieceGetsABlockOfItsOwnAndTheCurrentOneGoesOn) {
    ParseArena arena;
    auto* small = static_cast<char*>(arena.allocate(32));
    const std::size_t blocks = arena.blockCount();
    constexpr std::size_t kLarge = std::size_t{32} << 20;
    auto* large = static_cast<char*>(arena.allocate(kLarge));
    EXPECT_TRUE(isAligned(large));
    EXPECT_EQ(arena.blockCount(), blocks + 1);
    large[0] = 'x';
    large[kLarge - 1] = 'y';
    // Pieces follow each other with no gap when the size is a multiple of the alignment, so the
    // next one starts 32 bytes on, in the block used before the large piece.
    EXPECT_EQ(arena.allocate(32), small + 32);
    // A 32-byte piece was handed out since, yet the large block still goes: large pieces are
    // tracked apart from small ones.
    arena.release(large);
    EXPECT_EQ(arena.blockCount(), blocks);
}

// A buffer grown by copying into a larger one frees the one before.
TEST(ParseArena, GrownBufferKeepsOnlyItsLatestLargeBlocks) {
    ParseArena arena;
    const std::size_t blocks = arena.blockCount();
    void* kept = arena.allocate(std::size_t{1} << 20);
    void* buffer = arena.allocate(std::size_t{64} << 10);
    for (std::size_t size = std::size_t{128} << 10; size <= (std::size_t{8} << 20); size *= 2) {
        void* grown = arena.allocate(size);
        std::memset(grown, 0, size);
        // The old buffer is the second latest large piece here, as grown was allocated before it
        // is released.
        arena.release(buffer);
        buffer = grown;
    }
    // What remains is the kept 1 MiB and the last buffer of 8 MiB.
    EXPECT_EQ(arena.blockCount(), blocks + 2);
    // Older than the latest two large pieces: it stays to the arena's end.
    arena.allocate(std::size_t{1} << 20);
    arena.allocate(std::size_t{1} << 20);
    arena.release(kept);
    EXPECT_EQ(arena.blockCount(), blocks + 4);
}

TEST(ParseArena, FullBlockIsFollowedByAnother) {
    ParseArena arena;
    std::size_t handed = 0;
    while (arena.blockCount() < 3) {
        auto* piece = static_cast<char*>(arena.allocate(1000));
        std::memset(piece, 1, 1000);
        handed += 1000;
    }
    EXPECT_GT(handed, std::size_t{64} << 10);
}

TEST(HtmlParse, TreeOfTheWholeText) {
    std::string html = "<p>Rower <b>górski</b></p>";
    for (int i = 0; i < 20000; ++i) {
        html += "<div><span>wiersz " + std::to_string(i) + "</span></div>";
    }
    const HtmlParse parse(html);
    ASSERT_NE(parse.root(), nullptr);
    const GumboNode* body = nullptr;
    const GumboVector& top = parse.root()->v.element.children;
    for (unsigned i = 0; i < top.length; ++i) {
        const auto* node = static_cast<const GumboNode*>(top.data[i]);
        if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_BODY) {
            body = node;
        }
    }
    ASSERT_NE(body, nullptr);
    // One paragraph and 20000 divs, so index 20000 is the div numbered 19999.
    ASSERT_EQ(body->v.element.children.length, 20001U);
    const auto* last = static_cast<const GumboNode*>(body->v.element.children.data[20000]);
    const auto* span = static_cast<const GumboNode*>(last->v.element.children.data[0]);
    const auto* text = static_cast<const GumboNode*>(span->v.element.children.data[0]);
    EXPECT_STREQ(text->v.text.text, "wiersz 19999");
}

} // namespace
} // namespace lotrix::marketplace

/*
 * Runs the HTML parser with memory drawn from an arena that belongs to the parse. The constructor
 * gives Gumbo two hooks, which turn its untyped pointer back into the arena and call allocate and
 * release. Nodes are valid just as long as the HtmlParse that made them.
 */
#include "conversion/HtmlParse.h"

#include <algorithm>
#include <cstdint>

namespace lotrix::marketplace {

namespace {

constexpr std::size_t kAlignment = alignof(std::max_align_t);

// Rounds up to a multiple of kAlignment, a power of two: with 16, a size of 20 becomes 35 & ~15 =
// 32.
std::size_t aligned(std::size_t size) {
    return (size + kAlignment - 1) & ~(kAlignment - 1);
}

} // namespace

std::byte* ParseArena::newBlock(std::size_t size) {
    // Default-initialised: nothing is written to the block before it is used.
    m_blocks.emplace_back(new std::byte[size]);
    return m_blocks.back().get();
}

void* ParseArena::allocate(std::size_t size) {
    const std::size_t needed = aligned(std::max<std::size_t>(size, 1));
    if (needed > kLargePiece) {
        // Alone, so that it can go back on its own and the rest of the
        // current block stays in use.
        m_large.emplace_back(new std::byte[needed]);
        return m_large.back().get();
    }
    // Both pointers start null, so the first piece opens a block too. A piece here is at most 16
    // KiB and the smallest block 64 KiB, so a new block has room for it.
    if (needed > static_cast<std::size_t>(m_end - m_next)) {
        m_next = newBlock(m_blockSize);
        m_end = m_next + m_blockSize;
        m_blockSize = std::min(m_blockSize * 2, kLargestBlock);
    }
    m_last = m_next;
    m_next += needed;
    return m_last;
}

void ParseArena::release(void* piece) {
    if (piece == nullptr) {
        return;
    }
    if (piece == m_last) {
        m_next = m_last;
        m_last = nullptr;
        return;
    }
    constexpr std::size_t kLatestLarge = 2;
    for (std::size_t back = 1; back <= std::min(kLatestLarge, m_large.size()); ++back) {
        const auto at = m_large.end() - static_cast<std::ptrdiff_t>(back);
        if (at->get() == piece) {
            m_large.erase(at);
            return;
        }
    }
}

namespace {

void* arenaAllocate(void* arena, std::size_t size) {
    return static_cast<ParseArena*>(arena)->allocate(size);
}

void arenaRelease(void* arena, void* piece) {
    static_cast<ParseArena*>(arena)->release(piece);
}

} // namespace

// The tree points back into `html` for its original tags, so that text must outlive the parse.
HtmlParse::HtmlParse(std::string_view html) {
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = arenaAllocate;
    options.deallocator = arenaRelease;
    options.userdata = &m_arena;
    options.max_errors = 0;
    m_output = gumbo_parse_with_options(&options, html.data(), html.size());
}

} // namespace lotrix::marketplace

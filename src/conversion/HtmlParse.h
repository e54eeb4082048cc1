#pragma once

#include <cstddef>
#include <gumbo.h>
#include <memory>
#include <string_view>
#include <vector>

namespace lotrix::marketplace {

// Memory handed out from large blocks and given back only all at once: the
// parser makes and frees millions of small pieces whose lives all end with
// its tree. Gumbo takes allocator hooks but ships no arena, so this one is
// written here.
class ParseArena {
public:
    ParseArena() = default;
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;

    // `size` bytes aligned for any type; a large piece gets a block of its own.
    void* allocate(std::size_t size);
    // Takes back the latest piece, and a large piece among the latest two
    // large ones: a buffer grown by copying then holds no more than its
    // final size and the one before. Others wait for the arena's end.
    void release(void* piece);

    std::size_t blockCount() const { return m_blocks.size() + m_large.size(); }

private:
    std::byte* newBlock(std::size_t size);

    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::vector<std::unique_ptr<std::byte[]>> m_large; // pieces of their own
    std::byte* m_next = nullptr;
    std::byte* m_end = nullptr;
    std::byte* m_last = nullptr; // the latest piece, while it is the latest
    std::size_t m_blockSize = kFirstBlock;

    static constexpr std::size_t kFirstBlock = std::size_t{64} << 10;
    static constexpr std::size_t kLargestBlock = std::size_t{4} << 20;
    static constexpr std::size_t kLargePiece = std::size_t{16} << 10;
};

// An HTML parse whose whole tree lives in its own arena and goes with it.
class HtmlParse {
public:
    explicit HtmlParse(std::string_view html);
    HtmlParse(const HtmlParse&) = delete;
    HtmlParse& operator=(const HtmlParse&) = delete;
    ~HtmlParse() = default; // the arena takes the tree: no walk to free it

    const GumboNode* root() const { return m_output->root; }

private:
    ParseArena m_arena;
    GumboOutput* m_output = nullptr;
};

} // namespace lotrix::marketplace

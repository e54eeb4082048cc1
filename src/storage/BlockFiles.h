#pragma once

#include "form/MessageSink.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// Blocks: named lists of sections kept once in the data directory and
// shared by the projects that refer to them, bloki/NAME.json, each
// {"format": 1, "sections": [...]} in the stored description's shape.
namespace lotrix::blocks {

using BlockJson = nlohmann::ordered_json;

inline constexpr int kFormat = 1;
inline constexpr const char* kExtension = ".json";
// A block is a few sections of a description the site caps at 40 kB; a
// larger file is not read.
inline constexpr std::uint64_t kMaxFileSize = std::uint64_t{1} << 20;
// Bytes of a name, so the file's path stays far below every system's limit.
inline constexpr std::size_t kMaxNameBytes = 100;

// Why `name` cannot name a block (a file on Windows and Linux alike), in
// Polish; empty when it can.
std::string nameProblem(std::string_view name);

// A block's file in m_appDir's folder of blocks (DataDirectory::blocksFolder).
std::string filePath(const std::string& appDir, const std::string& name);

// A block file as read: its sections' tree, or why there is none.
struct Read {
    enum class Outcome { Read, Missing, Broken };
    Outcome outcome = Outcome::Missing;
    BlockJson sections = BlockJson::array(); // for Read
    std::string reason;                      // for Broken, in Polish
};
// The block of a file's bytes: {"format": 1, "sections": [...]}, every
// section an object; the sections themselves are the description's to read.
Read parse(std::string_view bytes);
Read read(const std::string& appDir, const std::string& name);

// A block file's text of these sections.
std::string text(const BlockJson& sections);
// Saves a block atomically, making the folder when missing; a name
// nameProblem refuses is said so and nothing is written.
bool save(const std::string& appDir, const std::string& name, const BlockJson& sections,
          MessageSink& messages);

// The names of the blocks in m_appDir, sorted; empty when there is no folder.
std::vector<std::string> list(const std::string& appDir);
// Renames a block; an existing block of the new name is never replaced.
bool rename(const std::string& appDir, const std::string& from, const std::string& to,
            MessageSink& messages);
bool remove(const std::string& appDir, const std::string& name, MessageSink& messages);

// The names of the blocks a stored description refers to, each once, in order.
std::vector<std::string> references(const BlockJson& storedDescription);
// How many of these stored descriptions refer to the block.
std::size_t usage(const std::string& name, const std::vector<BlockJson>& storedDescriptions);

} // namespace lotrix::blocks

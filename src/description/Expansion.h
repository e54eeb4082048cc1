#pragma once

#include "description/Finding.h"
#include "description/MarketplaceDescription.h"
#include "storage/BlockFiles.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lotrix::marketplace {

// A block as the expansion finds it.
struct BlockContent {
    enum class State { Read, Missing, Broken };
    State state = State::Missing;
    std::vector<Section> sections; // for Read
    std::string reason;            // for Broken, in Polish
};
// The block of a file as storage read it, its sections read as a stored
// description's.
BlockContent blockContent(const blocks::Read& read);

// Where the expansion finds the blocks by name.
using BlockSource = std::function<const BlockContent&(const std::string& name)>;

// The blocks of a data directory, each file read once however many
// projects refer to it (given to them as std::ref(blocks), since a
// BlockSource would copy it).
class DirectoryBlocks {
public:
    explicit DirectoryBlocks(std::string appDir) : m_appDir(std::move(appDir)) {}
    const BlockContent& operator()(const std::string& name);

private:
    std::string m_appDir;
    std::map<std::string, BlockContent> m_read;
};

// The built-in field: {{tytul}} is the main header.
inline constexpr const char* kTitleField = "tytul";

// The values of {{name}} in a project's texts: the project's own fields,
// then the built-in ones.
struct FieldValues {
    std::vector<std::pair<std::string, std::string>> given;
    std::string mainHeader;
};

// A field's name is one word: letters (Polish ones too), digits, '_', '-'.
bool isFieldName(std::string_view name);

struct Expanded {
    MarketplaceDescription description;
    // Errors of the blocks (the path of the stored section that names the
    // block) and of the fields (the path of the expanded item).
    std::vector<Finding> findings;
    // The stored description was refused when read: nothing of it is sent,
    // exported or written back.
    bool refused = false;
};

// The description as the site gets it: each block's sections in place of
// the section naming it, then {{name}} in every TEXT item replaced by the
// field's value as text (escaped, never markup). A block that is missing,
// broken or holds a block itself, a field without a value and a name that
// is not a word are error findings naming them; the offer's photos follow
// the expanded description. A block that would make it more than
// kMaxStoredSections is an error, and neither it nor what follows is put in.
Expanded expandDescription(const MarketplaceDescription& stored, const BlockSource& blocks,
                           const FieldValues& fields);

} // namespace lotrix::marketplace

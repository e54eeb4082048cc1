#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lotrix::marketplace {

// The marketplace's own byte limit of a description, counted by countedBytes
// (description/CompactJson.h).
inline constexpr std::size_t kMaxDescriptionBytes = 40000;
inline constexpr std::size_t kMaxSections = 100;
// A stored description of more sections than this is refused when read, not
// built: far above the site's, no real one reaches it.
inline constexpr std::size_t kMaxStoredSections = 10 * kMaxSections;
inline constexpr std::size_t kMaxImages = 16;
inline constexpr std::size_t kMaxImagesOrdinaryAccount = 10;

struct Item {
    enum class Type { Text, Image };
    Type type = Type::Text;
    std::string value; // the HTML content of a TEXT item, the address or file of an IMAGE
    // An IMAGE from the disk: `value` is its absolute path, and the photo has
    // to be added to the offer before the site can show it.
    bool localFile = false;

    static Item text(std::string content) { return {Type::Text, std::move(content), false}; }
    static Item image(std::string url) { return {Type::Image, std::move(url), false}; }
    static Item localImage(std::string path) { return {Type::Image, std::move(path), true}; }
    bool operator==(const Item&) const = default;
};

// The name of the block a section stands for; none in the site's own
// sections. Held apart, so a section stays small in a description of
// millions of them.
class BlockName {
public:
    BlockName() = default;
    // Not explicit: a section's block is set from its name.
    BlockName(const std::string& name)
        : m_name(name.empty() ? nullptr : std::make_unique<std::string>(name)) {}
    BlockName(const BlockName& other) : BlockName(other.text()) {}
    BlockName& operator=(const BlockName& other) {
        *this = BlockName(other);
        return *this;
    }
    BlockName(BlockName&&) noexcept = default;
    BlockName& operator=(BlockName&&) noexcept = default;
    ~BlockName() = default;

    bool empty() const { return !m_name; }
    // Empty when none.
    const std::string& text() const;
    bool operator==(const BlockName& other) const { return text() == other.text(); }

private:
    std::unique_ptr<std::string> m_name;
};

struct Section {
    std::vector<Item> items;
    // A stored description's section that stands for a block's sections
    // (description/Expansion.h): the block's name, no items of its own.
    BlockName block{};
    bool operator==(const Section&) const = default;
};

// A part of the form or of the description that the marketplace takes
// elsewhere or not at all, with where it goes on the site.
struct LeftOut {
    enum class Kind { FormPart, Link, Table, HiddenText, Script, Embedded, Decoration };
    Kind kind = Kind::FormPart;
    std::string place; // "formularz", "opis, wiersz 3"
    std::string what;
    std::string reason;
    bool operator==(const LeftOut&) const = default;
};

// A photo the seller adds to the offer's gallery on the site before the
// description can show it: a local file, or a gallery entry.
struct PhotoToUpload {
    std::string path; // the local file; empty when the form does not tell
    std::string note;
    std::string place; // where the description shows it
    bool operator==(const PhotoToUpload&) const = default;
};

// What the conversion kept but the seller should look at.
struct ConversionWarning {
    std::string place;
    std::string message;
    bool operator==(const ConversionWarning&) const = default;
};

struct MarketplaceDescription {
    std::vector<Section> sections;
    std::vector<std::string> images; // the offer's gallery, in order
    std::vector<LeftOut> leftOut;
    std::vector<PhotoToUpload> photosToUpload;
    std::vector<ConversionWarning> warnings;
};

// The offer's photo list made to follow the description: its web photos in
// order, each once, and its photos from the disk as photos to upload.
void followPhotos(MarketplaceDescription& description);

} // namespace lotrix::marketplace

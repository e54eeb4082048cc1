/*
 * Builds what a PublishJob sends, from a form or from an edited description, pairing local photos
 * with the IMAGE items they fill. mergedImages() joins photo lists; the job uses it both to count
 * photos and to build the final list.
 */
#include "publish/PublishInput.h"

#include "conversion/MarketplaceConverter.h"
#include "storage/FileSystem.h"

#include <algorithm>
#include <filesystem>

namespace lotrix::publish {

PublishInput publishInputFromForm(const AuctionForm& form, const std::string& baseDir) {
    // The description's photos from the disk go at their places; those the
    // form only lists join the offer's photos.
    PublishInput input =
        publishInputFromDescription(marketplace::convertForMarketplace(form, baseDir));
    for (const marketplace::PhotoToUpload& photo : input.description.photosToUpload) {
        if (photo.path.empty()) {
            continue;
        }
        std::filesystem::path path = os::toPath(photo.path);
        if (path.is_relative()) {
            path = os::toPath(baseDir) / path;
        }
        // Normalised by spelling alone, without looking at the disk: "/data/" with "img/../a.jpg"
        // becomes "/data/a.jpg", so a photo already placed under that path isn't added twice.
        std::string normal = os::toUtf8(path.lexically_normal());
        if (std::none_of(input.photos.begin(), input.photos.end(),
                         [&](const LocalPhoto& known) { return known.path == normal; })) {
            input.photos.push_back({std::move(normal), std::nullopt});
        }
    }
    return input;
}

PublishInput publishInputFromDescription(marketplace::MarketplaceDescription description) {
    PublishInput input{std::move(description), {}};
    const auto& sections = input.description.sections;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        for (std::size_t i = 0; i < sections[s].items.size(); ++i) {
            const marketplace::Item& item = sections[s].items[i];
            if (item.type == marketplace::Item::Type::Image && item.localFile) {
                // The place is a pair of indexes, {0, 1} for the first section's second item, so
                // sections and items must not be moved afterwards. A file shown twice gets two
                // entries.
                input.photos.push_back({item.value, PhotoPlace{s, i}});
            }
        }
    }
    return input;
}

// Repeats within one list go too: [a, b] with [b, c, c] gives [a, b, c].
std::vector<std::string> mergedImages(const std::vector<std::string>& current,
                                      const std::vector<std::string>& added) {
    std::vector<std::string> merged;
    for (const auto* list : {&current, &added}) {
        for (const std::string& url : *list) {
            if (std::find(merged.begin(), merged.end(), url) == merged.end()) {
                merged.push_back(url);
            }
        }
    }
    return merged;
}

} // namespace lotrix::publish

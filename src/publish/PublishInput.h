#pragma once

#include "description/MarketplaceDescription.h"
#include "form/AuctionForm.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lotrix::publish {

// Where a local photo sits in the description: its IMAGE item.
struct PhotoPlace {
    std::size_t section = 0;
    std::size_t item = 0;
    bool operator==(const PhotoPlace&) const = default;
};

// A photo on the disk that goes to the site before the description. With a
// place, its uploaded address takes that IMAGE item's value; without one it
// joins the offer's photos only.
struct LocalPhoto {
    std::string path; // absolute
    std::optional<PhotoPlace> place;
    // The site's address of the same content from an earlier upload, which
    // it still shows; empty when the photo goes up.
    std::string onSite{};
    bool operator==(const LocalPhoto&) const = default;
};

// What a publication sends: the description and its local photos.
struct PublishInput {
    marketplace::MarketplaceDescription description;
    std::vector<LocalPhoto> photos;
    // The description's photos replace the offer's instead of joining them,
    // as when a kept copy goes back.
    bool replacesPhotos = false;
};

// The conversion of the form, with its photos from the disk at their places
// and those it only lists; a relative path is taken from `baseDir` (the data
// directory, with its trailing separator).
PublishInput publishInputFromForm(const AuctionForm& form, const std::string& baseDir);

// The description the seller edited, with its photos from the disk at their
// IMAGE items.
PublishInput publishInputFromDescription(marketplace::MarketplaceDescription description);

// The offer's photos after the publication: its current ones in their order,
// then those of the description not among them, each once.
std::vector<std::string> mergedImages(const std::vector<std::string>& current,
                                      const std::vector<std::string>& added);

} // namespace lotrix::publish

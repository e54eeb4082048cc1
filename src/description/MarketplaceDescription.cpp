#include "description/MarketplaceDescription.h"

#include "description/Finding.h"
#include "description/MarketplaceTexts.h"

#include <algorithm>

namespace lotrix::marketplace {

const std::string& BlockName::text() const {
    static const std::string none;
    return m_name ? *m_name : none;
}

void followPhotos(MarketplaceDescription& description) {
    description.images.clear();
    std::erase_if(description.photosToUpload, [](const PhotoToUpload& photo) {
        return photo.note == texts::kDescriptionPhotoNote;
    });
    for (std::size_t s = 0; s < description.sections.size(); ++s) {
        for (std::size_t i = 0; i < description.sections[s].items.size(); ++i) {
            const Item& item = description.sections[s].items[i];
            if (item.type != Item::Type::Image || item.value.empty()) {
                continue;
            }
            if (item.localFile) {
                const auto same = [&](const PhotoToUpload& p) { return p.path == item.value; };
                if (std::none_of(description.photosToUpload.begin(),
                                 description.photosToUpload.end(), same)) {
                    description.photosToUpload.push_back(
                        {item.value, texts::kDescriptionPhotoNote, itemPath(s, i)});
                }
            } else if (std::find(description.images.begin(), description.images.end(),
                                 item.value) == description.images.end()) {
                description.images.push_back(item.value);
            }
        }
    }
}

} // namespace lotrix::marketplace

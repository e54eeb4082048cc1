#pragma once

#include "publish/PublishServices.h"

namespace lotrix::publish {

// A local photo as the site takes it: JPEG, PNG or WebP as they are (told
// by the content), any other format Qt reads as JPEG, and a longer side
// above 2560 px scaled down to it.
class PhotoConversion final : public PhotoPreparer {
public:
    PreparedPhoto prepare(const std::string& path) override;
};

} // namespace lotrix::publish

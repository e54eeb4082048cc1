#pragma once

#include "form/MessageSink.h"
#include "publish/PublishInput.h"

#include <optional>
#include <string>

namespace lotrix::publish {

// The offer's photos and description as they were before the program last
// replaced them: <data directory>/kopie-ofert/<offer>.json, an export's text.
std::string offerCopyPath(const std::string& dataDir, const std::string& offerId);
bool keepOfferCopy(const std::string& path, const std::string& copy, MessageSink& messages);
// The copy made ready to go back, its photos replacing the offer's; nothing
// after saying why.
std::optional<PublishInput> restoreInput(const std::string& path, const std::string& offerId,
                                         MessageSink& messages);

} // namespace lotrix::publish

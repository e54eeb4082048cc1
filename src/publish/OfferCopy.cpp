#include "publish/OfferCopy.h"

#include "description/MarketplaceChecker.h"
#include "description/MarketplaceJson.h"
#include "publish/ApiRequests.h"
#include "publish/PublishTexts.h"
#include "publish/UndoTexts.h"
#include "storage/DataFile.h"
#include "storage/FileSystem.h"
#include "storage/PrivateFile.h"
#include "text/Format.h"

#include <filesystem>
#include <system_error>

namespace lotrix::publish {

std::string offerCopyPath(const std::string& dataDir, const std::string& offerId) {
    // The number as the site's address names it, so no id leaves the folder.
    return os::toUtf8(os::toPath(dataDir) / "kopie-ofert" / (percentEncoded(offerId) + ".json"));
}

bool keepOfferCopy(const std::string& path, const std::string& copy, MessageSink& messages) {
    return storage::writePrivateFile(path, copy, messages);
}

std::optional<PublishInput> restoreInput(const std::string& path, const std::string& offerId,
                                         MessageSink& messages) {
    std::error_code ec;
    if (!std::filesystem::exists(os::toPath(path), ec)) {
        messages.show(texts::kCaption, formatted(texts::kNoOfferCopy, offerId, path));
        return std::nullopt;
    }
    const std::string bytes = datafile::readBytes(path, messages);
    marketplace::ReadResult read = marketplace::readExportJson(bytes);
    if (!read.parsed || marketplace::hasError(read.findings) || read.description.sections.empty()) {
        messages.show(texts::kCaption, formatted(texts::kOfferCopyBroken, path));
        return std::nullopt;
    }
    PublishInput input{std::move(read.description), {}, true};
    return input;
}

} // namespace lotrix::publish

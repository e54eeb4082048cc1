/*
 * Parses fuzz input as a settings file, writes the five values as lines and requires a second form
 * to read them back.
 */
#include "FuzzInput.h"
#include "storage/DataFile.h"
#include "storage/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    AuctionForm form;
    SettingsFile::parse(fuzz::fileText(data, size), form);
    const std::vector<std::string> lines = {form.m_objectsUrl, form.m_bannerUrl,
                                            form.m_backgroundUrl, form.m_browserPath,
                                            std::to_string(form.m_sellerId)};
    AuctionForm again;
    // Starts from a different number than the expected one, 2 for 1 and 1 for anything else, so a
    // seller number that was not read shows.
    again.m_sellerId = form.m_sellerId == 1 ? 2 : 1;
    SettingsFile::parse(datafile::joinLines(lines), again);
    fuzz::require(
        again.m_objectsUrl == form.m_objectsUrl && again.m_bannerUrl == form.m_bannerUrl &&
            again.m_backgroundUrl == form.m_backgroundUrl &&
            again.m_browserPath == form.m_browserPath && again.m_sellerId == form.m_sellerId,
        "saved settings read back");
    return 0;
}

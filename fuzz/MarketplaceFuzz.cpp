/*
 * Puts arbitrary bytes into a form's description, converts it and checks the result in two ways:
 * each text item against the tag grammar, and the whole description by exporting it and reading it
 * back. A broken property aborts through require().
 */
#include "FuzzInput.h"
#include "conversion/MarketplaceConverter.h"
#include "description/CompactJson.h"
#include "description/ExportCheck.h"
#include "description/MarketplaceChecker.h"
#include "description/MarketplaceJson.h"

// Whatever a seller pastes as the description: the conversion writes only
// what the marketplace's tag grammar allows, and its export reads back equal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    const std::string input = fuzz::inputBytes(data, size);
    AuctionForm form;
    form.m_insertGallery = 1;
    form.m_description = input;
    const marketplace::MarketplaceDescription description =
        marketplace::convertForMarketplace(form);
    for (const marketplace::Section& section : description.sections) {
        fuzz::require(!section.items.empty() && section.items.size() <= 2, "one or two items");
        for (const marketplace::Item& item : section.items) {
            if (item.type != marketplace::Item::Type::Text) {
                continue;
            }
            // A fresh list for each item, so a finding is never carried over to the next one.
            std::vector<marketplace::Finding> findings;
            marketplace::checkTextContent(item.value, "", findings);
            fuzz::require(!marketplace::hasError(findings), "converted text keeps the grammar");
        }
    }
    const marketplace::ReadResult read =
        marketplace::readExportJson(marketplace::exportJson(description));
    fuzz::require(read.findings.empty(), "the export fits the model");
    fuzz::require(read.description.sections == description.sections, "the export reads back");
    // The raw input goes in here, not the export, and the result is dropped: the call only has to
    // return on whatever bytes it gets.
    marketplace::checkExportText(input);
    return 0;
}

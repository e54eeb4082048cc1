#include "form/SchemePresets.h"

namespace lotrix {

const std::array<SchemePreset, kSchemePresetCount>& schemePresets() {
    static const std::array<SchemePreset, kSchemePresetCount> presets = {{
        {{"#E6E9EF", "#697384", "#A4ACBC", "#1D2E62", "#C3CDDD", "#C3CDDD", "#7788A6", "#8493AE",
          "#FFFFFF", "#273D82"}},
        {{"#8A504D", "#FFC77B", "#BC3803", "#FFF5CB", "#FFA979", "#EFA984", "#7C3624", "#956E58",
          "#8B513F", "#FFCC00"}},
        {{"#DAD1FE", "#4C0067", "#DAB6FE", "#FCE2FF", "#4C0067", "#550067", "#DDC9FF", "#A363DD",
          "#A363DD", "#4D004A"}},
        {{"#E1E196", "#FFFFFF", "#CCCC99", "#9D9C62", "#ACAA6B", "#9D9B61", "#68662D", "#CCCC99",
          "#747446", "#9D9C62"}},
        {{"#E1E196", "#8C6B38", "#988544", "#50412C", "#3A2C17", "#342510", "#A7A56C", "#CC9933",
          "#DEC364", "#727138"}},
        {{"#A4D200", "#A4D200", "#996633", "#FFFF99", "#5C8A00", "#0D3B00", "#FFFFCC", "#FFFF66",
          "#255300", "#FFFFCC"}},
        {{"#FADEC9", "#FFFFFF", "#CCCC99", "#000066", "#ECE2D5", "#C4A894", "#FFFFCC", "#000000",
          "#847681", "#000066"}},
        {{"#FFFAEE", "#FFFFFF", "#CCCC99", "#FEE5CA", "#ECE2D5", "#ECE2D5", "#A8907F", "#A8907F",
          "#847681", "#FEE5CA"}},
        {{"#CCFFFF", "#330099", "#FFFF99", "#000066", "#0099FF", "#0099FF", "#CCFFFF", "#FFFFCC",
          "#66FFFF", "#000066"}},
        {{"#CCFFFF", "#33FFFF", "#FFFF99", "#33FFFF", "#0000CC", "#0000CC", "#9999FF", "#66FFFF",
          "#0000CC", "#33FFCC"}},
        {{"#8F90A4", "#000000", "#FF0033", "#FFFFFF", "#B4B5C9", "#F38104", "#FFFFFF", "#FFFFFF",
          "#FF9417", "#FF3333"}},
        {{"#FFFFFF", "#FF6633", "#CCCC33", "#FF9900", "#FFA225", "#FFA225", "#FFFFFF", "#FFFFFF",
          "#FFFF66", "#FF6600"}},
        {{"#FFDDFF", "#CD0071", "#CC66FF", "#CE0071", "#D40074", "#AA005D", "#FFCCFF", "#FFD8F7",
          "#E6B0C7", "#C40074"}},
        {{"#DBDBDB", "#686874", "#6F6F6F", "#393939", "#2D2D2D", "#2D2D2D", "#DBDBE8", "#D8D8D8",
          "#A5A5A5", "#404040"}},
        {{"#A8F89B", "#006633", "#666600", "#005F13", "#007716", "#00440A", "#93FD7E", "#A9FF63",
          "#89FF63", "#006600"}},
    }};
    return presets;
}

bool applySchemePreset(AuctionForm& form, int index) {
    if (index < 0 || index >= kSchemePresetCount) {
        return false;
    }
    const SchemePreset& preset = schemePresets()[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < kSchemeColourCount; ++i) {
        form.*kSchemeFields[i] = preset.colours[i];
    }
    return true;
}

} // namespace lotrix

#pragma once

#include "colour/ColorScheme.h"
#include "form/AuctionForm.h"

#include <array>

namespace lotrix {

// Entries of the scheme list: fifteen built-in schemes, then "własny" for
// colours that came from a scheme file.
inline constexpr int kSchemePresetCount = 15;
inline constexpr int kOwnSchemeEntry = 15;

struct SchemePreset {
    const char* name;
    // In scheme order (kSchemeFields).
    std::array<const char*, kSchemeColourCount> colours;
};

// The built-in scheme of combo entry 0 … 14.
const std::array<SchemePreset, kSchemePresetCount>& schemePresets();

// Sets the ten scheme colours of the form from built-in scheme `index`.
// False, and the form unchanged, when `index` is not a built-in scheme.
bool applySchemePreset(AuctionForm& form, int index);

} // namespace lotrix

#pragma once

#include "form/AuctionForm.h"
#include "form/ColourScheme.h"
#include "form/FormChoices.h"

#include <array>

namespace lotrix {

// Entries of the scheme list: the built-in schemes, then "własny" for
// colours that came from a scheme file.
inline constexpr int kOwnSchemeEntry = choices::kOwnSchemeEntry;
inline constexpr int kSchemePresetCount = kOwnSchemeEntry;

// The colours of a built-in scheme, in scheme order (kSchemeFields); its name
// is the scheme list's entry.
struct SchemePreset {
    std::array<const char*, kSchemeColourCount> colours;
};

// The built-in scheme of each scheme list entry before "własny".
const std::array<SchemePreset, kSchemePresetCount>& schemePresets();

// Sets the ten scheme colours of the form from built-in scheme `index`.
// False, and the form unchanged, when `index` is not a built-in scheme.
bool applySchemePreset(AuctionForm& form, int index);

} // namespace lotrix

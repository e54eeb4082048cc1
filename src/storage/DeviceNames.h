#pragma once

#include <string_view>

namespace lotrix {

// Whether Windows takes a file of this name for a device: CON, PRN, AUX,
// NUL, COM1–COM9, LPT1–LPT9 and COM¹²³, LPT¹²³, in any case, with any
// extension, and with dots or blanks after the device's name ("nul .txt").
bool isWindowsDeviceName(std::string_view fileName);

} // namespace lotrix

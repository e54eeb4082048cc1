#pragma once

// The closing finding of a capped list; %s is how many were left out.
namespace lotrix::marketplace::texts {

inline constexpr const char* kMoreFindings = "… i %s więcej";

} // namespace lotrix::marketplace::texts

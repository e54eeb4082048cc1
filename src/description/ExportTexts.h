#pragma once

// The names an export of the marketplace description is proposed under.
namespace lotrix::marketplace::exporttexts {

// After the project's name: "rower" gives "rower-allegro.json".
inline constexpr const char* kForTheSite = "-allegro.json";
// The project's own form of a description whose photos from the disk are
// still to be sent to the offer; the site does not take it as it is.
inline constexpr const char* kToFinish = "-allegro-do-wyslania.json";
// Without a project.
inline constexpr const char* kUnnamed = "opis";

} // namespace lotrix::marketplace::exporttexts

#pragma once

// What the window says of a project whose stored marketplace description
// cannot be read: it stays in the file until the seller chooses to replace it.
namespace lotrix::refuseddescriptiontexts {

inline constexpr const char* kCaption = "Opis dla Allegro";
// %s: why the description was not read.
inline constexpr const char* kNotRead = "Opisu dla Allegro zapisanego w projekcie nie wczytano: %s";
inline constexpr const char* kQuestion =
    "Opisu dla Allegro zapisanego w projekcie nie można wczytać: %s\n\n"
    "Edytor może utworzyć opis od nowa z formularza. Zapisany opis zostanie nim zastąpiony "
    "dopiero wtedy, gdy zmienisz opis i zapiszesz projekt.";
inline constexpr const char* kStartAnew = "Utwórz opis od nowa";
inline constexpr const char* kKeep = "Anuluj";
inline constexpr const char* kNotSent =
    "Opisu dla Allegro zapisanego w projekcie nie można wczytać, więc nic nie wysłano: %s";

} // namespace lotrix::refuseddescriptiontexts

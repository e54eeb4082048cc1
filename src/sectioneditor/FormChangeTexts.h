#pragma once

// What the editor says when the form changes under an edited description.
namespace lotrix::formchangetexts {

inline constexpr const char* kFormChanged =
    "Opis w formularzu zmienił się po edycji tego opisu: te dwa opisy się teraz różnią.";
inline constexpr const char* kKeepMine = "Zostaw moje zmiany";

} // namespace lotrix::formchangetexts

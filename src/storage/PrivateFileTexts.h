#pragma once

#include <string>

// What the seller reads when a file for secrets cannot be kept safe.
namespace lotrix::storage::texts {

inline std::string privateFileNotPlain(const std::string& path) {
    return "Plik " + path +
           " jest dowiązaniem albo ma inne nazwy, więc klucze nie zostały w nim zapisane. Usuń go "
           "i spróbuj ponownie.";
}

inline std::string privateFolderNotMade(const std::string& path, const std::string& reason) {
    return "Nie można przygotować katalogu " + path + " tylko dla właściciela (" + reason + ").";
}

} // namespace lotrix::storage::texts

/*
 * Builds the two messages about the key file by joining strings, where the header's other texts
 * are constants.
 */
#include "publish/PublishTexts.h"

namespace lotrix::publish::texts {

std::string brokenKeysFile(const std::string& path) {
    return "Plik kluczy Allegro " + path + " jest uszkodzony; trzeba zalogować się jeszcze raz.";
}

std::string keysFileNotRemoved(const std::string& path, const std::string& reason) {
    return "Nie można usunąć pliku kluczy Allegro " + path + " (" + reason + ").";
}

} // namespace lotrix::publish::texts

#include "form/StatusTexts.h"

namespace lotrix::status {

namespace {

// Polish counts take one of three forms: 1 znak, 2 znaki, 5 znaków.
const char* charactersWord(std::size_t count) {
    if (count == 1) {
        return "znak";
    }
    const std::size_t ones = count % 10;
    const std::size_t tens = count % 100 / 10;
    return ones >= 2 && ones <= 4 && tens != 1 ? "znaki" : "znaków";
}

} // namespace

std::string pageCopied(std::size_t characters) {
    return "Strona skopiowana do schowka (" + std::to_string(characters) + " " +
           charactersWord(characters) + ").";
}

} // namespace lotrix::status

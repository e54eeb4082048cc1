#pragma once

#include <string>

namespace lotrix {

// Why a project of a batch is left out for its output's name.
inline std::string takenOutputNameText(const std::string& name, const std::string& otherProject) {
    return "Pominięty: wynik o nazwie „" + name + "” ma już projekt " + otherProject;
}
inline std::string reservedOutputNameText(const std::string& name) {
    return "Pominięty: nazwa wyniku „" + name + "” jest w Windows zarezerwowana dla urządzenia";
}

} // namespace lotrix

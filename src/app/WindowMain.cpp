#include "app/WindowMain.h"

#include <iostream>

namespace lotrix {

int runWindow(int, char**, const CommandLine&) {
    std::cout << "Lotrix: the window is not built yet; try --page\n";
    return 0;
}

} // namespace lotrix

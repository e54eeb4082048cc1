// The window modes of a lotrix built without Qt.
#include "cli/ProgramStart.h"

#include <iostream>

namespace lotrix {

bool handsPublishingOver() {
    return false;
}

int runWindowModes(const CommandLine&, int, char**) {
    std::cerr << "lotrix: program zbudowano bez okna; użyj --page albo lotrix-page\n";
    return 2;
}

} // namespace lotrix

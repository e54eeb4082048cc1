/*
 * Writes one line to err and returns 1, whatever the options.
 */
#include "app/PageMode.h"

#include <ostream>

namespace lotrix {

int runPageMode(const CommandLine&, std::ostream&, std::ostream& err) {
    err << "Lotrix: the page mode is not built yet\n";
    return 1;
}

} // namespace lotrix

#include "storage/FileSystem.h"

namespace lotrix::os {

// Each file flushed and moved on its own, as a single replacement is.
void replaceAllAtomically(std::vector<BatchFile>& files) {
    for (BatchFile& file : files) {
        file.failure = replaceAtomically(file.path, file.bytes, SpecialFiles::Refuse);
    }
}

} // namespace lotrix::os

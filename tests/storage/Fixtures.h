#pragma once

#include "support/TestDataDir.h"

#include <string>

namespace lotrix::test {

// The bytes of a file kept in tests/storage/fixtures.
inline std::string fixture(const std::string& name) {
    return readBytes(sourceFile("storage/fixtures/" + name));
}

} // namespace lotrix::test

#pragma once

#include "storage/DataFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace lotrix::fuzz {

// The fuzz input as the bytes of a file.
inline std::string inputBytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The fuzz input as the readers see a file's bytes.
inline std::string fileText(const std::uint8_t* data, std::size_t size) {
    return datafile::decodeText(inputBytes(data, size));
}

// A broken property is a crash, so the fuzzer keeps the input.
inline void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

} // namespace lotrix::fuzz

#pragma once

#include "form/MessageSink.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <string>

namespace lotrix::bench {

// Messages are not what is measured.
class SilentSink final : public MessageSink {
public:
    void show(const std::string&, const std::string&) override {}
};

// Throughput of `bytes` per iteration; `counter`, when given, also shows the size.
inline void setBytes(benchmark::State& state, std::size_t bytes, const char* counter = nullptr) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
    if (counter != nullptr) {
        state.counters[counter] = static_cast<double>(bytes);
    }
}

} // namespace lotrix::bench

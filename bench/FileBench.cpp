// The project snapshot loaded and saved at growing sizes, beside the least
// any loader must do: read the file's bytes into memory (and, for saving,
// write them). Run by hand: build/default/bench/lotrix_file_bench

#include "BenchSupport.h"
#include "form/AuctionForm.h"
#include "storage/DataFile.h"
#include "storage/ProjectSnapshot.h"
#include "text/Windows1250.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using lotrix::AuctionForm;
using lotrix::ProjectSnapshot;
using lotrix::bench::setBytes;
using lotrix::bench::SilentSink;

// A data directory of its own for each size, removed at the end.
class Scratch {
public:
    Scratch()
        : m_root(fs::temp_directory_path() / ("lotrix-file-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(m_root);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    std::string dirFor(std::int64_t bytes) const {
        const fs::path dir = m_root / std::to_string(bytes);
        fs::create_directories(dir);
        return dir.string() + "/";
    }

private:
    fs::path m_root;
};

const Scratch& scratch() {
    static const Scratch instance;
    return instance;
}

// Room the 57 fixed lines of the form below take in a snapshot.
constexpr std::size_t kFixedLinesRoom = 1024;

// A seller's form whose description, in lines of Polish text and markup,
// makes the snapshot nearly `bytes` long.
AuctionForm projectOf(std::size_t bytes, const std::string& appDir) {
    AuctionForm form;
    lotrix::applyStartTexts(form);
    form.m_appDir = appDir;
    form.m_terms = "Zwrot w ciągu 14 dni, wysyłka następnego dnia roboczego.";
    form.m_phone = "601 234 567";
    form.m_bgColour = "#CCFFFF";
    const std::string line = "Rower górski w bardzo dobrym stanie, <b>opony nowe</b>, "
                             "przerzutki Shimano — żółta rama.\n";
    // On disk each line is shorter (one byte a letter) and ends in CR LF.
    const std::size_t lineOnDisk = lotrix::cp1250::fromUtf8(line).size() + 1;
    const std::size_t lines = (bytes - kFixedLinesRoom) / lineOnDisk;
    form.m_description.reserve(lines * line.size());
    for (std::size_t i = 0; i < lines; ++i) {
        form.m_description += line;
    }
    return form;
}

// Writes the snapshot of that size once; its path.
std::string snapshotOf(std::int64_t bytes) {
    const std::string dir = scratch().dirFor(bytes);
    SilentSink sink;
    if (!ProjectSnapshot::save(projectOf(static_cast<std::size_t>(bytes), dir), sink)) {
        throw std::runtime_error("cannot write the snapshot in " + dir);
    }
    return dir + ProjectSnapshot::kFileName;
}

std::size_t fileSize(const std::string& path) {
    return static_cast<std::size_t>(fs::file_size(path));
}

// The least a loader must do: one buffer of the file's size, one read.
void BM_ReadBaseline(benchmark::State& state) {
    const std::string path = snapshotOf(state.range(0));
    const std::size_t size = fileSize(path);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        ::fstat(fd, &info);
        std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got <= 0) {
                break;
            }
            done += static_cast<std::size_t>(got);
        }
        ::close(fd);
        benchmark::DoNotOptimize(bytes.data());
    }
    setBytes(state, size, "file_bytes");
}

// Reading the snapshot into a form, as the window's "load all" does.
void BM_LoadSnapshot(benchmark::State& state) {
    const std::string path = snapshotOf(state.range(0));
    const std::string dir = scratch().dirFor(state.range(0));
    SilentSink sink;
    const lotrix::datafile::Reading reading{sink};
    for (auto _ : state) {
        AuctionForm form;
        form.m_appDir = dir;
        ProjectSnapshot::load(form, reading);
        benchmark::DoNotOptimize(form.m_description.data());
    }
    setBytes(state, fileSize(path), "file_bytes");
}

// The same bytes written as the writer does: a new file, one flush to disk.
void BM_WriteBaseline(benchmark::State& state) {
    const std::string path = snapshotOf(state.range(0));
    const std::string bytes = [&] {
        std::string text(fileSize(path), '\0');
        std::FILE* file = std::fopen(path.c_str(), "rb");
        const std::size_t got = std::fread(text.data(), 1, text.size(), file);
        std::fclose(file);
        text.resize(got);
        return text;
    }();
    const std::string copy = path + ".copy";
    for (auto _ : state) {
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const bool written =
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
        ::close(fd);
        if (!written) {
            state.SkipWithError("cannot write the copy");
            break;
        }
    }
    setBytes(state, bytes.size(), "file_bytes");
}

// Saving the form, as "save all" does.
void BM_SaveSnapshot(benchmark::State& state) {
    const std::string path = snapshotOf(state.range(0));
    const AuctionForm form =
        projectOf(static_cast<std::size_t>(state.range(0)), scratch().dirFor(state.range(0)));
    SilentSink sink;
    for (auto _ : state) {
        if (!ProjectSnapshot::save(form, sink)) {
            state.SkipWithError("cannot save the snapshot");
            break;
        }
    }
    setBytes(state, fileSize(path), "file_bytes");
}

void snapshotSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("snapshot")->Arg(64 << 10)->Arg(1 << 20)->Arg(8 << 20);
}

BENCHMARK(BM_ReadBaseline)->Apply(snapshotSizes);
BENCHMARK(BM_LoadSnapshot)->Apply(snapshotSizes);
BENCHMARK(BM_WriteBaseline)->Apply(snapshotSizes)->UseRealTime();
BENCHMARK(BM_SaveSnapshot)->Apply(snapshotSizes)->UseRealTime();

} // namespace

BENCHMARK_MAIN();

// Page generation against the cost of one allocation and copy of a page of
// the same size. Run by hand: build/default/bench/lotrix_bench

#include "BenchSupport.h"
#include "form/AuctionForm.h"
#include "generator/PageGenerator.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using lotrix::AuctionForm;
using lotrix::PageGenerator;
using lotrix::bench::setBytes;
using lotrix::bench::SilentSink;

// The form as the window opens it, with colours like those of a scheme and
// a description of the given size.
AuctionForm startUpForm(std::size_t descriptionBytes) {
    AuctionForm form;
    lotrix::applyStartTexts(form);
    form.m_photoDlg = lotrix::mainPhotoDialogStartState();
    form.m_rightClickText = "zablokowane";
    form.m_bgColour = "#CCFFFF";
    form.m_activeLinkColour = "#0000CC";
    form.m_visitedLinkColour = "#660099";
    form.m_tableBorderColour = "#3399CC";
    form.m_tableTextColour = "#000066";
    form.m_headerTextColour = "#FFFFFF";
    form.m_mainHeaderColour = "#003366";
    form.m_mainHeaderBgColour = "#99CCFF";
    form.m_tableFillColour = "#E0F0FF";
    form.m_descColour = "#000033";
    form.m_sellerId = 1234567;

    const std::string line = "Rower górski w bardzo dobrym stanie, <b>opony nowe</b>.<br>\r\n";
    form.m_description.reserve(descriptionBytes + line.size());
    while (form.m_description.size() + line.size() <= descriptionBytes) {
        form.m_description += line;
    }
    form.m_description.append(descriptionBytes - form.m_description.size(), '.');
    return form;
}

std::size_t pageSize(const AuctionForm& form) {
    SilentSink sink;
    return PageGenerator(sink).BuildPage(form).value_or(std::string()).size();
}

// Pressing the button again and again: every build makes its page anew.
void BM_BuildPage(benchmark::State& state) {
    const AuctionForm form = startUpForm(static_cast<std::size_t>(state.range(0)));
    SilentSink sink;
    const PageGenerator generator(sink);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<std::string> page = generator.BuildPage(form);
        benchmark::DoNotOptimize(page->data());
        bytes = page->size();
    }
    setBytes(state, bytes, "page_bytes");
}

// One allocation and copy of a buffer of the page's size.
void BM_CopyBaseline(benchmark::State& state) {
    const std::string page(pageSize(startUpForm(static_cast<std::size_t>(state.range(0)))), 'x');
    for (auto _ : state) {
        std::string copy(page);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    setBytes(state, page.size(), "page_bytes");
}

void descriptionSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("description")
        ->Arg(0)
        ->Arg(1 << 10)
        ->Arg(64 << 10)
        ->Arg(1 << 20)
        ->Arg(8 << 20);
}

BENCHMARK(BM_BuildPage)->Apply(descriptionSizes);
BENCHMARK(BM_CopyBaseline)->Apply(descriptionSizes);

} // namespace

BENCHMARK_MAIN();

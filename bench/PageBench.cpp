// Page generation against the cost of one allocation and copy of a page of
// the same size. Run by hand: build/default/bench/lotrix_bench

#include "BenchSupport.h"
#include "form/AuctionForm.h"
#include "generator/PageGenerator.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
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
    form.m_bgColor = "#CCFFFF";
    form.m_activeLinkColor = "#0000CC";
    form.m_visitedLinkColor = "#660099";
    form.m_tableBorderColor = "#3399CC";
    form.m_tableTextColor = "#000066";
    form.m_headerTextColor = "#FFFFFF";
    form.m_mainHeaderColor = "#003366";
    form.m_mainHeaderBgColor = "#99CCFF";
    form.m_tableFillColor = "#E0F0FF";
    form.m_descColor = "#000033";
    form.m_sellerId = 1234567;

    const std::string line = "Rower górski w bardzo dobrym stanie, <b>opony nowe</b>.<br>\r\n";
    form.m_description.reserve(descriptionBytes + line.size());
    while (form.m_description.size() + line.size() <= descriptionBytes) {
        form.m_description += line;
    }
    form.m_description.append(descriptionBytes - form.m_description.size(), '.');
    return form;
}

std::size_t pageSize(const AuctionForm& base) {
    SilentSink sink;
    PageGenerator generator(sink);
    AuctionForm form = base;
    generator.BuildPage(form);
    return form.m_pageCode.size();
}

// Pressing the button again and again: the generator and the form keep
// their buffers between builds.
void BM_BuildPage(benchmark::State& state) {
    AuctionForm form = startUpForm(static_cast<std::size_t>(state.range(0)));
    SilentSink sink;
    PageGenerator generator(sink);
    for (auto _ : state) {
        generator.BuildPage(form);
        benchmark::DoNotOptimize(form.m_pageCode.data());
    }
    setBytes(state, form.m_pageCode.size(), "page_bytes");
}

// The first build: a new generator and a form without fragments, so every
// buffer of the page is allocated during the build.
void BM_BuildPageFirst(benchmark::State& state) {
    const AuctionForm base = startUpForm(static_cast<std::size_t>(state.range(0)));
    SilentSink sink;
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<AuctionForm>(base);
        auto generator = std::make_unique<PageGenerator>(sink);
        state.ResumeTiming();
        generator->BuildPage(*form);
        benchmark::DoNotOptimize(form->m_pageCode.data());
        state.PauseTiming();
        bytes = form->m_pageCode.size();
        form.reset();
        generator.reset();
        state.ResumeTiming();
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
BENCHMARK(BM_BuildPageFirst)->Apply(descriptionSizes);
BENCHMARK(BM_CopyBaseline)->Apply(descriptionSizes);

} // namespace

BENCHMARK_MAIN();

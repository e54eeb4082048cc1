// Converting a description for the marketplace and checking the result,
// against the HTML parse of the same text alone. Run by hand:
// build/default/bench/lotrix_marketplace_bench

#include "BenchSupport.h"
#include "conversion/HtmlParse.h"
#include "conversion/MarketplaceConverter.h"
#include "description/MarketplaceChecker.h"
#include "editors/DescriptionInserts.h"
#include "editors/TextPiece.h"
#include "form/AuctionForm.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <gumbo.h>
#include <string>

namespace {

using lotrix::AuctionForm;
using lotrix::bench::setBytes;

std::string editorPiece(int mode, const std::string& text, int bold) {
    lotrix::TextEditorFields fields;
    fields.m_mode = mode;
    fields.m_inputText = text;
    fields.m_bold = bold;
    fields.m_textColour = "#CC0000";
    fields.m_linkAddress = "rowery.example.pl";
    return lotrix::BuildPiece(fields);
}

// A description of the given size made of what the editors put in: formatted
// and neon text, line breaks, a list, a link and now and then a web photo.
AuctionForm formWithDescription(std::size_t bytes) {
    std::string block = editorPiece(lotrix::kTextModeNeon, "Wyprzedaż sezonu!", 0);
    block += editorPiece(lotrix::kTextModeFormatted, "Rower górski w bardzo dobrym stanie", 1);
    block += "Rama 19\", koła 29\" &amp; hamulce tarczowe." +
             lotrix::insertText(lotrix::Insert::NewLine);
    block += "<ul><li>Amortyzator <b>RockShox</b></li><li>Napęd 3×9</li></ul>";
    block += editorPiece(lotrix::kTextModeLink, "Więcej zdjęć", 0);
    AuctionForm form;
    form.m_mainHeader = "Rower górski Kross";
    form.m_descHeader = "Opis";
    form.m_insertGallery = 1;
    int photo = 0;
    while (form.m_description.size() + block.size() <= bytes) {
        form.m_description += block;
        if (++photo % 8 == 0) {
            form.m_description += "<p align=\"center\"><img src=\"https://img.example.pl/" +
                                  std::to_string(photo % 16) + ".jpg\"></p>";
        }
    }
    form.m_description.append(bytes - form.m_description.size(), '.');
    return form;
}

// The HTML5 parse of the description alone, as the conversion parses it.
void BM_GumboParse(benchmark::State& state) {
    const AuctionForm form = formWithDescription(static_cast<std::size_t>(state.range(0)));
    const std::string& html = form.m_description;
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    for (auto _ : state) {
        GumboOutput* output = gumbo_parse_with_options(&options, html.data(), html.size());
        benchmark::DoNotOptimize(output->root);
        gumbo_destroy_output(&options, output);
    }
    setBytes(state, html.size());
}

// The same parse in the conversion's arena, released at once with its tree.
void BM_ArenaParse(benchmark::State& state) {
    const AuctionForm form = formWithDescription(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const lotrix::marketplace::HtmlParse parse(form.m_description);
        benchmark::DoNotOptimize(parse.root());
    }
    setBytes(state, form.m_description.size());
}

// The whole conversion of the form and the check of its result.
void BM_ConvertAndCheck(benchmark::State& state) {
    const AuctionForm form = formWithDescription(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const auto description = lotrix::marketplace::convertForMarketplace(form);
        const auto findings = lotrix::marketplace::checkDescription(description);
        benchmark::DoNotOptimize(findings.data());
    }
    setBytes(state, form.m_description.size());
}

// A description of the given size, flat or nested as deep as its tags go.
AuctionForm formOf(const std::string& description) {
    AuctionForm form;
    form.m_insertGallery = 1;
    form.m_description = description;
    return form;
}

std::string flatOfSize(std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) {
        text += "<p>Rower górski w dobrym stanie, rama 19 cali.</p>\n";
    }
    text.resize(bytes);
    return text;
}

std::string nestedDivs(std::size_t levels) {
    std::string text;
    for (std::size_t i = 0; i < levels; ++i) {
        text += "<div>";
    }
    return text + "tekst";
}

// Goal: 100,000 nested divs converted in at most 10× the time of the flat
// description of the same size (compare the two lines).
constexpr std::size_t kNestedDivs = 100000;

void BM_ConvertFlat(benchmark::State& state) {
    const AuctionForm form = formOf(flatOfSize(nestedDivs(kNestedDivs).size()));
    for (auto _ : state) {
        const auto description = lotrix::marketplace::convertForMarketplace(form);
        benchmark::DoNotOptimize(description.sections.data());
    }
    setBytes(state, form.m_description.size());
}

void BM_ConvertNestedDivs(benchmark::State& state) {
    const AuctionForm form = formOf(nestedDivs(kNestedDivs));
    for (auto _ : state) {
        const auto description = lotrix::marketplace::convertForMarketplace(form);
        benchmark::DoNotOptimize(description.sections.data());
    }
    setBytes(state, form.m_description.size());
}

BENCHMARK(BM_ConvertFlat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertNestedDivs)->Unit(benchmark::kMillisecond);

// The site's limit and a pasted page far beyond it.
void descriptionSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("description")->Arg(40000)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_GumboParse)->Apply(descriptionSizes);
BENCHMARK(BM_ArenaParse)->Apply(descriptionSizes);
BENCHMARK(BM_ConvertAndCheck)->Apply(descriptionSizes);

} // namespace

BENCHMARK_MAIN();

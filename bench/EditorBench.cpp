// A keystroke in the marketplace editor on a description at the site's
// byte limit (the key brings it to exactly 40 000 bytes): the text, the section's row, the counters
// and the findings follow it before the key returns. Goal: at most 16 ms. Run by hand:
// build/default/bench/lotrix_editor_bench
// Also a paste of HTML of 200 KB to 5 MB.

#include "description/CompactJson.h"
#include "description/MarketplaceJson.h"
#include "form/StatusReport.h"
#include "sectioneditor/CMarketplaceDlg.h"
#include "sectioneditor/SectionTextEdit.h"
#include "widgets/PromptMessageSink.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

namespace mp = lotrix::marketplace;

// Ten sections of three layouts whose text fills the description to the limit.
mp::MarketplaceDescription descriptionAtTheLimit() {
    mp::MarketplaceDescription description;
    for (int i = 0; i < 10; ++i) {
        const std::string photo = "https://img.example.pl/" + std::to_string(i) + ".jpg";
        if (i % 3 == 0) {
            description.sections.push_back({{mp::Item::text("<p>Sekcja</p>")}});
        } else if (i % 3 == 1) {
            description.sections.push_back({{mp::Item::image(photo), mp::Item::text("<p>a</p>")}});
        } else {
            description.sections.push_back(
                {{mp::Item::image(photo), mp::Item::image(photo + "2")}});
        }
    }
    std::string text = "<h1>Rower górski</h1>";
    for (int line = 0; text.size() < 36000; ++line) {
        text += "<p>Linia " + std::to_string(line) + ": <b>zażółć</b> gęślą jaźń</p>";
    }
    description.sections[0].items[0].value = text;
    const std::size_t counted = mp::countedBytes(description.sections);
    description.sections[0].items[0].value.insert(4, mp::kMaxDescriptionBytes - counted - 1, 'x');
    mp::followPhotos(description);
    return description;
}

void keystrokeAtTheByteLimit(benchmark::State& state) {
    QWidget form;
    lotrix::PromptMessageSink messages(&form);
    lotrix::SilentStatusReport status;
    lotrix::CMarketplaceDlg dialog([] { return lotrix::AuctionForm(); }, form, messages, status);
    dialog.setStoredDescription(descriptionAtTheLimit());
    dialog.show();
    auto* text = dialog.findChild<lotrix::SectionTextEdit*>(QStringLiteral("marketplaceText"));
    text->setFocus();
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(10);
    text->setTextCursor(cursor);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(text, &press);
        state.PauseTiming();
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(text, &back);
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(mp::countedBytes(dialog.description().sections));
}
BENCHMARK(keystrokeAtTheByteLimit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A paste of a web page's list and paragraphs into an empty text, in KB;
// the time should grow with the size, not its square.
void pasteOfHtml(benchmark::State& state) {
    std::string html;
    for (int line = 0; html.size() < static_cast<std::size_t>(state.range(0)) * 1024; ++line) {
        html += line % 4 == 0   ? "<h2>Nagłówek " + std::to_string(line) + "</h2>"
                : line % 4 == 1 ? "<ul><li>punkt <b>pierwszy</b></li><li>punkt drugi</li></ul>"
                                : "<p>Akapit " + std::to_string(line) + ": zażółć gęślą jaźń</p>";
    }
    QWidget form;
    lotrix::PromptMessageSink messages(&form);
    lotrix::SilentStatusReport status;
    lotrix::CMarketplaceDlg dialog([] { return lotrix::AuctionForm(); }, form, messages, status);
    mp::MarketplaceDescription empty;
    empty.sections = {{{mp::Item::text({})}}};
    auto* text = dialog.findChild<lotrix::SectionTextEdit*>(QStringLiteral("marketplaceText"));
    for (auto _ : state) {
        state.PauseTiming();
        dialog.setStoredDescription(empty);
        auto* mime = new QMimeData;
        mime->setHtml(QString::fromStdString(html));
        QApplication::clipboard()->setMimeData(mime);
        state.ResumeTiming();
        // A long paste lands once its conversion is back.
        bool landed = false;
        const QMetaObject::Connection connection =
            QObject::connect(text, &lotrix::SectionTextEdit::pasted, [&landed] { landed = true; });
        text->paste();
        while (!landed) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        QObject::disconnect(connection);
    }
    state.counters["bytes"] = static_cast<double>(mp::countedBytes(dialog.description().sections));
}
BENCHMARK(pasteOfHtml)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Arg(1600)
    ->Arg(5120)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// A key typed at the end of a long description in the window's description
// field, until it is painted, beside a bare QPlainTextEdit with the same
// settings: the field's own checks must not grow with the text (goal: at most
// 2x the bare edit at 8 MiB). Run by hand: build/default/bench/lotrix_typing_bench

#include "app/CMainDlg.h"
#include "support/TestDataDir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

using lotrix::CMainDlg;

constexpr const char* kDescriptionName = "Opis sprzedawanego przedmiotu";

// Realistic description text: Polish words, markup, lines of several lengths.
QString longDescription(qsizetype bytes) {
    const QString lines[] = {
        QStringLiteral("<p><b>Rower miejski</b> w bardzo dobrym stanie, rama aluminiowa.</p>\n"),
        QStringLiteral("Koła 28\", przerzutki Shimano, hamulce tarczowe; "
                       "wysyłka w ciągu 24 godzin &nbsp;&#8211; zapraszam!\n"),
        QStringLiteral("<br>\n"),
        QStringLiteral("Żółta torba gratis. Łańcuch nowy, siodełko wygodne, "
                       "oświetlenie przednie i tylne, dzwonek, nóżka.\n")};
    QString text;
    text.reserve(bytes);
    for (int i = 0; text.size() < bytes; ++i) {
        text += lines[i % 4];
    }
    return text;
}

void typeKeyAndPaint(QPlainTextEdit& edit) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&edit, &press);
    QApplication::sendEvent(&edit, &release);
    edit.viewport()->repaint();
}

void prepare(QPlainTextEdit& edit, qsizetype bytes) {
    edit.setPlainText(longDescription(bytes));
    edit.moveCursor(QTextCursor::End);
    edit.setFocus();
    typeKeyAndPaint(edit);
}

QPlainTextEdit* descriptionField(const CMainDlg& window) {
    for (auto* edit : window.findChildren<QPlainTextEdit*>()) {
        if (edit->accessibleName() == QLatin1String(kDescriptionName)) {
            return edit;
        }
    }
    return nullptr;
}

void windowField(benchmark::State& state) {
    CMainDlg window(lotrix::test::appDirOf(lotrix::test::freshDataDir("typing-bench")));
    window.show();
    QPlainTextEdit* field = descriptionField(window);
    if (field == nullptr) {
        state.SkipWithError("no description field");
        return;
    }
    prepare(*field, state.range(0));
    for (auto _ : state) {
        typeKeyAndPaint(*field);
    }
}

// The field's own settings on a plain edit of the same size.
void bareEdit(benchmark::State& state) {
    CMainDlg window(lotrix::test::appDirOf(lotrix::test::freshDataDir("typing-bench-bare")));
    const QPlainTextEdit* field = descriptionField(window);
    if (field == nullptr) {
        state.SkipWithError("no description field");
        return;
    }
    QPlainTextEdit bare;
    bare.setFont(field->font());
    bare.setWordWrapMode(field->wordWrapMode());
    bare.setLineWrapMode(field->lineWrapMode());
    bare.setVerticalScrollBarPolicy(field->verticalScrollBarPolicy());
    bare.setHorizontalScrollBarPolicy(field->horizontalScrollBarPolicy());
    bare.setTabChangesFocus(field->tabChangesFocus());
    bare.resize(field->size());
    bare.show();
    prepare(bare, state.range(0));
    for (auto _ : state) {
        typeKeyAndPaint(bare);
    }
}

constexpr std::int64_t kMiB = std::int64_t{1024} * 1024;
BENCHMARK(windowField)->Arg(kMiB)->Arg(8 * kMiB)->Unit(benchmark::kMillisecond);
BENCHMARK(bareEdit)->Arg(kMiB)->Arg(8 * kMiB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

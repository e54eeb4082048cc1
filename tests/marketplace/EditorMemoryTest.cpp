// The editor on the largest stored description the reader lets through: it
// opens in time, in memory in proportion to the description, and lists its
// findings capped. A program of its own, so the memory it measures is the
// editor's alone.
#include "EditorFixture.h"
#include "description/FindingCap.h"
#include "description/StoredDescription.h"
#include "support/Sanitizer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

using namespace lotrix;
using lotrix::test::WindowFixture;
namespace mp = lotrix::marketplace;

namespace {

// Opening takes well under a second here; a description built or checked
// out of proportion takes far longer.
constexpr qint64 kMostOpenMs = 3000;
// The peak over the editor's base, in the description's stored bytes.
constexpr double kMostPeakOverBase = 4.0;

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 when unread.
long statusKib(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':')) {
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// The peak from here on starts at the present (Linux: "5" to clear_refs).
bool resetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// Two texts in each section, which the site refuses: a finding each.
std::vector<mp::Section> twoTextSections(std::size_t count) {
    const std::string text = "<p>" + std::string(480, 'a') + "</p>";
    return std::vector<mp::Section>(count,
                                    mp::Section{{mp::Item::text(text), mp::Item::text(text)}});
}

} // namespace

class EditorMemoryTest final : public QObject {
    Q_OBJECT

private slots:
    void theLargestStoredDescriptionOpensInProportion() {
        if (test::kAddressSanitizer) {
            QSKIP("memory bounds are measured without the address sanitizer");
        }
        WindowFixture fixture("editor-memory");
        CMarketplaceDlg* dialog = test::openEdited(fixture, twoTextSections(2));
        QVERIFY(dialog != nullptr);
        auto* preview = dialog->findChild<QTextBrowser*>(QStringLiteral("marketplacePreview"));
        QVERIFY(preview != nullptr);
        const QString shownText(480, QLatin1Char('a'));
        QTRY_COMPARE(preview->toPlainText().count(shownText), 4);
        const std::vector<mp::Section> largest = twoTextSections(mp::kMaxStoredSections);
        const auto fileKib = static_cast<double>(mp::storedDescriptionJson(largest).size()) / 1024;
        mp::MarketplaceDescription stored;
        stored.sections = largest;
        mp::followPhotos(stored);

        QVERIFY(resetPeak());
        const long base = statusKib("VmRSS");
        QVERIFY(base > 0);
        const QSignalSpy changed(dialog, &CMarketplaceDlg::storedDescriptionChanged);
        QElapsedTimer took;
        took.start();
        // Given as the window gives what it read, without a copy.
        fixture.window->setMarketplaceDescription(std::move(stored));
        const qint64 openMs = took.elapsed();
        // Shown, not given back: the project keeps its description as it was.
        QCOMPARE(changed.count(), 0);
        // The preview follows on its timer, with the hundred sections the site takes.
        QTRY_COMPARE(preview->toPlainText().count(shownText),
                     qsizetype{2} * static_cast<qsizetype>(mp::kMaxSections));
        const long peak = statusKib("VmHWM");
        const double ratio = static_cast<double>(peak - base) / fileKib;
        qInfo("editor on %zu sections: %lld ms, peak %ld KiB over %ld KiB, description %.0f "
              "KiB: %.2f× above",
              largest.size(), openMs, peak - base, base, fileKib, ratio);
        QCOMPARE(dialog->description().sections.size(), mp::kMaxStoredSections);
        QVERIFY2(ratio <= kMostPeakOverBase, qPrintable(QString::number(ratio)));
        QVERIFY2(openMs < kMostOpenMs, qPrintable(QString::number(openMs)));

        // A hundred findings listed and one line for the rest.
        auto* findings = dialog->findChild<QListWidget*>(QStringLiteral("marketplaceFindings"));
        QVERIFY(findings != nullptr);
        QCOMPARE(findings->count(), static_cast<int>(mp::kMaxFindings) + 1);
        QVERIFY(
            findings->item(findings->count() - 1)->text().startsWith(QStringLiteral("\u2026 i ")));
        QVERIFY(
            findings->item(findings->count() - 1)->text().endsWith(QStringLiteral(" wi\u0119cej")));
    }
};

QTEST_MAIN(EditorMemoryTest)

#include "EditorMemoryTest.moc"

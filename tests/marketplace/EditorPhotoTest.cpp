/*
 * Gives the marketplace editor photos that it cannot show, and checks the reason it displays, the
 * item left in the description and the memory it took. The disk test makes one bad path per data
 * row and picks it with the file button; the web test enters the address of a host that sends
 * without end. Both wait with the QTRY macros, which keep the event loop running while a photo is
 * read elsewhere. Memory is read from /proc, so the program needs Linux.
 */
#include "app/WindowTestSupport.h"
#include "marketplace/EditorFixture.h"
#include "sectioneditor/CMarketplaceDlg.h"
#include "sectioneditor/PhotoView.h"
#include "support/BadPhotoHost.h"
#include "support/HangGuard.h"
#include "support/Sanitizer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

using namespace lotrix;
using lotrix::test::BadPhotoHost;
using lotrix::test::openEdited;
using lotrix::test::part;
using lotrix::test::WindowFixture;
namespace mp = lotrix::marketplace;

namespace {

const mp::Item kText = mp::Item::text("<p>Rama</p>");

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Highest byte first, as PNG stores its numbers: 100000 is 0x000186A0 and gives the bytes 00 01 86
// A0. The casts to char drop the higher bits.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// A chunk of a PNG file, its CRC over the type and the data.
std::string pngChunk(const std::string& type, const std::string& data) {
    std::uint32_t crc = 0xffffffff;
    for (const char byte : type + data) {
        // Through unsigned char, as a negative char would be widened with ones and spoil the upper
        // bits of the CRC.
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            // 0 minus the low bit is all ones or zero, so the polynomial is mixed in only when the
            // bit shifted out was 1.
            crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
        }
    }
    // The length covers the data alone, without type and CRC: 13 for the IHDR below, 0 for IEND.
    // The CRC is stored inverted.
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(~crc);
}

// A file of a hundred bytes whose header claims a picture of 100000 × 100000.
std::string hugePictureHeader() {
    // Width, height and five more bytes. The lengths are passed explicitly because the literals
    // contain zero bytes, where a string made from a bare literal would end.
    const std::string header =
        bigEndian(100000) + bigEndian(100000) + std::string("\x08\x02\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", std::string("\x78\x9c\x03\0\0\0\0\x01", 8)) + pngChunk("IEND", {});
}

// This process's resident memory, and the most it has had, in bytes.
std::int64_t statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":")) {
            // For "VmRSS:   1234 kB" the rest of the line is parsed as 1234, as stoll skips the
            // leading blanks and stops before the unit; times 1024 that is 1263616 bytes. A field
            // that is not found gives -1.
            return std::stoll(line.substr(field.size() + 1)) * 1024;
        }
    }
    return -1;
}

} // namespace

// The editor's photos, read with the site's bounds and never on the
// window's thread.
class EditorPhotoTest final : public QObject {
    Q_OBJECT

private slots:
    void aDiskPhotoThatCannotBeShownSaysWhy_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString notAFile =
            QStringLiteral("to nie jest zwykły plik, lecz potok, urządzenie albo katalog");
        QTest::newRow("a pipe nobody writes to") << "fifo" << notAFile;
        QTest::newRow("a device without end") << "device" << notAFile;
        QTest::newRow("a directory") << "directory" << notAFile;
        QTest::newRow("missing") << "missing" << QStringLiteral("nie ma takiego pliku");
        QTest::newRow("over 20 MB") << "large" << QStringLiteral("plik ma ponad 20 MB");
        // 100000 × 100000 is ten thousand million pixels. The refusal must come from the size in
        // the header, as there is no such picture in the file.
        QTest::newRow("a huge picture in a small file")
            << "huge" << QStringLiteral("obraz ma 100000 × 100000 pikseli, ponad 64 mln");
        QTest::newRow("not a picture")
            << "broken"
            << QStringLiteral("to nie jest obraz w znanym formacie albo jest uszkodzony");
    }

    // The placeholder says why, the window answers all the while, and the
    // photo stays the item's.
    void aDiskPhotoThatCannotBeShownSaysWhy() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const test::HangGuard guard;
        WindowFixture fixture("editor-photo-" + kind.toStdString());
        std::string path = fixture.path("zdjecie.jpg").string();
        if (kind == QLatin1String("fifo")) {
            // Opening a pipe for reading normally waits for a writer, and none comes here.
            // "missing" has no branch of its own: its path is simply not created.
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            path = "/dev/zero";
        } else if (kind == QLatin1String("directory")) {
            std::filesystem::create_directory(path);
        } else if (kind == QLatin1String("large")) {
            writeFile(path, {});
            // 20 × 1048576 + 1 = 20971521 bytes, one more than 20 MB. Resizing sets the length
            // without writing the bytes.
            std::filesystem::resize_file(path, (std::uintmax_t{20} << 20) + 1);
        } else if (kind == QLatin1String("huge")) {
            writeFile(path, hugePictureHeader());
        } else if (kind == QLatin1String("broken")) {
            writeFile(path, "\xff\xd8\xff to nie jest zdjęcie roweru");
        }
        CMarketplaceDlg* dialog = openEdited(fixture, {{{mp::Item::image({}), kText}}});
        QVERIFY(dialog != nullptr);
        fixture.prompter.answerFile(QString::fromStdString(path));
        part<QPushButton>(dialog, "marketplaceImageFile0")->click();
        bool answered = false;
        // Queued right after the click, it fires once the window's thread gets back to its event
        // loop; a photo read on that thread would hold it up.
        QTimer::singleShot(0, dialog, [&answered] { answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 2000);

        auto* photo = part<PhotoView>(dialog, "marketplaceImage0");
        QTRY_COMPARE_WITH_TIMEOUT(photo->text(),
                                  QStringLiteral("Nie można pokazać zdjęcia: ") + reason, 5000);
        QVERIFY(!photo->showsPicture());
        // Failing to show the photo must not drop it: the item still names the chosen path.
        QCOMPARE(dialog->description().sections.at(0).items.at(0), mp::Item::localImage(path));
    }

    // A web photo without end ends at the editor's 20 MB, its memory with it;
    // the preview asks for it too.
    void anEndlessWebPhotoEndsAtTheCap() {
        const test::HangGuard guard;
        BadPhotoHost host(BadPhotoHost::Answer::Endless);
        WindowFixture fixture("editor-photo-endless");
        CMarketplaceDlg* dialog = openEdited(fixture, {{{mp::Item::image({}), kText}}});
        QVERIFY(dialog != nullptr);
        // Taken before the address is entered, so that the growth below includes the whole
        // download.
        const std::int64_t before = statusBytes("VmRSS");
        auto* address = part<QLineEdit>(dialog, "marketplaceImageUrl0");
        address->setText(QString::fromStdString(host.url("/bez-konca.jpg")));
        // setText does not emit editingFinished, so the end of typing is signalled by hand.
        emit address->editingFinished();

        auto* photo = part<PhotoView>(dialog, "marketplaceImage0");
        QTRY_COMPARE_WITH_TIMEOUT(
            photo->text(), QStringLiteral("Nie można pokazać zdjęcia: plik ma ponad 20 MB"), 8000);
        QTRY_COMPARE_WITH_TIMEOUT(host.open(), 0, 5000);
        if (!test::kAddressSanitizer) {
            // VmHWM is the highest resident size of the process so far, so memory freed since
            // still counts. The bound is 120 MiB over the start, and it is left out under the
            // address sanitizer, whose own memory would distort it.
            const std::int64_t grown = statusBytes("VmHWM") - before;
            QVERIFY2(grown < std::int64_t{120} << 20, qPrintable(QString::number(grown)));
        }
    }
};

QTEST_MAIN(EditorPhotoTest)
#include "EditorPhotoTest.moc"

#include "storage/TextDecoder.h"

#include "storage/DataFile.h"
#include "storage/FileSystem.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <gtest/gtest.h>
#include <string>

namespace lotrix {
namespace {

using datafile::TextDecoder;

// The text of `bytes` given to the decoder in pieces of `size`, each after
// what the last one left, as a file is read.
std::string inPieces(std::string_view bytes, std::size_t size) {
    TextDecoder decoder;
    decoder.expect(bytes.size());
    std::string left;
    for (std::size_t pos = 0; pos < bytes.size(); pos += size) {
        left.append(bytes.substr(pos, size));
        const std::size_t taken = decoder.take(left);
        EXPECT_LE(left.size() - taken, TextDecoder::kMostLeft);
        left.erase(0, taken);
    }
    return decoder.finish(left);
}

std::string repeated(std::string_view text, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out += text;
    }
    return out;
}

struct DecodedCase {
    const char* name;
    std::string bytes;
    std::string text;
};

class TextDecoderCases : public testing::TestWithParam<DecodedCase> {};

// Whatever the pieces, the text is the same: no character, reference or
// byte order mark is cut where a piece ends.
TEST_P(TextDecoderCases, EveryPieceSizeGivesTheText) {
    const DecodedCase& c = GetParam();
    EXPECT_EQ(datafile::decodeText(c.bytes), c.text);
    for (std::size_t size = 1; size <= 24; ++size) {
        EXPECT_EQ(inPieces(c.bytes, size), c.text) << "pieces of " << size;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextDecoderCases,
    testing::Values(DecodedCase{"Empty", "", ""},
                    DecodedCase{"Ascii", "plain &#128512; text", "plain 😀 text"},
                    DecodedCase{"CodePage", "Za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 &#1046; koniec",
                                "Zażółć gęślą Ж koniec"},
                    DecodedCase{"CodePageReferenceLast", "\xB9&#128512;", "ą😀"},
                    DecodedCase{"CodePageUnfinishedReference", "\xB9&#12", "ą&#12"},
                    DecodedCase{"CodePageReferenceOfItsOwnLetter", "&#261;\xB9", "&#261;ą"},
                    DecodedCase{"Utf8", "Zażółć &#1046; koniec", "Zażółć Ж koniec"},
                    DecodedCase{"Utf8ThenACodePageByte", "żółw&#1046;\xB9", "ĹĽĂłĹ‚wЖą"},
                    DecodedCase{"MarkedUtf8", "\xEF\xBB\xBFzażółć", "zażółć"},
                    DecodedCase{"MarkedUtf8WithAStrayByte",
                                "\xEF\xBB\xBF"
                                "a\xFF"
                                "b",
                                "a\xEF\xBF\xBD"
                                "b"},
                    DecodedCase{"StartOfAMarkOnly", "\xEF\xBB", "ď»"}),
    [](const testing::TestParamInfo<DecodedCase>& row) { return std::string(row.param.name); });

// Files longer than one read, with a reference across every read's end, and
// UTF-8 that shows itself as the code page only after several reads.
TEST(TextDecoder, FilesLongerThanOneRead) {
    const auto dir = test::freshDataDir("text-decoder");
    test::RecordingMessageSink sink;
    const std::string line = std::string(os::kReadPiece - 4, 'x') + "&#1046;";
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
    } files[] = {
        {"references across reads", repeated(line, 5) + "\xB9",
         repeated(std::string(os::kReadPiece - 4, 'x') + "Ж", 5) + "ą"},
        {"late code page byte", repeated("ą", os::kReadPiece) + "\xB9",
         repeated("Ä…", os::kReadPiece) + "ą"},
        {"UTF-8 throughout", repeated("ą&#1046;", os::kReadPiece / 2),
         repeated("ąЖ", os::kReadPiece / 2)},
    };
    for (const auto& file : files) {
        const std::string path = (dir / "file.dk").string();
        test::writeBytes(path, file.bytes);
        // Compared whole: a difference would print a megabyte.
        EXPECT_TRUE(datafile::readText(path, sink) == file.text) << file.name;
    }
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace
} // namespace lotrix

#include "FuzzInput.h"
#include "storage/TextDecoder.h"
#include "text/Utf8.h"
#include "text/Windows1250.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    const std::string bytes = fuzz::inputBytes(data, size);
    const std::string text = cp1250::toUtf8(bytes);
    fuzz::require(utf8::encode(utf8::decode(text)) == text, "decoded text is valid UTF-8");
    fuzz::require(cp1250::fromUtf8(text) == bytes, "every file writes back byte for byte");
    // Any text, valid UTF-8 or not, encodes to something that reads back.
    const std::string encoded = cp1250::fromUtf8(bytes);
    fuzz::require(cp1250::fromUtf8(cp1250::toUtf8(encoded)) == encoded, "encoding is stable");
    // Restored references write back as the same bytes.
    fuzz::require(cp1250::fromUtf8(cp1250::restoreReferences(text)) == bytes,
                  "a file with references writes back byte for byte");
    fuzz::require(cp1250::textOf(bytes) == cp1250::restoreReferences(text),
                  "one pass decodes and restores as the two steps do");
    const std::string read = datafile::decodeText(bytes);
    fuzz::require(utf8::encode(utf8::decode(read)) == read, "any file reads as valid UTF-8");
    // Read a piece at a time, in pieces of a size the input's first byte
    // chooses, a file reads the same as whole.
    const std::size_t pieceSize = bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 32;
    datafile::TextDecoder decoder;
    decoder.expect(bytes.size());
    std::string left;
    for (std::size_t pos = 0; pos < bytes.size(); pos += pieceSize) {
        left.append(bytes, pos, pieceSize);
        left.erase(0, decoder.take(left));
        fuzz::require(left.size() <= datafile::TextDecoder::kMostLeft, "a piece leaves little");
    }
    fuzz::require(decoder.finish(left) == read, "pieces read as the whole");
    return 0;
}

#include "storage/TextDecoder.h"

#include "storage/FileSystem.h"
#include "text/Utf8.h"
#include "text/Windows1250.h"

#include <algorithm>

namespace lotrix::datafile {

namespace {

// Text this long gets its memory in large pages where the system has them:
// fewer faults while a long description is read.
constexpr std::size_t kLargeText = std::size_t{4} << 20;

// The bytes before a UTF-8 sequence that the end of `bytes` cuts short.
std::size_t wholeCharacters(std::string_view bytes) {
    constexpr std::size_t kLongestSequence = 4;
    for (std::size_t back = 1; back < kLongestSequence && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

// Where a piece of `size` bytes may stop so that no reference starting
// before it is cut by the piece's end.
std::size_t uncutEnd(std::size_t size) {
    return size - std::min(size, cp1250::kLongestReference);
}

} // namespace

const std::size_t TextDecoder::kMostLeft = cp1250::kLongestReference + 3;

void TextDecoder::expect(std::uint64_t size) {
    // Windows-1250 text beyond ASCII grows by an eighth at most in Polish.
    const auto bytes = static_cast<std::size_t>(size);
    m_text.reserve(bytes + bytes / 8 + cp1250::kLongestReference);
    if (m_text.capacity() >= kLargeText) {
        os::adviseLargePages(m_text.data(), m_text.capacity());
    }
}

std::size_t TextDecoder::take(std::string_view bytes) {
    return takeBytes(bytes, false);
}

std::string TextDecoder::finish(std::string_view rest) {
    takeBytes(rest, true);
    if (m_encoding == Encoding::MarkedUtf8 && !m_valid) {
        m_text = utf8::encode(utf8::decode(m_text));
    }
    if (m_encoding != Encoding::Windows1250) {
        cp1250::restoreReferencesInPlace(m_text);
    }
    return std::move(m_text);
}

std::size_t TextDecoder::takeBytes(std::string_view bytes, bool last) {
    std::size_t marked = 0;
    if (m_encoding == Encoding::Unknown) {
        const std::string_view mark = utf8::kByteOrderMark;
        if (!last && bytes.size() < mark.size() && mark.starts_with(bytes)) {
            return 0;
        }
        if (bytes.starts_with(mark)) {
            m_encoding = Encoding::MarkedUtf8;
            marked = mark.size();
        } else {
            m_encoding = Encoding::Utf8;
        }
    }
    const std::string_view rest = bytes.substr(marked);
    return marked + (m_encoding == Encoding::Windows1250 ? takeWindows1250(rest, last)
                                                         : takeUtf8(rest, last));
}

// The bytes that could start a reference cut by the piece's end wait for the
// next piece here too: should the text turn out to be Windows-1250 later,
// every byte taken so far is decoded again without them.
std::size_t TextDecoder::takeUtf8(std::string_view bytes, bool last) {
    const std::size_t whole =
        last ? bytes.size() : wholeCharacters(bytes.substr(0, uncutEnd(bytes.size())));
    const std::string_view piece = bytes.substr(0, whole);
    if (utf8::isValid(piece)) {
        m_text.append(piece);
        return whole;
    }
    if (m_encoding == Encoding::MarkedUtf8) {
        // Mended once the whole text is in, as any editor shows it.
        m_valid = false;
        m_text.append(bytes, 0, whole);
        return whole;
    }
    // Not UTF-8 after all: the bytes taken so far were its raw bytes, so
    // they are decoded again as the code page, with this piece after them.
    std::string raw = std::move(m_text);
    m_text = std::string();
    m_text.reserve(std::max(raw.capacity(), raw.size() + bytes.size()));
    if (m_text.capacity() >= kLargeText) {
        os::adviseLargePages(m_text.data(), m_text.capacity());
    }
    m_encoding = Encoding::Windows1250;
    const std::size_t before = raw.size();
    raw.append(bytes);
    const std::size_t taken = takeWindows1250(raw, last);
    return taken - before;
}

std::size_t TextDecoder::takeWindows1250(std::string_view bytes, bool last) {
    return cp1250::appendTextOf(m_text, bytes, last ? bytes.size() : uncutEnd(bytes.size()));
}

} // namespace lotrix::datafile

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lotrix::datafile {

// A data file's bytes turned into UTF-8 text as they are read, a piece at a
// time, so the raw file is never held beside its text. The bytes are UTF-8
// after a byte order mark (stray bytes become U+FFFD), UTF-8 when they are
// valid UTF-8 as a whole (ASCII too), and Windows-1250 otherwise; the
// references Windows-1250 files hold for other characters are turned back.
class TextDecoder {
public:
    // The file's size, before its first piece: room for its text is made
    // once.
    void expect(std::uint64_t size);

    // Decodes what it can of `bytes`, which follow the bytes already taken;
    // returns how many it took. The rest (the start of a character or of a
    // reference cut by the piece's end) is to be given again, in front of
    // the next piece.
    std::size_t take(std::string_view bytes);
    // The most bytes `take` leaves: a reference and a cut character.
    static const std::size_t kMostLeft;

    // The text, after the file's last bytes: what `take` left of them.
    std::string finish(std::string_view rest);

private:
    enum class Encoding { Unknown, MarkedUtf8, Utf8, Windows1250 };

    std::size_t takeUtf8(std::string_view bytes, bool last);
    std::size_t takeWindows1250(std::string_view bytes, bool last);
    std::size_t takeBytes(std::string_view bytes, bool last);

    Encoding m_encoding = Encoding::Unknown;
    // Only with MarkedUtf8: whether every byte so far was valid UTF-8.
    bool m_valid = true;
    std::string m_text;
};

} // namespace lotrix::datafile

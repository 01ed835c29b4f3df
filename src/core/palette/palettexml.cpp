/*
 * Words a read result for the user and turns byte offsets into the line and column it names. Both
 * OffsetToLineColumn forms run the bytes before the offset through TPlaceCounter, whose state
 * carries over between pieces, so a character split across two pieces still counts once.
 */
#include "palette/palettexml.h"

#include <memory>

namespace varnel {

std::string TPaletteReadResult::Describe() const
{
    if (Status == TPaletteReadStatus::Malformed && Line > 0)
        return "line " + std::to_string(Line) + ", column " + std::to_string(Column) + ": " + Message;
    return Message;
}

namespace {

// Counts lines and columns over bytes given a piece at a time.
struct TPlaceCounter {
    int Line = 1;
    int Column = 1;
    void Pass(std::string_view bytes)
    {
        for (const char ch : bytes) {
            const unsigned char c = static_cast<unsigned char>(ch);
            if (c == '\n') {
                ++Line;
                Column = 1;
            } else if ((c & 0xC0) != 0x80) {
                ++Column;  // continuation bytes belong to the character before them
            }
        }
    }
};

}  // namespace

void OffsetToLineColumn(std::string_view bytes, std::size_t offset, int& line, int& column)
{
    TPlaceCounter counter;
    // An offset past the end counts all the bytes.
    counter.Pass(bytes.substr(0, offset));
    line = counter.Line;
    column = counter.Column;
}

void OffsetToLineColumn(TByteSource& source, std::size_t offset, int& line, int& column)
{
    constexpr std::size_t kPiece = std::size_t{1} << 16;
    std::unique_ptr<char[]> piece(new char[kPiece]);
    TPlaceCounter counter;
    while (offset > 0) {
        const long n = source.Read(piece.get(), std::min(kPiece, offset));
        // At the end or on a failed read, the place reached so far is given.
        if (n <= 0) break;
        counter.Pass(std::string_view(piece.get(), static_cast<std::size_t>(n)));
        offset -= static_cast<std::size_t>(n);
    }
    line = counter.Line;
    column = counter.Column;
}

}  // namespace varnel

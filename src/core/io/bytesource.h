#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace varnel {

// Bytes read a piece at a time, from the start again as often as needed: what a reader that
// makes several passes over a large file reads from, so the file never stands whole in memory.
class TByteSource {
public:
    virtual ~TByteSource() = default;
    // Up to `size` further bytes into `buffer`: the number read, 0 at the end, -1 when
    // reading failed.
    virtual long Read(char* buffer, std::size_t size) = 0;
    // Back to the first byte.
    virtual void Rewind() = 0;
};

// Bytes of a known length that several readers read at once, each from where it likes: a
// file read at offsets, bytes in memory.
class TByteRange {
public:
    virtual ~TByteRange() = default;
    virtual std::size_t Size() const = 0;
    // Up to `size` bytes from `offset` into `buffer`: the number read, 0 at or past the end,
    // -1 when reading failed. Safe to call from several threads at once.
    virtual long ReadAt(std::size_t offset, char* buffer, std::size_t size) const = 0;
};

// A range read from an offset on, a piece at a time.
class TByteRangeSource : public TByteSource {
public:
    TByteRangeSource(const TByteRange& range, std::size_t start) : FRange(range), FStart(start) {}
    long Read(char* buffer, std::size_t size) override
    {
        const long n = FRange.ReadAt(FStart + FAt, buffer, size);
        if (n > 0) FAt += static_cast<std::size_t>(n);
        return n;
    }
    void Rewind() override { FAt = 0; }

private:
    const TByteRange& FRange;
    std::size_t FStart;
    std::size_t FAt = 0;
};

// Bytes in memory as a range.
class TMemoryRange : public TByteRange {
public:
    explicit TMemoryRange(std::string_view bytes) : FBytes(bytes) {}
    std::size_t Size() const override { return FBytes.size(); }
    long ReadAt(std::size_t offset, char* buffer, std::size_t size) const override
    {
        if (offset >= FBytes.size()) return 0;
        const std::size_t n = std::min(size, FBytes.size() - offset);
        std::memcpy(buffer, FBytes.data() + offset, n);
        return static_cast<long>(n);
    }

private:
    std::string_view FBytes;
};

}  // namespace varnel

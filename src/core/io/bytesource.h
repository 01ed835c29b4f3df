#pragma once

#include <cstddef>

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

}  // namespace varnel

#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

#include "io/bytesource.h"

namespace varnel::test {

// Bytes in memory handed out at most `chunk` at a time, as a file may come in pieces.
class TChunkSource : public TByteSource {
public:
    TChunkSource(std::string_view bytes, std::size_t chunk) : FBytes(bytes), FChunk(chunk) {}
    long Read(char* buffer, std::size_t size) override
    {
        const std::size_t n = std::min({size, FChunk, FBytes.size() - FAt});
        std::memcpy(buffer, FBytes.data() + FAt, n);
        FAt += n;
        return static_cast<long>(n);
    }
    void Rewind() override { FAt = 0; }

private:
    std::string_view FBytes;
    std::size_t FChunk;
    std::size_t FAt = 0;
};

}  // namespace varnel::test

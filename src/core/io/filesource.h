#pragma once

#include <memory>
#include <string>

#include "io/bytesource.h"
#include "io/fileio.h"

namespace varnel {

// A regular file read a piece at a time, under the rules of ReadWholeFile: regular files
// only, none above kMaxReadBytes (nor read beyond it, should the file grow meanwhile). As a
// range it is the file as long as it was when opened, read at offsets (never mapped: a file
// cut short by another program meanwhile would kill a reader of the mapping).
class TFileSource : public TByteSource, public TByteRange {
public:
    // None when the file cannot be read; `error` says why.
    static std::unique_ptr<TFileSource> Open(const std::string& path, TFileError& error, TFileStamp* stamp = nullptr);
    ~TFileSource() override;
    TFileSource(const TFileSource&) = delete;
    TFileSource& operator=(const TFileSource&) = delete;

    long Read(char* buffer, std::size_t size) override;
    void Rewind() override;
    std::size_t Size() const override { return FSize; }
    long ReadAt(std::size_t offset, char* buffer, std::size_t size) const override;
    // Why the last Read answered -1.
    const TFileError& Error() const { return FError; }

private:
    TFileSource(int fd, std::string path, std::size_t size) : FFd(fd), FPath(std::move(path)), FSize(size) {}
    int FFd;
    std::string FPath;
    std::size_t FSize;
    std::int64_t FRead = 0;
    TFileError FError;
};

}  // namespace varnel

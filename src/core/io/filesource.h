#pragma once

#include <memory>
#include <string>

#include "io/bytesource.h"
#include "io/fileio.h"

namespace varnel {

// A regular file read a piece at a time, under the rules of ReadWholeFile: regular files
// only, none above kMaxReadBytes (nor read beyond it, should the file grow meanwhile).
class TFileSource : public TByteSource {
public:
    // None when the file cannot be read; `error` says why.
    static std::unique_ptr<TFileSource> Open(const std::string& path, TFileError& error, TFileStamp* stamp = nullptr);
    ~TFileSource() override;
    TFileSource(const TFileSource&) = delete;
    TFileSource& operator=(const TFileSource&) = delete;

    long Read(char* buffer, std::size_t size) override;
    void Rewind() override;
    // Why the last Read answered -1.
    const TFileError& Error() const { return FError; }

private:
    TFileSource(int fd, std::string path) : FFd(fd), FPath(std::move(path)) {}
    int FFd;
    std::string FPath;
    std::int64_t FRead = 0;
    TFileError FError;
};

}  // namespace varnel

#pragma once

#include <string>
#include <sys/stat.h>

#include "io/fileio.h"

// Small pieces shared by the reading and the writing of files.
namespace varnel::fileio {

// "path: reason" in the system's words.
TFileError SystemError(const std::string& path, int err, TFileFault fault = TFileFault::System);
// The refusal of a folder, named pipe, device or socket.
TFileError NotRegularError(const std::string& path, mode_t mode);
// The refusal of a file above kMaxReadBytes.
TFileError TooLargeError(const std::string& path);
// Opens a regular file of at most kMaxReadBytes for reading, without blocking on a name that
// became a pipe; -1 with `error` set otherwise. `st` describes the file opened.
int OpenRegularFile(const std::string& path, TFileError& error, struct stat& st);
// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);
TFileStamp StampOf(const struct stat& st);
// The write errors that say the caller may not write there (or nobody may).
bool IsPermissionError(int err);

}  // namespace varnel::fileio

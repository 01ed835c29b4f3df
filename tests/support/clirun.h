#pragma once

// Runs the command-line program as a child process, for the tests that check what it prints
// and how it exits. Only for test programs that define VARNEL_CLI (the program's path).

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/appfixture.h"

namespace varnel::test {

struct TRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Runs the command-line program with these arguments, its output caught in files.
inline TRun RunCli(const TTempDir& dir, const std::vector<std::string>& args)
{
    const std::string outPath = dir.File("cli.out");
    const std::string errPath = dir.File("cli.err");
    std::vector<std::string> argv = {VARNEL_CLI};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    TRun run;
    if (posix_spawn(&pid, VARNEL_CLI, &actions, nullptr, raw.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.Out = ReadFileBytes(outPath);
    run.Err = ReadFileBytes(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

}  // namespace varnel::test

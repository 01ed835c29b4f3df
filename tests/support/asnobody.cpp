/*
 * Runs a callback as the user nobody in a forked child and brings its string back through a pipe.
 * RunAsNobody asks FindNobody for the ids, forks, and the child drops root, runs the callback and
 * writes one tagged message before it exits. The parent reads to the end of the pipe, waits for
 * the child and strips the tag.
 */
#include "support/asnobody.h"

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace varnel::test {

namespace {

// The child's outcome travels back through a pipe; a first byte tells a result from a failure
// to become nobody.
constexpr char kRan = 'R';
constexpr char kNotChanged = 'N';

void WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

std::optional<TNobody> FindNobody(std::string& why)
{
    if (::geteuid() != 0) {
        why = "needs root, to become another user";
        return std::nullopt;
    }
    const passwd* user = ::getpwnam("nobody");
    // Uid 0 is refused as well, since changing to it would leave the child with root's rights.
    if (!user || user->pw_uid == 0) {
        why = "this system has no user 'nobody'";
        return std::nullopt;
    }
    return TNobody{user->pw_uid, user->pw_gid};
}

std::optional<std::string> RunAsNobody(const std::function<std::string()>& body, std::string& why,
                                       std::optional<gid_t> extraGroup)
{
    const std::optional<TNobody> nobody = FindNobody(why);
    if (!nobody) return std::nullopt;
    int fds[2];
    if (::pipe(fds) != 0) {
        why = std::string("pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        why = std::string("fork: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        const gid_t groups[] = {extraGroup.value_or(nobody->Gid)};
        // The uid goes last: setgroups and setgid need the root rights that setuid gives away.
        if (::setgroups(1, groups) != 0 || ::setgid(nobody->Gid) != 0 || ::setuid(nobody->Uid) != 0) {
            WriteAll(fds[1], std::string(1, kNotChanged) + std::strerror(errno));
        } else {
            WriteAll(fds[1], std::string(1, kRan) + body());
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // Reading comes before waitpid, because a child whose output fills the pipe cannot exit until
    // someone empties it.
    const std::string text = ReadAll(fds[0]);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A callback that returns an empty string still sends "R", so empty text means that no result
    // arrived.
    if (text.empty() || text[0] != kRan) {
        why = "could not become nobody: " + (text.empty() ? std::string("the child died") : text.substr(1));
        return std::nullopt;
    }
    return text.substr(1);
}

}  // namespace varnel::test

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace varnel::test {

// The ids of the user "nobody", whom tests become to meet the permission checks that root
// passes over.
struct TNobody {
    uid_t Uid = 0;
    gid_t Gid = 0;
};
// None, with the reason in `why`, where this process cannot become another user (not root,
// or no such user).
std::optional<TNobody> FindNobody(std::string& why);

// Runs `body` in a child process that has given up root for nobody, with `extraGroup` as a
// supplementary group when given, and returns what `body` returned; none, with the reason
// in `why`, where the child could not be made or changed.
std::optional<std::string> RunAsNobody(const std::function<std::string()>& body, std::string& why,
                                       std::optional<gid_t> extraGroup = std::nullopt);

}  // namespace varnel::test

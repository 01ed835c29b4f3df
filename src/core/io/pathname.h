#pragma once

#include <string>
#include <string_view>

namespace varnel {

// The name part of a path: what follows its last '/', or the whole path when it has none.
inline std::string FileNameOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace varnel

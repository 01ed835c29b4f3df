#pragma once

#include <cstddef>
#include <string_view>

namespace varnel {

// The pictures a palette can be made from. Core decodes none of them (the window system's
// image readers do); it tells them by name and by their first bytes, so that a file handed
// to the program is known for a picture before anything is decoded.
struct TPictureFormat {
    std::string_view Name;        // "JPEG"
    std::string_view Extensions;  // ".jpg .jpeg .jpe .jfif": lower case, matched ignoring case
    // Whether a file's first bytes are this format's signature; null: it has none (TGA).
    bool (*HasMark)(std::string_view head);
};

// The format a path's extension names, ASCII case ignored; null when none does.
const TPictureFormat* PictureFormatOfName(std::string_view path);
// The format whose signature `head` (a file's first bytes) begins with; null when none.
const TPictureFormat* PictureFormatOfContent(std::string_view head);

}  // namespace varnel

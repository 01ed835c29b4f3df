#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace varnel {

// Converts straight-alpha 0xAARRGGBB pixels in place from the RGB colour space an embedded ICC
// profile describes to sRGB, through Little CMS, so that a picture tagged Adobe RGB or Display
// P3 gives the colours it shows rather than its device numbers. Alpha is kept. Returns false,
// leaving the pixels as they were, when the profile cannot be read or does not describe RGB:
// the picture is then taken as sRGB, as an untagged one is.
bool ConvertPixelsToSrgb(std::string_view iccProfile, std::uint32_t* pixels, std::size_t count);

}  // namespace varnel

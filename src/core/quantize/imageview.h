#pragma once

#include <cstddef>
#include <cstdint>

namespace varnel {

// Pixels of a picture as a window toolkit hands them over: 32-bit 0xAARRGGBB words, alpha
// not premultiplied, rows `Stride` words apart. Core reads them and owns nothing.
struct TImageView {
    const std::uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    std::ptrdiff_t Stride = 0;

    std::uint32_t At(int x, int y) const { return Pixels[y * Stride + x]; }
    bool Empty() const { return !Pixels || Width <= 0 || Height <= 0; }
};

constexpr int PixelAlpha(std::uint32_t argb)
{
    return static_cast<int>(argb >> 24);
}
constexpr int PixelRed(std::uint32_t argb)
{
    return static_cast<int>((argb >> 16) & 0xFF);
}
constexpr int PixelGreen(std::uint32_t argb)
{
    return static_cast<int>((argb >> 8) & 0xFF);
}
constexpr int PixelBlue(std::uint32_t argb)
{
    return static_cast<int>(argb & 0xFF);
}

}  // namespace varnel

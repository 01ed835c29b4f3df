#include "quantize/colorbins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "color/colorspace.h"
#include "quantize/labconversion.h"
#include "quantize/pixelsample.h"

namespace varnel {

namespace {

constexpr int kBinBits = 6;
constexpr int kLevels = 1 << kBinBits;
constexpr std::size_t kBinCount = std::size_t{1} << (3 * kBinBits);
// Channel sums are 32-bit: the most a bin can hold times the largest byte must fit.
static_assert(kMaxSampledPixels * 255 < (std::int64_t{1} << 32));

struct TBin {
    std::uint32_t Count = 0;
    std::uint32_t R = 0, G = 0, B = 0;
};

// The bin level of each byte: levels equally spaced in the cube root of the channel's linear
// light, as OKLab spaces lightness. Equal steps of the byte would put every colour from black
// to byte 3 (a tenth of the lightness scale) into one bin; here a dark bin holds a single
// byte and a light one about five.
struct TLevelTable {
    std::array<std::uint16_t, 256> Level{};
    TLevelTable()
    {
        for (int byte = 0; byte < 256; ++byte) {
            const double linear = SrgbToLinear(byte / 255.0);
            Level[static_cast<std::size_t>(byte)] =
                static_cast<std::uint16_t>(std::min(kLevels - 1, static_cast<int>(std::cbrt(linear) * kLevels)));
        }
    }
};

std::size_t BinOf(const TLevelTable& table, std::uint32_t argb)
{
    return std::size_t{table.Level[static_cast<std::size_t>(PixelRed(argb))]} << (2 * kBinBits) |
           std::size_t{table.Level[static_cast<std::size_t>(PixelGreen(argb))]} << kBinBits |
           table.Level[static_cast<std::size_t>(PixelBlue(argb))];
}

}  // namespace

TSampledColors SampleColors(const TImageView& image, const TPixelFilter& filter, const TQuantizeProgress& progress,
                            double share)
{
    TSampledColors result;
    const TPixelGrid grid = SampleGrid(image);
    if (grid.Count == 0) return result;

    static const TLevelTable levels;
    std::vector<TBin> bins(kBinCount);
    constexpr long kReportEvery = 1L << 16;
    long seen = 0;
    const bool finished = ForEachSampledPixel(image, grid, [&](std::uint32_t argb) {
        if (++seen % kReportEvery == 0 && !ReportProgress(progress, share * static_cast<double>(seen) / grid.Count))
            return false;
        if (IsTransparentPixel(filter, argb)) return true;
        TBin& bin = bins[BinOf(levels, argb)];
        ++bin.Count;
        bin.R += static_cast<std::uint32_t>(PixelRed(argb));
        bin.G += static_cast<std::uint32_t>(PixelGreen(argb));
        bin.B += static_cast<std::uint32_t>(PixelBlue(argb));
        return true;
    });
    if (!finished) {
        result.Cancelled = true;
        return result;
    }

    for (const TBin& bin : bins) {
        if (bin.Count == 0) continue;
        const double n = bin.Count;
        const TLabPoint lab = SrgbToLab(bin.R / n, bin.G / n, bin.B / n);
        if (IsIgnoredColor(filter, lab)) continue;
        result.Points.push_back({lab, n});
        result.Total += n;
    }
    return result;
}

}  // namespace varnel

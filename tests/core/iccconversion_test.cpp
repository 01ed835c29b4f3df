#include "color/iccconversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace varnel {
namespace {

// Debian's icc-profiles-free, installed with the build's packages.
std::string ReadProfile(const char* name)
{
    std::ifstream in(std::string("/usr/share/color/icc/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Channel(std::uint32_t pixel, int shift)
{
    return static_cast<int>((pixel >> shift) & 0xFF);
}

// Expected values: ImageMagick's `convert tagged.png -profile sRGB.icc` of a picture holding
// these Adobe RGB (1998) numbers and tagged with compatibleWithAdobeRGB1998.icc.
TEST(IccConversion, AdobeRgbPixelsComeOutAsImageMagickConvertsThem)
{
    const std::string adobe = ReadProfile("compatibleWithAdobeRGB1998.icc");
    ASSERT_FALSE(adobe.empty());
    struct TCase {
        std::uint32_t Adobe;
        int R, G, B;
    };
    const std::vector<TCase> cases = {
        {0xFFFF0000, 255, 0, 0},      // outside sRGB: clipped to its red
        {0xFF00FF00, 0, 254, 0},      // outside sRGB: clipped to its green
        {0xFF808080, 129, 129, 129},  // the grey axis barely moves
        {0xFFC86432, 227, 100, 42},   // inside sRGB: more saturated than the device numbers
    };
    std::vector<std::uint32_t> pixels;
    for (const TCase& c : cases) pixels.push_back(c.Adobe);
    ASSERT_TRUE(ConvertPixelsToSrgb(adobe, pixels.data(), pixels.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Channel(pixels[i], 16), cases[i].R, 1);
        EXPECT_NEAR(Channel(pixels[i], 8), cases[i].G, 1);
        EXPECT_NEAR(Channel(pixels[i], 0), cases[i].B, 1);
        EXPECT_EQ(Channel(pixels[i], 24), 0xFF);
    }
}

TEST(IccConversion, AlphaIsKept)
{
    std::vector<std::uint32_t> pixels = {0x80C86432, 0x00C86432};
    ASSERT_TRUE(ConvertPixelsToSrgb(ReadProfile("compatibleWithAdobeRGB1998.icc"), pixels.data(), pixels.size()));
    EXPECT_EQ(Channel(pixels[0], 24), 0x80);
    EXPECT_EQ(Channel(pixels[1], 24), 0x00);
    EXPECT_NEAR(Channel(pixels[0], 16), 227, 1);
}

TEST(IccConversion, ProfilesThatAreNotRgbLeaveThePixelsAlone)
{
    const std::vector<std::string> refused = {
        "",                       // no profile
        "not an ICC profile",     // unreadable bytes
        ReadProfile("Gray.icc"),  // a grey profile cannot describe RGB pixels
    };
    for (const std::string& profile : refused) {
        std::vector<std::uint32_t> pixels = {0xFFC86432};
        EXPECT_FALSE(ConvertPixelsToSrgb(profile, pixels.data(), pixels.size()));
        EXPECT_EQ(pixels[0], 0xFFC86432u);
    }
}

}  // namespace
}  // namespace varnel

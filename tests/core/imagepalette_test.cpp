/*
 * Checks the choice of palette colours on small made-up pictures whose colours and shares are
 * known beforehand. Stripes paints vertical bands into a TTestImage, its View goes to
 * ImagePalette, and the colours and shares that come back are compared, mostly under several
 * methods in turn. Further tests cover the sampling grid for large pictures, the map from pixels
 * to palette entries and the names of the methods. Pixels are written as AARRGGBB while palette
 * colours keep red in the low byte, so comparisons between the two have to swap red and blue.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "quantize/imagepalette.h"
#include "quantize/palettemap.h"
#include "quantize/pixelsample.h"

namespace varnel {
namespace {

// Sets alpha to 255. A pixel written without it, such as 0x00FF0000, is fully transparent and can
// be dropped by the filter.
constexpr std::uint32_t Opaque(std::uint32_t rgb)
{
    return 0xFF000000u | rgb;
}

// Owns the pixels that View points into, so the image has to outlive any view taken from it.
struct TTestImage {
    int Width = 0, Height = 0;
    std::vector<std::uint32_t> Pixels;

    TTestImage(int w, int h, std::uint32_t fill = Opaque(0)) : Width(w), Height(h), Pixels(std::size_t(w) * h, fill) {}
    // Columns [x0, x1) of every row.
    void FillColumns(int x0, int x1, std::uint32_t argb)
    {
        // The range is half open and is not checked: x1 must not pass Width, or the fill runs on
        // into the next row.
        for (int y = 0; y < Height; ++y)
            for (int x = x0; x < x1; ++x) Pixels[std::size_t(y) * Width + x] = argb;
    }
    // Rows follow each other without gaps, so the width is passed a second time as the last value.
    TImageView View() const { return {Pixels.data(), Width, Height, Width}; }
};

struct TStripe {
    int Columns;
    std::uint32_t Argb;
};

// Vertical stripes, left to right, `height` rows high.
TTestImage Stripes(int height, const std::vector<TStripe>& stripes)
{
    // The widths are added up first because the image is sized once, when it is made; the second
    // loop then paints the bands from x = 0 onwards.
    int width = 0;
    for (const TStripe& s : stripes) width += s.Columns;
    TTestImage image(width, height);
    int x = 0;
    for (const TStripe& s : stripes) {
        image.FillColumns(x, x + s.Columns, s.Argb);
        x += s.Columns;
    }
    return image;
}

// The methods that the loops below run through. A new method has to be added here to be covered by
// them.
constexpr TPaletteMethod kAllMethods[] = {TPaletteMethod::KMeans, TPaletteMethod::MedianCut, TPaletteMethod::Frequent};

std::string Name(TPaletteMethod m)
{
    return std::string(PaletteMethodName(m));
}

// 100 columns: 40, 25, 15, 12 and 8 of five colours, so the shares are known exactly.
TTestImage FiveFlatColours()
{
    // At 30 rows the picture has 3000 pixels, 1200 of them blue, which gives the share of 0.40
    // expected below.
    return Stripes(30, {{40, Opaque(0x1E90FF)},
                        {25, Opaque(0xFFD700)},
                        {15, Opaque(0x2E8B57)},
                        {12, Opaque(0x8B0000)},
                        {8, Opaque(0xF5F5DC)}});
}

TEST(ImagePalette, FlatColoursComeBackExactlyByShare)
{
    const TTestImage image = FiveFlatColours();
    const TColor expected[] = {RGB(0x1E, 0x90, 0xFF), RGB(0xFF, 0xD7, 0x00), RGB(0x2E, 0x8B, 0x57),
                               RGB(0x8B, 0x00, 0x00), RGB(0xF5, 0xF5, 0xDC)};
    const double shares[] = {0.40, 0.25, 0.15, 0.12, 0.08};
    // Five is exactly what the picture holds; 8 and 64 ask for more and must still give five
    // entries, without padding or near duplicates.
    for (TPaletteMethod method : kAllMethods)
        for (int count : {5, 8, 64}) {
            SCOPED_TRACE(Name(method) + " n=" + std::to_string(count));
            const TImagePalette palette = ImagePalette(image.View(), {count, method, {}});
            ASSERT_EQ(palette.Colors.size(), 5u);
            for (std::size_t i = 0; i < 5; ++i) {
                EXPECT_EQ(ColorToHex(palette.Colors[i].Color), ColorToHex(expected[i])) << i;
                // The tolerance leaves room for floating-point rounding and nothing else: a single
                // misplaced pixel would shift a share by 1/3000.
                EXPECT_NEAR(palette.Colors[i].Share, shares[i], 1e-12) << i;
            }
        }
}

TEST(ImagePalette, FewerColoursAskedForKeepsTheLargest)
{
    const TTestImage image = FiveFlatColours();
    // The two largest areas are far apart from each other and from the rest; with two colours
    // every method must keep the blue as the largest share.
    for (TPaletteMethod method : kAllMethods) {
        SCOPED_TRACE(Name(method));
        const TImagePalette palette = ImagePalette(image.View(), {2, method, {}});
        ASSERT_EQ(palette.Colors.size(), 2u);
        EXPECT_GE(palette.Colors[0].Share, palette.Colors[1].Share);
        // Frequent keeps the two commonest colours and leaves the rest uncounted: 0.40 + 0.25 =
        // 0.65. The other two methods assign the remaining pixels to one of the two entries, so
        // their shares add up to 1.
        EXPECT_NEAR(palette.Colors[0].Share + palette.Colors[1].Share, method == TPaletteMethod::Frequent ? 0.65 : 1.0,
                    1e-12);
    }
    // Exact colours are asked of Frequent alone, since the other methods fold the three smaller
    // areas into their two entries.
    const TImagePalette frequent = ImagePalette(image.View(), {2, TPaletteMethod::Frequent, {}});
    EXPECT_EQ(frequent.Colors[0].Color, RGB(0x1E, 0x90, 0xFF));
    EXPECT_EQ(frequent.Colors[1].Color, RGB(0xFF, 0xD7, 0x00));
}

// Greys evenly spaced in OKLab lightness: the best four colours are the midpoints of four
// equal ranges of lightness, L = 1/8, 3/8, 5/8 and 7/8, a quarter of the picture each.
TEST(ImagePalette, AGradientGivesEvenlySpreadColours)
{
    TTestImage image(256, 4);
    for (int x = 0; x < 256; ++x) {
        // Takes the middle of each column's step in lightness. Column 127 gives L = 0.498, a
        // linear value of 0.1235 and an encoded one of 0.386, which is stored as 99.
        const double L = (x + 0.5) / 256;
        const double linear = L * L * L;  // a grey's OKLab lightness is the cube root of its luminance
        // The sRGB transfer curve, straight near black and a power curve above; the check further
        // down applies its inverse.
        const double encoded = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
        const auto v = static_cast<std::uint32_t>(std::lround(encoded * 255));
        image.FillColumns(x, x + 1, Opaque(v << 16 | v << 8 | v));
    }
    // Frequent is left out: it goes by how common a colour is, which says nothing about an even
    // spread of lightness.
    for (TPaletteMethod method : {TPaletteMethod::KMeans, TPaletteMethod::MedianCut}) {
        SCOPED_TRACE(Name(method));
        const TImagePalette palette = ImagePalette(image.View(), {4, method, {}});
        ASSERT_EQ(palette.Colors.size(), 4u);
        std::vector<double> lightness;
        for (const TPaletteShare& c : palette.Colors) {
            // A quarter is 64 of the 256 columns; the tolerance allows about five columns either
            // way.
            EXPECT_NEAR(c.Share, 0.25, 0.02);
            // Red alone is enough to work out the lightness, because the checks below require
            // green and blue to equal it.
            const double g = GetRValue(c.Color) / 255.0;
            const double lin = g <= 0.04045 ? g / 12.92 : std::pow((g + 0.055) / 1.055, 2.4);
            lightness.push_back(std::cbrt(lin));
            EXPECT_EQ(GetRValue(c.Color), GetGValue(c.Color));
            EXPECT_EQ(GetRValue(c.Color), GetBValue(c.Color));
        }
        // The palette is ordered by share, and four nearly equal shares can come in any order, so
        // the values are sorted before they are matched to 1/8, 3/8, 5/8 and 7/8.
        std::sort(lightness.begin(), lightness.end());
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(lightness[std::size_t(i)], (2 * i + 1) / 8.0, 0.01) << i;
    }
}

// The flags in Filter stand for near white, near black and transparent, in that order.
struct TFilterCase {
    const char* Name;
    TPixelFilter Filter;
    std::vector<std::uint32_t> Expected;  // RRGGBB, largest share first
};

// White paper, a light grey, pale yellow, red, deep navy, a dark grey, black, and a
// transparent green whose colour only counts when transparency does.
TEST(ImagePalette, IgnoresNearWhiteNearBlackAndTransparentPixels)
{
    // The eight widths add up to 90 columns and all differ, so the order by share is never a tie.
    const TTestImage image = Stripes(3, {{20, Opaque(0xFFFFFF)},
                                         {10, Opaque(0xF4F4F4)},
                                         {8, Opaque(0xFFF8C0)},
                                         {16, Opaque(0xCC2020)},
                                         {6, Opaque(0x000040)},
                                         {4, Opaque(0x141414)},
                                         {12, Opaque(0x000000)},
                                         {14, 0x4000C000}});  // alpha 64

    // The near-white filter drops F4F4F4 but keeps the pale yellow FFF8C0, and the near-black one
    // drops 141414 but keeps the navy 000040: a clearly tinted colour stays even when it is very
    // light or dark.
    const std::vector<TFilterCase> cases = {
        {"nothing ignored",
         {false, false, false},
         {0xFFFFFF, 0xCC2020, 0x00C000, 0x000000, 0xF4F4F4, 0xFFF8C0, 0x000040, 0x141414}},
        {"transparent", {false, false, true}, {0xFFFFFF, 0xCC2020, 0x000000, 0xF4F4F4, 0xFFF8C0, 0x000040, 0x141414}},
        {"near white", {true, false, true}, {0xCC2020, 0x000000, 0xFFF8C0, 0x000040, 0x141414}},
        {"near black", {false, true, true}, {0xFFFFFF, 0xCC2020, 0xF4F4F4, 0xFFF8C0, 0x000040}},
        {"all", {true, true, true}, {0xCC2020, 0xFFF8C0, 0x000040}},
    };
    for (const TFilterCase& c : cases)
        for (TPaletteMethod method : kAllMethods) {
            SCOPED_TRACE(std::string(c.Name) + " " + Name(method));
            const TImagePalette palette = ImagePalette(image.View(), {16, method, c.Filter});
            ASSERT_EQ(palette.Colors.size(), c.Expected.size());
            double total = 0;
            for (std::size_t i = 0; i < c.Expected.size(); ++i) {
                // The palette colour has red in its low byte while the table is written as RRGGBB,
                // hence the swap.
                EXPECT_EQ(SwapRB(palette.Colors[i].Color), static_cast<std::int32_t>(c.Expected[i])) << i;
                total += palette.Colors[i].Share;
            }
            // Shares are taken of the pixels that pass the filter, not of the whole picture. With
            // everything ignored, 16 + 8 + 6 = 30 of the 90 columns remain, and they still total
            // 1.
            EXPECT_NEAR(total, 1.0, 1e-12);
        }
}

TEST(ImagePalette, GivesNothingWhenNothingIsLeftOrWhenCancelled)
{
    // A quarter of the picture is fully transparent red and the rest almost white, so the two
    // filters used below leave no pixel at all.
    TTestImage paper(40, 40, Opaque(0xFAFAFA));
    paper.FillColumns(0, 10, 0x00FF0000);
    for (TPaletteMethod method : kAllMethods) {
        SCOPED_TRACE(Name(method));
        EXPECT_TRUE(ImagePalette(paper.View(), {8, method, {true, false, true}}).Colors.empty());
        EXPECT_TRUE(ImagePalette(TImageView{}, {8, method, {}}).Colors.empty());

        // A progress callback that returns false stops the work. The temporary picture lives until
        // the end of this statement, long enough for the call that reads it.
        const TImagePalette cancelled =
            ImagePalette(FiveFlatColours().View(), {8, method, {}}, [](double) { return false; });
        EXPECT_TRUE(cancelled.Cancelled);
        EXPECT_TRUE(cancelled.Colors.empty());
    }
}

// A picture larger than the sample is read on an even grid: flat areas still come back
// exactly, with their shares, and the same picture gives the same palette every time.
TEST(ImagePalette, SamplesLargePicturesEvenlyAndRepeatably)
{
    // 2,880,000 pixels, more than the sample may hold. The second colour starts at column 1800 of
    // 2400, which gives the shares 0.75 and 0.25.
    TTestImage image(2400, 1200, Opaque(0x336699));
    image.FillColumns(1800, 2400, Opaque(0xEE8844));
    // Changes one pixel in seven, turning red 0x33 into 0x30. That moves the mean by 3/7 of a
    // step, within the tolerance of 1 below, and leaves alpha untouched.
    for (std::size_t i = 0; i < image.Pixels.size(); i += 7) image.Pixels[i] ^= 0x030201;  // a little noise
    const TPixelGrid grid = SampleGrid(image.View());
    EXPECT_GT(grid.Step, 1);
    EXPECT_LE(grid.Count, kMaxSampledPixels);

    for (TPaletteMethod method : {TPaletteMethod::KMeans, TPaletteMethod::MedianCut}) {
        SCOPED_TRACE(Name(method));
        const TImagePalette first = ImagePalette(image.View(), {2, method, {}});
        ASSERT_EQ(first.Colors.size(), 2u);
        EXPECT_NEAR(first.Colors[0].Share, 0.75, 0.002);
        EXPECT_LE(std::abs(GetRValue(first.Colors[0].Color) - 0x33), 1);
        EXPECT_LE(std::abs(GetBValue(first.Colors[1].Color) - 0x44), 1);
        const TImagePalette again = ImagePalette(image.View(), {2, method, {}});
        ASSERT_EQ(again.Colors.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(first.Colors[i].Color, again.Colors[i].Color);
            // Compared for equality, not nearness: a second run has to repeat the first to the
            // last bit, so the methods may not depend on a changing random seed.
            EXPECT_EQ(first.Colors[i].Share, again.Colors[i].Share);
        }
    }
}

TEST(ImagePalette, GridStaysWithinTheSampleForAnyShape)
{
    for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {1920, 1080}, {1449, 1449}, {1450, 1450}, {6000, 4000}, {100000, 3}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        static const std::uint32_t unread = 0;  // the grid never reads a pixel
        const TImageView view{&unread, w, h, w};
        const TPixelGrid grid = SampleGrid(view);
        EXPECT_LE(grid.Count, kMaxSampledPixels);
        // Walks the grid as a reader of the pixels would, from First in strides of Step both ways,
        // so Count has to be the true number of visits and not an estimate.
        long counted = 0;
        for (int y = grid.First; y < h; y += grid.Step)
            for (int x = grid.First; x < w; x += grid.Step) ++counted;
        EXPECT_EQ(counted, grid.Count);
        // A picture that fits into the sample must not be thinned out. The product is taken as
        // long before the comparison.
        if (long(w) * h <= kMaxSampledPixels) {
            EXPECT_EQ(grid.Step, 1);
        }
    }
}

// Where each colour sits: every pixel points at its nearest palette colour, left-out pixels
// at none.
TEST(ImagePalette, MapsEveryPixelToItsNearestColour)
{
    const TTestImage image = Stripes(
        2,
        {{2, Opaque(0x1060C0)}, {1, Opaque(0x1868B8)}, {1, Opaque(0xE02010)}, {1, 0x10FFFFFF}, {1, Opaque(0xFFFFFF)}});
    // The palette puts red at index 0 and blue at 1. The shade 1868B8 is not in it and must go to
    // its nearest entry, the blue.
    const std::vector<TPaletteShare> palette = {{RGB(0xE0, 0x20, 0x10), 0.5}, {RGB(0x10, 0x60, 0xC0), 0.5}};
    const std::vector<std::uint8_t> expected = {1, 1, 1, 0, kNoPaletteColor, kNoPaletteColor};
    // The filter drops the nearly transparent fifth column and the white sixth one, so both get
    // kNoPaletteColor. The two rows are alike, which is why i % 6 finds the expected value.
    const std::vector<std::uint8_t> indexes = NearestPaletteIndexes(image.View(), palette, {true, false, true});
    ASSERT_EQ(indexes.size(), 12u);
    for (std::size_t i = 0; i < indexes.size(); ++i) EXPECT_EQ(indexes[i], expected[i % 6]) << i;
    // With an empty palette there is no nearest colour, so even pixels that pass the filter get
    // the marker.
    for (std::uint8_t index : NearestPaletteIndexes(image.View(), {}, {})) EXPECT_EQ(index, kNoPaletteColor);
}

TEST(ImagePalette, MethodNamesReadBack)
{
    for (TPaletteMethod method : kAllMethods) {
        TPaletteMethod read{};
        ASSERT_TRUE(PaletteMethodByName(PaletteMethodName(method), read));
        EXPECT_EQ(read, method);
    }
    TPaletteMethod unchanged = TPaletteMethod::MedianCut;
    // An unknown name returns false and leaves the output argument as it was, so a caller can set
    // a default beforehand.
    EXPECT_FALSE(PaletteMethodByName("k-means", unchanged));
    EXPECT_EQ(unchanged, TPaletteMethod::MedianCut);
}

}  // namespace
}  // namespace varnel

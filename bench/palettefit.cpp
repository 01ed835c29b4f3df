// How well a palette stands for a picture: the mean OKLab distance from each pixel of a fixed
// 480 x 300 grid over the whole upright picture to its nearest palette colour. The colours come
// on standard input, one #RRGGBB or RRGGBB anywhere on each line; anything else is skipped, so
// ImageMagick's txt: output and our list output both feed it.
//
//   bench_palette_fit IMAGE < colours
#include <QImage>
#include <QImageReader>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "color/oklabfast.h"

namespace {

constexpr int kColumns = 480;
constexpr int kRows = 300;

std::vector<varnel::TOklabF> ReadPalette()
{
    std::vector<varnel::TOklabF> palette;
    const std::regex hex("(^|[#\\t ])([0-9A-Fa-f]{6})(\\b|$)");
    std::string line;
    while (std::getline(std::cin, line)) {
        std::smatch match;
        if (!std::regex_search(line, match, hex)) continue;
        const unsigned long rgb = std::stoul(match[2].str(), nullptr, 16);
        palette.push_back(varnel::ToOklabF(varnel::SwapRB(static_cast<varnel::TColor>(rgb))));
    }
    return palette;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: bench_palette_fit IMAGE < colours\n", stderr);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    reader.setAutoTransform(true);
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "bench_palette_fit: %s: %s\n", argv[1], reader.errorString().toLocal8Bit().constData());
        return 1;
    }
    const std::vector<varnel::TOklabF> palette = ReadPalette();
    if (palette.empty()) {
        std::fputs("bench_palette_fit: no colours on standard input\n", stderr);
        return 1;
    }
    double sum = 0;
    for (int j = 0; j < kRows; ++j) {
        const int y = static_cast<int>((j + 0.5) * image.height() / kRows);
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int i = 0; i < kColumns; ++i) {
            const QRgb p = row[static_cast<int>((i + 0.5) * image.width() / kColumns)];
            const varnel::TOklabF lab = varnel::ToOklabF(varnel::RGB(qRed(p), qGreen(p), qBlue(p)));
            float best = std::numeric_limits<float>::max();
            for (const varnel::TOklabF& c : palette) best = std::min(best, varnel::DeltaEOKSquared(lab, c));
            sum += std::sqrt(best);
        }
    }
    std::printf("%.5f\n", sum / (kColumns * kRows));
    return 0;
}

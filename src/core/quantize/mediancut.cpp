/*
 * Splits weighted OKLab colours into at most k boxes and returns the mean and weight of each box
 * that has any weight. A box is a range of one shared array, so sorting inside it leaves the
 * ranges of the other boxes valid. The main loop picks the splittable box with the largest error,
 * SplitPoint sorts its range and chooses the cut, and MakeBox measures both halves. The halves can
 * be measured only after SplitPoint, because its sort decides which points fall in each.
 */
#include "quantize/mediancut.h"

#include <algorithm>
#include <array>
#include <vector>

namespace varnel {

namespace {

float Axis(const TLabPoint& p, int axis)
{
    return axis == 0 ? p.L : axis == 1 ? p.A : p.B;
}

struct TBox {
    std::size_t Begin = 0;
    std::size_t End = 0;
    double Weight = 0;
    TLabPoint Mean;
    std::array<double, 3> Variance{};  // weighted, per axis
    double Error = 0;                  // weighted squared distance to the mean
    bool Splittable = false;
};

TBox MakeBox(std::span<const TWeightedLab> points, std::size_t begin, std::size_t end)
{
    TBox box;
    box.Begin = begin;
    box.End = end;
    std::array<double, 3> sum{}, squares{};
    std::array<float, 3> low{}, high{};
    // The extents start from the first point, so the range must hold at least one.
    for (int axis = 0; axis < 3; ++axis) low[axis] = high[axis] = Axis(points[begin].Lab, axis);
    for (std::size_t i = begin; i < end; ++i) {
        const double w = points[i].Weight;
        box.Weight += w;
        for (int axis = 0; axis < 3; ++axis) {
            const float v = Axis(points[i].Lab, axis);
            sum[axis] += w * v;
            squares[axis] += w * v * v;
            low[axis] = std::min(low[axis], v);
            high[axis] = std::max(high[axis], v);
        }
    }
    std::array<double, 3> mean{};
    for (int axis = 0; axis < 3; ++axis) {
        mean[axis] = box.Weight > 0 ? sum[axis] / box.Weight : 0;
        // This is the sum of w * (v - mean)^2, not divided by the weight: values 0 and 1 of weight
        // 1 give 1 - 2 * 0.5 * 0.5 = 0.5. Rounding can take the difference just below zero, hence
        // the clamp.
        box.Variance[axis] = std::max(0.0, squares[axis] - box.Weight * mean[axis] * mean[axis]);
        box.Error += box.Variance[axis];
        // Judged by the extents rather than the variance, which rounding can distort, so a
        // splittable box holds at least two different points.
        if (high[axis] > low[axis]) box.Splittable = true;
    }
    box.Mean = {static_cast<float>(mean[0]), static_cast<float>(mean[1]), static_cast<float>(mean[2])};
    return box;
}

// Sorts the box along its axis of largest variance and cuts it where the two halves' squared
// errors add up to the least, never between two equal coordinates. The plain weighted median
// can cut through the middle of a group of close colours and leave two others merged.
std::size_t SplitPoint(std::vector<TWeightedLab>& points, const TBox& box)
{
    const int axis =
        static_cast<int>(std::max_element(box.Variance.begin(), box.Variance.end()) - box.Variance.begin());
    const auto first = points.begin() + static_cast<std::ptrdiff_t>(box.Begin);
    const auto last = points.begin() + static_cast<std::ptrdiff_t>(box.End);
    std::sort(first, last,
              [axis](const TWeightedLab& x, const TWeightedLab& y) { return Axis(x.Lab, axis) < Axis(y.Lab, axis); });

    struct TMoments {
        double W = 0, L = 0, A = 0, B = 0, Squares = 0;
        void Add(const TWeightedLab& p, double sign)
        {
            const double w = sign * p.Weight;
            W += w;
            L += w * p.Lab.L;
            A += w * p.Lab.A;
            B += w * p.Lab.B;
            Squares += w * (double(p.Lab.L) * p.Lab.L + double(p.Lab.A) * p.Lab.A + double(p.Lab.B) * p.Lab.B);
        }
        double Error() const { return W > 0 ? Squares - (L * L + A * A + B * B) / W : 0; }
    };
    TMoments below, above;
    for (std::size_t i = box.Begin; i < box.End; ++i) above.Add(points[i], 1);
    double bestError = -1;
    // This stands if all neighbours tie on the axis; a splittable box has at least two points, so
    // both halves still get one.
    std::size_t cut = box.Begin + 1;
    for (std::size_t i = box.Begin; i + 1 < box.End; ++i) {
        below.Add(points[i], 1);
        // Moving one point across updates both errors without summing the range again.
        above.Add(points[i], -1);
        if (Axis(points[i].Lab, axis) == Axis(points[i + 1].Lab, axis)) continue;
        const double error = below.Error() + above.Error();
        if (bestError < 0 || error < bestError) {
            bestError = error;
            cut = i + 1;
        }
    }
    return cut;
}

}  // namespace

TClustering MedianCutClusters(std::span<const TWeightedLab> input, int k, const TQuantizeProgress& progress)
{
    TClustering result;
    if (input.empty() || k <= 0) return result;
    std::vector<TWeightedLab> points(input.begin(), input.end());
    std::vector<TBox> boxes{MakeBox(points, 0, points.size())};
    while (static_cast<int>(boxes.size()) < k) {
        const auto worst = std::max_element(boxes.begin(), boxes.end(), [](const TBox& x, const TBox& y) {
            // Boxes that cannot be split rank at -1, below the error of any that can, so when the
            // winner is not splittable none is.
            return (x.Splittable ? x.Error : -1) < (y.Splittable ? y.Error : -1);
        });
        if (!worst->Splittable) break;
        // Copied because the assignment below overwrites the box while its End is still needed.
        // That assignment must also come before push_back, which can invalidate `worst`.
        const TBox box = *worst;
        const std::size_t cut = SplitPoint(points, box);
        *worst = MakeBox(points, box.Begin, cut);
        boxes.push_back(MakeBox(points, cut, box.End));
        if (!ReportProgress(progress, static_cast<double>(boxes.size()) / k)) {
            result.Cancelled = true;
            return result;
        }
    }
    for (const TBox& box : boxes)
        if (box.Weight > 0) result.Clusters.push_back({box.Mean, box.Weight});
    return result;
}

}  // namespace varnel

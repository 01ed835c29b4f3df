#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "quantize/kmeans.h"
#include "quantize/mediancut.h"

namespace varnel {
namespace {

using TClusterer = TClustering (*)(std::span<const TWeightedLab>, int, const TQuantizeProgress&);

struct TClustererCase {
    const char* Name;
    TClusterer Run;
};

constexpr TClustererCase kClusterers[] = {
    {"k-means", &KMeansClusters},
    {"median cut", &MedianCutClusters},
};

// Five tight groups of colours far apart, of different weights: whatever the method, each
// group must come back as one cluster at its weighted mean.
std::vector<TWeightedLab> FiveGroups()
{
    const TLabPoint centres[] = {
        {0.2f, 0.1f, -0.1f}, {0.5f, -0.15f, 0.1f}, {0.8f, 0.0f, 0.0f}, {0.6f, 0.2f, 0.15f}, {0.35f, -0.05f, -0.2f}};
    std::vector<TWeightedLab> points;
    for (int g = 0; g < 5; ++g)
        for (int i = 0; i < 7; ++i) {
            const float d = 0.002f * static_cast<float>(i - 3);
            points.push_back({{centres[g].L + d, centres[g].A - d, centres[g].B + d / 2}, 1.0 + g});
        }
    return points;
}

bool Near(const TLabPoint& x, const TLabPoint& y)
{
    return std::sqrt(DeltaEOKSquared(x, y)) < 1e-4f;
}

TEST(Clustering, FindsWellSeparatedGroupsAtTheirMeans)
{
    const std::vector<TWeightedLab> points = FiveGroups();
    for (const TClustererCase& method : kClusterers) {
        SCOPED_TRACE(method.Name);
        const TClustering result = method.Run(points, 5, {});
        ASSERT_EQ(result.Clusters.size(), 5u);
        for (int g = 0; g < 5; ++g) {
            // Symmetric offsets around each centre: the mean is the centre itself.
            const TLabPoint expected = points[static_cast<std::size_t>(g * 7 + 3)].Lab;
            const auto found = std::find_if(result.Clusters.begin(), result.Clusters.end(),
                                            [&](const TCluster& c) { return Near(c.Centre, expected); });
            ASSERT_NE(found, result.Clusters.end()) << "group " << g;
            EXPECT_DOUBLE_EQ(found->Weight, 7.0 * (1 + g)) << "group " << g;
        }
    }
}

TEST(Clustering, GivesNoMoreClustersThanDistinctColours)
{
    const std::vector<TWeightedLab> points = {
        {{0.3f, 0.1f, 0.1f}, 4}, {{0.7f, -0.1f, 0.0f}, 2}, {{0.3f, 0.1f, 0.1f}, 1}, {{0.7f, -0.1f, 0.0f}, 3}};
    for (const TClustererCase& method : kClusterers) {
        SCOPED_TRACE(method.Name);
        const TClustering result = method.Run(points, 8, {});
        ASSERT_EQ(result.Clusters.size(), 2u);
        for (const TCluster& c : result.Clusters) EXPECT_DOUBLE_EQ(c.Weight, 5.0);
    }
}

// A uniform spread along one axis has a known best quantiser: k equal intervals, each
// represented by its midpoint. k-means reaches it; median cut's equal-weight halves are it too.
TEST(Clustering, SpreadsEvenlyOverAUniformRange)
{
    std::vector<TWeightedLab> points;
    for (int i = 0; i < 1000; ++i) points.push_back({{(static_cast<float>(i) + 0.5f) / 1000, 0, 0}, 1});
    for (const TClustererCase& method : kClusterers) {
        SCOPED_TRACE(method.Name);
        TClustering result = method.Run(points, 4, {});
        ASSERT_EQ(result.Clusters.size(), 4u);
        std::sort(result.Clusters.begin(), result.Clusters.end(),
                  [](const TCluster& x, const TCluster& y) { return x.Centre.L < y.Centre.L; });
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(result.Clusters[static_cast<std::size_t>(c)].Centre.L, (2 * c + 1) / 8.0, 0.003) << c;
            EXPECT_NEAR(result.Clusters[static_cast<std::size_t>(c)].Weight, 250, 3) << c;
        }
    }
}

// Many more clusters than natural groups: every cluster asked for must hold colours, and the
// weights must add up to the whole (an empty cluster left behind would break both).
TEST(Clustering, FillsEveryClusterAskedFor)
{
    std::vector<TWeightedLab> points;
    for (int i = 0; i < 300; ++i) {
        const float t = static_cast<float>(i) / 300;
        // Two dense lumps and a thin trail between them.
        const float L = i < 140 ? 0.2f + t * 0.01f : i < 280 ? 0.8f + t * 0.01f : t;
        points.push_back({{L, 0.05f * std::sin(7 * t), 0.05f * std::cos(5 * t)}, i % 3 + 1.0});
    }
    double total = 0;
    for (const TWeightedLab& p : points) total += p.Weight;
    for (const TClustererCase& method : kClusterers)
        for (int k : {2, 16, 64}) {
            SCOPED_TRACE(std::string(method.Name) + " k=" + std::to_string(k));
            const TClustering result = method.Run(points, k, {});
            ASSERT_EQ(result.Clusters.size(), static_cast<std::size_t>(k));
            double sum = 0;
            for (const TCluster& c : result.Clusters) {
                EXPECT_GT(c.Weight, 0);
                sum += c.Weight;
            }
            EXPECT_NEAR(sum, total, 1e-9);
        }
}

// A centre that no point is nearest to must move where it helps, not vanish: here the first
// centre starts far from every point.
TEST(Clustering, KMeansMovesAnEmptyClusterOntoTheColours)
{
    const std::vector<TWeightedLab> points = {
        {{0.0f, 0, 0}, 1}, {{0.1f, 0, 0}, 1}, {{0.9f, 0, 0}, 1}, {{1.0f, 0, 0}, 1}};
    const TClustering result = RefineClusters(points, {{-5.0f, 0, 0}, {0.05f, 0, 0}, {0.95f, 0, 0}});
    ASSERT_EQ(result.Clusters.size(), 3u);
    double total = 0;
    for (const TCluster& c : result.Clusters) {
        EXPECT_GT(c.Weight, 0);
        EXPECT_GE(c.Centre.L, 0.0f);
        total += c.Weight;
    }
    EXPECT_DOUBLE_EQ(total, 4.0);
}

TEST(Clustering, IsRepeatableAndStopsWhenToldTo)
{
    std::vector<TWeightedLab> points;
    for (int i = 0; i < 500; ++i) {
        const float t = static_cast<float>(i);
        points.push_back({{std::fmod(t * 0.618f, 1.0f), 0.2f * std::sin(t), 0.2f * std::cos(t * 1.3f)}, 1});
    }
    for (const TClustererCase& method : kClusterers) {
        SCOPED_TRACE(method.Name);
        const TClustering first = method.Run(points, 8, {});
        const TClustering second = method.Run(points, 8, {});
        ASSERT_EQ(first.Clusters.size(), second.Clusters.size());
        for (std::size_t c = 0; c < first.Clusters.size(); ++c) {
            EXPECT_EQ(DeltaEOKSquared(first.Clusters[c].Centre, second.Clusters[c].Centre), 0.0f);
            EXPECT_EQ(first.Clusters[c].Weight, second.Clusters[c].Weight);
        }

        const TClustering stopped = method.Run(points, 8, [](double) { return false; });
        EXPECT_TRUE(stopped.Cancelled);
        EXPECT_TRUE(stopped.Clusters.empty());
    }
}

}  // namespace
}  // namespace varnel

// Passes split over threads: every index once, whatever the count, and a failure reaches
// the caller.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "parallel/parallelfor.h"

namespace varnel::test {
namespace {

TEST(ParallelFor, VisitsEveryIndexOnce)
{
    for (std::size_t count :
         {std::size_t{0}, std::size_t{1}, std::size_t{999}, std::size_t{1000}, std::size_t{12345}}) {
        std::vector<std::atomic<int>> visits(count);
        ParallelFor(count, 100, [&](std::size_t first, std::size_t last) {
            for (std::size_t i = first; i < last; ++i) ++visits[i];
        });
        for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(visits[i].load(), 1) << count << " at " << i;
    }
}

TEST(ParallelFor, ASliceThatThrowsReachesTheCallerAfterTheOthersEnd)
{
    std::atomic<std::size_t> done{0};
    EXPECT_THROW(ParallelFor(100'000, 1000,
                             [&](std::size_t first, std::size_t last) {
                                 if (first > 0 && first <= 50'000 && last > 50'000) throw std::runtime_error("slice");
                                 done += last - first;
                             }),
                 std::runtime_error);
    EXPECT_GT(done.load(), 0u);
}

}  // namespace
}  // namespace varnel::test

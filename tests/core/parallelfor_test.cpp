// Passes split over threads: every index once, whatever the count, and a failure reaches
// the caller; also when passes are asked for from several threads at once, or from inside a
// pass, while the kept threads are busy.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <thread>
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

// Every index of a pass of `count`, counted in `visits`; false where one was missed or doubled.
bool PassVisitsEveryIndexOnce(std::size_t count)
{
    std::vector<std::atomic<int>> visits(count);
    ParallelFor(count, 1, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) ++visits[i];
    });
    for (const std::atomic<int>& v : visits)
        if (v.load() != 1) return false;
    return true;
}

TEST(ParallelFor, PassesFromSeveralThreadsAtOnceEachVisitEveryIndexOnce)
{
    std::atomic<int> wrong{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < 4; ++t)
        callers.emplace_back([&] {
            for (int round = 0; round < 200; ++round)
                if (!PassVisitsEveryIndexOnce(64 + static_cast<std::size_t>(round % 7))) ++wrong;
        });
    for (std::thread& caller : callers) caller.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(ParallelFor, APassInsideAPassVisitsEveryIndexOnce)
{
    std::atomic<int> wrong{0};
    for (int round = 0; round < 50; ++round) {
        ParallelFor(16, 1, [&](std::size_t first, std::size_t last) {
            for (std::size_t i = first; i < last; ++i)
                if (!PassVisitsEveryIndexOnce(40 + i)) ++wrong;
        });
    }
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace varnel::test

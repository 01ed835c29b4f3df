#include "parallel/parallelfor.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace varnel {

namespace {

// More threads than this bring little on memory-bound passes and take cores others use.
constexpr std::size_t kMaxThreads = 8;

}  // namespace

std::size_t ParallelForThreads()
{
    return std::min(std::max<std::size_t>(std::thread::hardware_concurrency(), 1), kMaxThreads);
}

void ParallelFor(std::size_t count, std::size_t minSlice, const std::function<void(std::size_t, std::size_t)>& work)
{
    const std::size_t slices = std::min(ParallelForThreads(), count / std::max<std::size_t>(minSlice, 1));
    if (slices <= 1) {
        if (count > 0) work(0, count);
        return;
    }
    const auto bound = [&](std::size_t slice) { return count * slice / slices; };
    // A slice that throws (out of memory) is reported once every slice has ended.
    std::vector<std::exception_ptr> failures(slices);
    const auto run = [&](std::size_t slice, std::size_t last) {
        try {
            work(bound(slice), last);
        } catch (...) {
            failures[slice] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(slices - 1);
    std::size_t slice = 1;
    try {
        for (; slice < slices; ++slice) threads.emplace_back(run, slice, bound(slice + 1));
    } catch (const std::system_error&) {
        // No thread to be had: the caller does the slices that found none.
        run(slice, count);
    }
    run(0, bound(1));
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace varnel

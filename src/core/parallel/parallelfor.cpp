#include "parallel/parallelfor.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace varnel {

namespace {

// More threads than this bring little on memory-bound passes and take cores others use.
constexpr std::size_t kMaxThreads = 8;

// One pass handed to the workers: slices taken one by one until none is left.
struct TJob {
    const std::function<void(std::size_t)>* Slice = nullptr;
    std::size_t Slices = 0;
    std::atomic<std::size_t> Next{0};
    std::atomic<std::size_t> Done{0};
};

// Waits up to `micros` for `ready` without giving up the core: a pass over a small palette
// is over in less time than a sleeping thread takes to wake.
template <typename TReady>
bool SpinFor(int micros, TReady ready)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(micros);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::yield();
    }
    return true;
}

constexpr int kCallerSpinMicros = 200;
constexpr int kWorkerSpinMicros = 500;

// Threads kept waiting for passes for as long as the program runs: starting a thread costs
// tens of microseconds, as much as a whole pass over a small palette. One pass at a time;
// a pass asked for while another runs (from another thread, or from inside a slice) gets
// threads of its own.
class TWorkers {
public:
    // False when busy, or when no thread could be had: the caller then works another way.
    bool Run(std::size_t slices, const std::function<void(std::size_t)>& slice)
    {
        if (FBusy.exchange(true)) return false;
        const bool started = Start(slices - 1);
        if (started) Pass(slices, slice);
        FBusy = false;
        return started;
    }

private:
    void Pass(std::size_t slices, const std::function<void(std::size_t)>& slice)
    {
        TJob job;
        job.Slice = &slice;
        job.Slices = slices;
        FJob = &job;
        ++FGeneration;
        Notify(FWake);
        Work(job);
        const auto allDone = [&] { return job.Done.load() == job.Slices; };
        const auto noneInside = [&] { return FActive.load() == 0; };
        if (!SpinFor(kCallerSpinMicros, allDone)) Sleep(FChanged, allDone);
        // Withdrawn first, so a worker waking now finds no job; then every worker that took
        // it has let go of it before it goes out of scope.
        FJob = nullptr;
        if (!SpinFor(kCallerSpinMicros, noneInside)) Sleep(FChanged, noneInside);
    }

    // At least `count` threads waiting; false when the system gives none.
    bool Start(std::size_t count)
    {
        try {
            while (FThreads < count) {
                std::thread(&TWorkers::Wait, this).detach();
                ++FThreads;
            }
        } catch (const std::system_error&) {
            return FThreads > 0;
        }
        return true;
    }

    static void Work(TJob& job)
    {
        for (std::size_t i = job.Next++; i < job.Slices; i = job.Next++) {
            (*job.Slice)(i);
            ++job.Done;
        }
    }

    [[noreturn]] void Wait()
    {
        std::uint64_t seen = 0;
        for (;;) {
            const auto news = [&] { return FGeneration.load() != seen; };
            if (!SpinFor(kWorkerSpinMicros, news)) Sleep(FWake, news);
            seen = FGeneration.load();
            ++FActive;
            if (TJob* job = FJob.load()) Work(*job);
            --FActive;
            Notify(FChanged);
        }
    }

    template <typename TReady>
    void Sleep(std::condition_variable& condition, TReady ready)
    {
        std::unique_lock<std::mutex> lock(FLock);
        condition.wait(lock, ready);
    }

    // The lock taken and let go between the change and the notice: a thread that found the
    // change not yet made is then surely waiting when the notice comes.
    void Notify(std::condition_variable& condition)
    {
        {
            std::lock_guard<std::mutex> lock(FLock);
        }
        condition.notify_all();
    }

    std::atomic<bool> FBusy{false};  // a pass is running
    std::mutex FLock;
    std::condition_variable FWake;
    std::condition_variable FChanged;
    std::atomic<TJob*> FJob{nullptr};
    std::atomic<std::uint64_t> FGeneration{0};
    std::atomic<std::size_t> FActive{0};  // workers inside the current pass
    std::size_t FThreads = 0;
};

// Never destroyed: its threads wait until the process ends.
TWorkers& Workers()
{
    static TWorkers* const workers = new TWorkers;
    return *workers;
}

// Threads of its own for a pass, as many as slices less the caller's.
void RunOnNewThreads(std::size_t slices, const std::function<void(std::size_t)>& slice)
{
    std::vector<std::thread> threads;
    threads.reserve(slices - 1);
    std::size_t next = 1;
    try {
        for (; next < slices; ++next) threads.emplace_back(slice, next);
    } catch (const std::system_error&) {
        // No thread to be had: the caller does the slices that found none.
        for (std::size_t i = next; i < slices; ++i) slice(i);
    }
    slice(0);
    for (std::thread& thread : threads) thread.join();
}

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
    const std::function<void(std::size_t)> slice = [&](std::size_t i) {
        try {
            work(bound(i), bound(i + 1));
        } catch (...) {
            failures[i] = std::current_exception();
        }
    };
    if (!Workers().Run(slices, slice)) RunOnNewThreads(slices, slice);
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace varnel

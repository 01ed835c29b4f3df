#pragma once

#include <cstddef>
#include <functional>

namespace varnel {

// Works on [0, count) in a few slices at once, on threads of their own and the caller's,
// and returns when every slice is done. Each slice is at least `minSlice` long, so small
// work stays on the calling thread; `work(first, last)` handles [first, last) and must not
// touch what another slice touches. What a slice throws is thrown again once all have
// ended. For passes over a million colours that wait on memory
// or arithmetic more than on each other.
// How many slices ParallelFor works on at once, at most.
std::size_t ParallelForThreads();

void ParallelFor(std::size_t count, std::size_t minSlice, const std::function<void(std::size_t, std::size_t)>& work);

}  // namespace varnel

#pragma once

#include <cstdint>

namespace varnel {

// SplitMix64: a small generator whose sequence is fixed by its definition, unlike the
// standard distributions, whose results differ between libraries. The same image must give
// the same palette on every machine.
class TSampleRandom {
public:
    explicit TSampleRandom(std::uint64_t seed) : FState(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1), from the top 53 bits.
    double NextUnit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t FState;
};

}  // namespace varnel

// Fixed-seed randomness for the pictures: the same numbers on every machine
// and every run, unlike the standard library's distributions.
#ifndef MOLLIBEK_TOOLS_RANDOM_H
#define MOLLIBEK_TOOLS_RANDOM_H

#include <cstdint>

// SplitMix64.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    double between(double low, double high);

private:
    std::uint64_t state_;
};

// Value noise in [0, 1] over a lattice of unit cells, repeating every
// `period` cells in x and in y.
double tilingNoise(double x, double y, int period, std::uint64_t seed);
// Four octaves of tilingNoise, each twice as fine and half as strong.
double tilingClouds(double x, double y, int period, std::uint64_t seed);
// Value noise in [0, 1] over a lattice in space, for surfaces of spheres.
double solidNoise(double x, double y, double z, std::uint64_t seed);
double solidClouds(double x, double y, double z, int octaves, std::uint64_t seed);

#endif

/*
 * Supplies repeatable numbers by hashing 64-bit integers. Random adds a fixed odd step to its
 * state and scrambles the result with mix. The noise functions hash integer lattice coordinates
 * with the same mix, so they keep no state. Value noise blends the four or eight corner values
 * around a point along a smooth curve, and the cloud functions sum octaves of it, each at double
 * frequency and half weight.
 */
#include "pictures/random.h"

#include <cmath>

static std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t Random::next()
{
    state_ += 0x9e3779b97f4a7c15ULL;
    return mix(state_);
}

double Random::uniform()
{
    // Keeps the top 53 bits and divides by 2^53, so the result lies in [0, 1) and never reaches 1.
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Random::between(double low, double high)
{
    return low + (high - low) * uniform();
}

static double lattice(std::int64_t x, std::int64_t y, std::int64_t z, std::uint64_t seed)
{
    // Nested mix calls fold z, y, x and then the seed into one hash, so the same cell and seed
    // always give the same value in [0, 1).
    std::uint64_t h = mix(seed ^ mix(std::uint64_t(x) + mix(std::uint64_t(y) + mix(std::uint64_t(z)))));
    return double(h >> 11) * (1.0 / 9007199254740992.0);
}

// 3t² − 2t³ is 0 at 0 and 1 at 1, with zero slope at both ends, so the noise has no kinks at cell
// edges. ease(0.5) is 0.5.
static double ease(double t)
{
    return t * t * (3 - 2 * t);
}

static std::int64_t wrap(std::int64_t cell, int period)
{
    // C++ % keeps the sign of the dividend: wrap(-1, 4) gives -1 + 4 = 3, so cells left of zero
    // continue the same period.
    std::int64_t m = cell % period;
    return m < 0 ? m + period : m;
}

double tilingNoise(double x, double y, int period, std::uint64_t seed)
{
    double fx = std::floor(x), fy = std::floor(y);
    std::int64_t x0 = std::int64_t(fx), y0 = std::int64_t(fy);
    double tx = ease(x - fx), ty = ease(y - fy);
    auto corner = [&](std::int64_t dx, std::int64_t dy) {
        return lattice(wrap(x0 + dx, period), wrap(y0 + dy, period), 0, seed);
    };
    double top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * tx;
    double bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

double tilingClouds(double x, double y, int period, std::uint64_t seed)
{
    double sum = 0, weight = 0.5, scale = 1;
    for (int octave = 0; octave < 4; ++octave) {
        // The period grows with the scale, so every octave repeats over the same distance: with
        // period 4, the fourth octave samples x * 8 on a lattice of period 32.
        sum += weight * tilingNoise(x * scale, y * scale, period * int(scale), seed + octave);
        weight /= 2;
        scale *= 2;
    }
    // The weights 0.5 + 0.25 + 0.125 + 0.0625 sum to 15/16, so dividing by 1 − 1/16 stretches the
    // sum back over [0, 1].
    return sum / (1 - 1.0 / 16);
}

double solidNoise(double x, double y, double z, std::uint64_t seed)
{
    double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    std::int64_t x0 = std::int64_t(fx), y0 = std::int64_t(fy), z0 = std::int64_t(fz);
    double tx = ease(x - fx), ty = ease(y - fy), tz = ease(z - fz);
    double layers[2];
    for (int dz = 0; dz < 2; ++dz) {
        auto corner = [&](int dx, int dy) { return lattice(x0 + dx, y0 + dy, z0 + dz, seed); };
        double top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * tx;
        double bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * tx;
        layers[dz] = top + (bottom - top) * ty;
    }
    return layers[0] + (layers[1] - layers[0]) * tz;
}

double solidClouds(double x, double y, double z, int octaves, std::uint64_t seed)
{
    double sum = 0, weight = 0.5, total = 0, scale = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * solidNoise(x * scale, y * scale, z * scale, seed + octave);
        total += weight;
        weight /= 2;
        scale *= 2;
    }
    // Divides by the weights actually used, so one or more octaves stay in [0, 1]. Three octaves,
    // for example, divide by 0.875.
    return sum / total;
}

/*
 * Each pixel holds its colour premultiplied by coverage, plus the coverage itself. lay blends both
 * by the same factor, while glow only adds light. The three exports read the two buffers, and rgba
 * divides the coverage back out.
 */
#include "pictures/canvas.h"

void Canvas::lay(int row, int col, Rgb colour, double coverage)
{
    Rgb &c = colour_[index(row, col)];
    double &a = cover_[index(row, col)];
    // Example: a pixel at colour 0.4 and coverage 0.5, with white laid over it at 0.5, becomes
    // colour 0.2 + 0.5 = 0.7 and coverage 0.25 + 0.5 = 0.75, still premultiplied.
    c = c * (1 - coverage) + colour * coverage;
    a = a * (1 - coverage) + coverage;
}

void Canvas::glow(int row, int col, Rgb light)
{
    Rgb &c = colour_[index(row, col)];
    c = c + light;
}

void Canvas::clearBorder()
{
    for (int row = 0; row < height_; ++row)
        for (int col = 0; col < width_; ++col)
            if (row == 0 || col == 0 || row == height_ - 1 || col == width_ - 1) {
                colour_[index(row, col)] = Rgb{};
                cover_[index(row, col)] = 0;
            }
}

static std::uint8_t byteOf(double value)
{
    // Rounds to nearest after clamping, so 0.5 gives 128 and glow sums above 1 stay at 255.
    return std::uint8_t(clamp01(value) * 255 + 0.5);
}

std::vector<std::uint8_t> Canvas::opaqueRgb() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(colour_.size() * 3);
    for (Rgb c : colour_) {
        bytes.push_back(byteOf(c.r));
        bytes.push_back(byteOf(c.g));
        bytes.push_back(byteOf(c.b));
    }
    return bytes;
}

std::vector<std::uint8_t> Canvas::cutoutRgb() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(colour_.size() * 3);
    for (std::size_t i = 0; i < colour_.size(); ++i) {
        std::uint8_t r = 0, g = 0, b = 0;
        if (cover_[i] >= 0.5) {
            r = byteOf(colour_[i].r);
            g = byteOf(colour_[i].g);
            b = byteOf(colour_[i].b);
            if (r == 0 && g == 0 && b == 0)
                r = g = b = 1;
        }
        bytes.push_back(r);
        bytes.push_back(g);
        bytes.push_back(b);
    }
    return bytes;
}

std::vector<std::uint8_t> Canvas::rgba() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(colour_.size() * 4);
    for (std::size_t i = 0; i < colour_.size(); ++i) {
        double a = cover_[i];
        // A pixel with zero coverage has no colour to recover, so it is written as black.
        Rgb c = a > 0 ? colour_[i] * (1 / a) : Rgb{};
        bytes.push_back(byteOf(c.r));
        bytes.push_back(byteOf(c.g));
        bytes.push_back(byteOf(c.b));
        bytes.push_back(byteOf(a));
    }
    return bytes;
}

#include "pictures/desktop_icon.h"

#include <algorithm>
#include <cstdio>

#include "pictures/pictures.h"
#include "pictures/png_file.h"

namespace {

const int themeSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The window's icon is kept in the program, so it stops at 128 pixels; a
// desktop that wants it larger takes the theme's.
const int windowSizes[] = {16, 24, 32, 48, 64, 128};
// An installed web app's launcher icon and its splash screen.
const int webSizes[] = {192, 512};

// From 48 pixels up there is room for the ship and the disc as the game
// draws them.
const int smallestFullDrawing = 48;

const Rgb outline = rgb8(30, 34, 46);

// Below that, the ship is a plain silver arrow, lit from the left, with a
// dark outline and a blue canopy, its corners on whole pixels of a 16-pixel
// grid scaled to the size, so that no edge falls between pixels. The web
// page's icons are this flat drawing too, at any size: a phone fetches the
// smaller one on its first visit, and the flat colours keep it a few
// kilobytes where the full drawing takes some twenty.
const double smallHull[][2] = {
    {8, 1}, {9.5, 5}, {10, 8.5}, {14, 12.5}, {14, 14.5}, {10.5, 13}, {9, 14.5},
    {7, 14.5}, {5.5, 13}, {2, 14.5}, {2, 12.5}, {6, 8.5}, {6.5, 5},
};

// One pixel, and thicker where the icon is drawn large.
int outlineWidth(int size)
{
    return std::max(1, size / 64);
}

Point onGrid(int size, double x, double y)
{
    double scale = size / 16.0;
    return {double(int(x * scale + 0.5)), double(int(y * scale + 0.5))};
}

void drawSmallShip(Canvas &canvas)
{
    int size = canvas.width();
    Polygon hull;
    for (const auto &corner : smallHull)
        hull.corners.push_back(onGrid(size, corner[0], corner[1]));
    canvas.fill(hull, outline);
    double middle = size / 2.0;
    canvas.paint(maskOf(size, size, grown(hull, -outlineWidth(size))), [middle](Point p) {
        return p.x < middle ? rgb8(236, 240, 248) : rgb8(150, 160, 178);
    });
    Point top = onGrid(size, 7, 4.5), bottom = onGrid(size, 9, 7.5);
    canvas.fill(RoundedBox{{top.x, top.y, bottom.x, bottom.y}, size / 32.0}, rgb8(60, 140, 220));
}

void drawSmallDisc(Canvas &canvas)
{
    int size = canvas.width();
    Point centre = {size / 2.0, size / 2.0};
    canvas.fill(Circle{centre, size / 2.0}, rgb8(70, 34, 6));
    canvas.paint(maskOf(size, size, Circle{centre, size / 2.0 - outlineWidth(size)}), [size](Point p) {
        return mix(rgb8(255, 214, 86), rgb8(214, 110, 16), clamp01((p.x + p.y) / (2 * size)));
    });
}

std::uint32_t argbOf(const std::vector<std::uint8_t> &rgba, std::size_t pixel)
{
    const std::uint8_t *c = &rgba[pixel * 4];
    return std::uint32_t(c[3]) << 24 | std::uint32_t(c[0]) << 16 | std::uint32_t(c[1]) << 8 | c[2];
}

}

Canvas flatIconPicture(int size)
{
    Canvas canvas(size, size);
    drawSmallDisc(canvas);
    drawSmallShip(canvas);
    return canvas;
}

Canvas iconPicture(int size)
{
    if (size < smallestFullDrawing)
        return flatIconPicture(size);
    Canvas canvas(size, size);
    drawDisc(canvas, {{size / 2.0, size / 2.0}, size / 2.0});
    drawShip(canvas, {{size / 2.0, double(int(size * 68 / 128))}, size * 54 / 128.0});
    return canvas;
}

std::vector<IconFile> iconThemeFiles()
{
    std::vector<IconFile> files;
    for (int size : themeSizes) {
        Canvas icon = iconPicture(size);
        std::string folder = std::to_string(size) + "x" + std::to_string(size);
        files.push_back({folder + "/apps/mollibek.png", pngFile(size, size, icon.rgba())});
    }
    return files;
}

std::vector<IconFile> webIconFiles()
{
    std::vector<IconFile> files;
    for (int size : webSizes)
        files.push_back({"icon-" + std::to_string(size) + ".png", pngFile(size, size, flatIconPicture(size).rgba())});
    return files;
}

std::string windowIconSource()
{
    std::string source = "// Made by make_assets --window-icons.\n";
    char number[16];
    for (int size : windowSizes) {
        std::vector<std::uint8_t> rgba = iconPicture(size).rgba();
        source += std::to_string(size) + ", " + std::to_string(size) + ",\n";
        for (std::size_t pixel = 0; pixel < std::size_t(size) * size; ++pixel) {
            std::snprintf(number, sizeof number, "0x%08x,", unsigned(argbOf(rgba, pixel)));
            source += number;
            source += (pixel + 1) % 8 == 0 ? "\n" : " ";
        }
    }
    return source;
}

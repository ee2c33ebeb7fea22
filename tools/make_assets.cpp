// make_assets: draws Mollibek's eleven pictures, the headerless raw RGB
// files (three bytes a pixel, rows top first) that the game reads from its
// working directory, and the game's icon for the desktop and its window.
//
//   make_assets FOLDER                 writes the eleven .raw files into FOLDER
//   make_assets --icons FOLDER         writes the icon theme's PNG files into FOLDER
//   make_assets --window-icons FILE    writes the window's icons as C++ array items to FILE
//
// The output is the same byte for byte on every run and machine: fixed
// seeds, no clock, and arithmetic that does not lean on the C library's
// rounding. The committed pictures in assets/ are its output, renewed with
//   cmake --build build --target make_assets && build/tools/make_assets assets
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "pictures/desktop_icon.h"
#include "pictures/pictures.h"

namespace {

// Pictures drawn with blending have pure black as see-through; the star
// layer and the title are drawn without it.
enum class Blending { on, off };

struct PictureFile {
    const char* name;
    Canvas (*draw)();
    Blending blending;
};

const PictureFile pictures[] = {
    {"back.raw", board_picture, Blending::on},
    {"backspin.raw", platform_picture, Blending::on},
    {"ship.raw", ship_picture, Blending::on},
    {"disc.raw", disc_picture, Blending::on},
    {"enemy.raw", enemy_picture, Blending::on},
    {"exhaust.raw", exhaust_picture, Blending::on},
    {"pocketff.raw", pocket_picture, Blending::on},
    {"stars.raw", stars_picture, Blending::off},
    {"planet1.raw", small_planet_picture, Blending::on},
    {"planet2.raw", big_planet_picture, Blending::on},
    {"front.raw", title_picture, Blending::off},
};

bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "make_assets: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written)
        std::fprintf(stderr, "make_assets: cannot write %s: %s\n", path.c_str(), std::strerror(error));
    return written;
}

int write_pictures(const std::string& folder)
{
    for (const PictureFile& picture : pictures) {
        Canvas canvas = picture.draw();
        auto bytes = picture.blending == Blending::on ? canvas.cutout_rgb() : canvas.opaque_rgb();
        if (!write_file(folder + "/" + picture.name, bytes))
            return 1;
    }
    return 0;
}

int writeIcons(const std::string &folder)
{
    for (const IconFile &icon : iconThemeFiles()) {
        std::string path = folder + "/" + icon.path;
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
        if (!write_file(path, icon.bytes))
            return 1;
    }
    return 0;
}

int writeWindowIcons(const std::string &path)
{
    std::string source = windowIconSource();
    return write_file(path, std::vector<std::uint8_t>(source.begin(), source.end())) ? 0 : 1;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: make_assets FOLDER               writes the game's eleven pictures into FOLDER\n"
                 "       make_assets --icons FOLDER       writes the icon theme's PNG files into FOLDER\n"
                 "       make_assets --window-icons FILE  writes the window's icons as C++ array items to FILE\n");
    return 2;
}

}

int main(int argc, char** argv)
{
    if (argc == 2 && argv[1][0] != '-')
        return write_pictures(argv[1]);
    if (argc == 3 && std::strcmp(argv[1], "--icons") == 0)
        return writeIcons(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--window-icons") == 0)
        return writeWindowIcons(argv[2]);
    return usage();
}

// make_assets: draws Mollibek's eleven pictures, the headerless raw RGB
// files (three bytes a pixel, rows top first) that the game reads from its
// working directory, and the game's icon for the desktop and its window.
//
//   make_assets FOLDER                 writes the eleven .raw files into FOLDER
//   make_assets --icons FOLDER         writes the icon theme's PNG files into FOLDER
//   make_assets --web-icons FOLDER     writes the web page's icons into FOLDER
//   make_assets --window-icons FILE    writes the window's icons as C++ array items to FILE
//   make_assets --list                 prints the game's picture files, one a line:
//                                      name, width, height and how many texture
//                                      slots the game fills from it
//
// The output is the same byte for byte on every run and machine: fixed
// seeds, no clock, and arithmetic that does not lean on the C library's
// rounding. The committed pictures in assets/ are its output, renewed with
//   cmake --build build --target make_assets && build/tools/make_assets assets
// and so are the web page's icons in platform/web/icons/ (the browser build
// does not run the native generator), renewed with
//   build/tools/make_assets --web-icons platform/web/icons
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "pictures/desktop_icon.h"
#include "pictures/pictures.h"
#include "presentation/picture_files.h"

namespace {

// Pictures drawn with blending have pure black as see-through; the star
// layer and the title are drawn without it.
enum class Blending { on, off };

// The drawing of the picture file that fills a texture slot, the first
// slot where a file fills several.
struct Drawing {
    int slot;
    Canvas (*draw)();
    Blending blending;
};

const Drawing drawings[] = {
    {boardSlot, boardPicture, Blending::on},
    {platformSlot, platformPicture, Blending::on},
    {shipSlot, shipPicture, Blending::on},
    {discSlot, discPicture, Blending::on},
    {enemySlot, enemyPicture, Blending::on},
    {exhaustSlot, exhaustPicture, Blending::on},
    {pocketRestSlot, pocketPicture, Blending::on},
    {starsSlot, starsPicture, Blending::off},
    {firstPlanetSlot, smallPlanetPicture, Blending::on},
    {bigPlanetSlot, bigPlanetPicture, Blending::on},
    {titleSlot, titlePicture, Blending::off},
};

const Drawing *drawingOf(const PictureFile &picture)
{
    for (const Drawing &drawing : drawings)
        if (drawing.slot == picture.firstSlot)
            return &drawing;
    return nullptr;
}

bool writeFile(const std::string &path, const std::vector<std::uint8_t> &bytes)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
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

int writePictures(const std::string &folder)
{
    for (const PictureFile &picture : pictureFiles) {
        const Drawing *drawing = drawingOf(picture);
        if (!drawing) {
            std::fprintf(stderr, "make_assets: no drawing for %s\n", picture.name);
            return 1;
        }
        Canvas canvas = drawing->draw();
        if (canvas.width() != picture.width || canvas.height() != picture.height) {
            std::fprintf(stderr, "make_assets: %s is drawn %d x %d, but the game reads it as %d x %d\n", picture.name,
                         canvas.width(), canvas.height(), picture.width, picture.height);
            return 1;
        }
        auto bytes = drawing->blending == Blending::on ? canvas.cutoutRgb() : canvas.opaqueRgb();
        if (!writeFile(folder + "/" + picture.name, bytes))
            return 1;
    }
    return 0;
}

int writeIcons(const std::vector<IconFile> &icons, const std::string &folder)
{
    for (const IconFile &icon : icons) {
        std::string path = folder + "/" + icon.path;
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
        if (!writeFile(path, icon.bytes))
            return 1;
    }
    return 0;
}

int writeWindowIcons(const std::string &path)
{
    std::string source = windowIconSource();
    return writeFile(path, std::vector<std::uint8_t>(source.begin(), source.end())) ? 0 : 1;
}

int listPictures()
{
    for (const PictureFile &picture : pictureFiles)
        std::printf("%s %d %d %d\n", picture.name, picture.width, picture.height,
                    picture.lastSlot - picture.firstSlot + 1);
    return 0;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: make_assets FOLDER               writes the game's eleven pictures into FOLDER\n"
                 "       make_assets --icons FOLDER       writes the icon theme's PNG files into FOLDER\n"
                 "       make_assets --web-icons FOLDER   writes the web page's icons into FOLDER\n"
                 "       make_assets --window-icons FILE  writes the window's icons as C++ array items to FILE\n"
                 "       make_assets --list               prints the picture files: name, width, height, slots\n");
    return 2;
}

}

int main(int argc, char **argv)
{
    if (argc == 2 && argv[1][0] != '-')
        return writePictures(argv[1]);
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0)
        return listPictures();
    if (argc == 3 && std::strcmp(argv[1], "--icons") == 0)
        return writeIcons(iconThemeFiles(), argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--web-icons") == 0)
        return writeIcons(webIconFiles(), argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--window-icons") == 0)
        return writeWindowIcons(argv[2]);
    return usage();
}

// The picture files as the game reads them, and the generator that makes
// them, for the tests of assets.
#ifndef MOLLIBEK_TESTS_ASSETS_ASSET_FILES_H
#define MOLLIBEK_TESTS_ASSETS_ASSET_FILES_H

#include <cstdint>
#include <string>
#include <vector>

#include "presentation/picture_files.h"

struct Pixel {
    int r, g, b;
    bool black() const { return r == 0 && g == 0 && b == 0; }
    int brightest() const;
};

// A headerless raw RGB picture, rows top first.
class RawPicture {
public:
    RawPicture(std::vector<std::uint8_t> bytes, int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    Pixel at(int row, int col) const;
    // The same, with rows and columns wrapping around as tiles would.
    Pixel wrapped(int row, int col) const;

private:
    std::vector<std::uint8_t> bytes_;
    int width_, height_;
};

std::vector<std::uint8_t> readFile(const std::string &path);
// A committed picture from assets/; throws if the file is missing or its
// size is not width x height x 3.
RawPicture committedPicture(const char *name, int width, int height);

// A fresh empty folder, removed with everything in it by the destructor.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;
    const std::string &path() const { return path_; }

private:
    std::string path_;
};

// Runs the built make_assets with the given arguments, its error output
// sent to the file `errors` and its output to the file `output`; returns its
// exit status, -1 if it did not exit.
int runMakeAssets(const std::vector<std::string> &arguments, const std::string &errors,
                  const std::string &output = "/dev/null");
// The text of a file.
std::string textOf(const std::string &path);

// What zlib reads from a zlib stream that should hold `expected` bytes: room
// is left for one more, so that a longer stream shows in the size. Throws if
// zlib finds the stream broken or longer still.
std::vector<std::uint8_t> inflated(const std::vector<std::uint8_t> &stream, std::size_t expected);

#endif

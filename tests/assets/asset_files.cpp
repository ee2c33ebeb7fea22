/*
 * Helpers for the asset tests: a raw picture is read whole from disk and checked against its
 * expected size, then indexed by pixel. TemporaryFolder gives each test its own scratch folder,
 * removed on destruction. runMakeAssets sends the generator's output into files there through the
 * shell, and textOf or readFile reads them back.
 */
#include "asset_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>
#include <zlib.h>

int Pixel::brightest() const
{
    return std::max(r, std::max(g, b));
}

RawPicture::RawPicture(std::vector<std::uint8_t> bytes, int width, int height)
    : bytes_(std::move(bytes)), width_(width), height_(height)
{
    // Three bytes a pixel, so a 512 x 512 picture must be exactly 786432 bytes long.
    if (bytes_.size() != std::size_t(width) * height * 3)
        throw std::runtime_error("a raw picture of the wrong size");
}

Pixel RawPicture::at(int row, int col) const
{
    // Rows follow one another, so in a 512-wide picture row 1, column 2 starts at byte (512 + 2) *
    // 3 = 1542.
    std::size_t i = (std::size_t(row) * width_ + col) * 3;
    return {bytes_[i], bytes_[i + 1], bytes_[i + 2]};
}

Pixel RawPicture::wrapped(int row, int col) const
{
    // C++'s % keeps the sign, so -1 % 512 is -1; adding the size and taking % again gives 511.
    return at((row % height_ + height_) % height_, (col % width_ + width_) % width_);
}

std::vector<std::uint8_t> readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

RawPicture committedPicture(const char *name, int width, int height)
{
    return RawPicture(readFile(std::string(ASSETS_FOLDER) + "/" + name), width, height);
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "mollibek-assets-XXXXXX").string();
    // mkdtemp writes the made name over the XXXXXX in place, so pattern then holds the folder's
    // path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // The error_code form keeps the destructor from throwing.
    std::filesystem::remove_all(path_, ignored);
}

// For the shell: the tests' paths hold no single quotes.
static std::string quoted(const std::string &word)
{
    return "'" + word + "'";
}

int runMakeAssets(const std::vector<std::string> &arguments, const std::string &errors, const std::string &output)
{
    std::string command = quoted(MAKE_ASSETS_PATH);
    for (const std::string &argument : arguments)
        command += " " + quoted(argument);
    command += " 2>" + quoted(errors) + " >" + quoted(output);
    int status = std::system(command.c_str());
    // std::system gives -1 when no shell could run, and WIFEXITED is false after a signal; both
    // come back as -1.
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string textOf(const std::string &path)
{
    std::vector<std::uint8_t> bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> inflated(const std::vector<std::uint8_t> &stream, std::size_t expected)
{
    std::vector<std::uint8_t> out(expected + 1);
    uLongf size = out.size();
    // On return size holds the bytes written; output that would not fit the buffer gives a status
    // other than Z_OK.
    int status = uncompress(out.data(), &size, stream.data(), stream.size());
    if (status != Z_OK)
        throw std::runtime_error("zlib cannot read the stream: " + std::to_string(status));
    out.resize(size);
    return out;
}

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/game_state.h"
#include "presentation/image_file.h"
#include "presentation/picture_files.h"
#include "presentation/texture_table.h"
#include "presentation/texturing.h"

namespace {

const int cannotGiveUpRoot = 77, cannotReachTheFile = 78;

// Each test runs in a fresh empty folder, which the messages must name.
class ImageFiles : public testing::Test {
protected:
    void SetUp() override
    {
        previous = getcwd(nullptr, 0);
        std::string pattern = testing::TempDir() + "mollibek-images-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = std::filesystem::canonical(pattern.c_str());
        ASSERT_EQ(chdir(folder.c_str()), 0);
        textureNum = 0;
    }

    void TearDown() override
    {
        EXPECT_EQ(chdir(previous), 0);
        std::free(previous);
        std::filesystem::remove_all(folder);
        textureNum = 0;
    }

    static void write(const char *name, std::size_t length, unsigned char value = 7)
    {
        std::FILE *file = std::fopen(name, "wb");
        ASSERT_NE(file, nullptr);
        std::vector<unsigned char> bytes(length + 1, value); // never empty: fwrite wants a buffer
        EXPECT_EQ(std::fwrite(bytes.data(), 1, length, file), length);
        std::fclose(file);
    }

    std::string line(const char *name, const std::string &problem) const
    {
        return "mollibek: image \"" + std::string(name) + "\" in " + folder + " " + problem + "\n";
    }

    char *previous = nullptr;
    std::string folder;
};

TEST_F(ImageFiles, EachFaultyFileIsNamedInOneLine)
{
    write("good.raw", 12);
    write("empty.raw", 0);
    write("short.raw", 5);
    write("long.raw", 15);
    ASSERT_EQ(mkdir("folder.raw", 0755), 0);
    struct Case {
        const char *name;
        std::size_t got;
        std::string problem; // empty: nothing is printed
    };
    const Case cases[] = {
        {"good.raw", 12, ""},
        {"missing.raw", 0, "cannot be opened: No such file or directory; its texture will be white"},
        {"empty.raw", 0, "is empty; its texture will be white"},
        {"short.raw", 5, "is short (5 of 12 bytes); the rest of its texture will be white"},
        {"folder.raw", 0, "cannot be read: Is a directory; its texture will be white"},
        {"long.raw", 12, "is longer than 12 bytes; the rest of the file is ignored"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> bytes(12, 0);
        testing::internal::CaptureStderr();
        std::size_t got = readImageFile(c.name, bytes.data(), bytes.size());
        std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(got, c.got);
        EXPECT_EQ(printed, c.problem.empty() ? "" : line(c.name, c.problem));
        for (std::size_t i = 0; i < got; i++)
            EXPECT_EQ(bytes[i], 7);
    }
}

// What reading the file prints on stderr, read as a player would read it:
// root reads any file, so the read is made in a child process that first
// gives up root for the user nobody. Nothing when that cannot be done here,
// or when the child could not read (a failure of the test, added).
std::optional<std::string> printedOnReadingUnprivileged(const char *name)
{
    int printed[2];
    const pid_t child = pipe(printed) == 0 ? fork() : -1;
    if (child < 0) {
        ADD_FAILURE() << "no reader: " << std::strerror(errno);
        return std::nullopt;
    }
    if (child == 0) {
        close(printed[0]);
        dup2(printed[1], STDERR_FILENO);
        if (geteuid() == 0) {
            const passwd *nobody = getpwnam("nobody");
            const uid_t uid = nobody ? nobody->pw_uid : 65534;
            const gid_t gid = nobody ? nobody->pw_gid : 65534;
            if (setgroups(0, nullptr) != 0 || setresgid(gid, gid, gid) != 0 || setresuid(uid, uid, uid) != 0)
                _exit(cannotGiveUpRoot);
        }
        // The folder must let the reader in, or its refusal would pass for the file's.
        if (access(name, F_OK) != 0)
            _exit(cannotReachTheFile);
        unsigned char bytes[12];
        readImageFile(name, bytes, sizeof bytes);
        _exit(0);
    }
    close(printed[1]);
    std::string text;
    char chunk[256];
    for (ssize_t got; (got = read(printed[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, got);
    close(printed[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        ADD_FAILURE() << "the reader did not exit";
        return std::nullopt;
    }
    if (WEXITSTATUS(status) == cannotReachTheFile)
        ADD_FAILURE() << "the reader cannot reach " << name;
    if (WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

TEST_F(ImageFiles, UnreadableFileIsNamed)
{
    write("locked.raw", 12);
    ASSERT_EQ(chmod("locked.raw", 0), 0);
    ASSERT_EQ(chmod(".", 0755), 0); // the test's own folder, open to the reader
    const std::optional<std::string> printed = printedOnReadingUnprivileged("locked.raw");
    if (!printed && !HasFailure())
        GTEST_SKIP() << "root reads any file, and cannot give up root here";
    EXPECT_EQ(printed, line("locked.raw", "cannot be opened: Permission denied; its texture will be white"));
}

// The last line depends on every read of the run, so each case runs in a
// process of its own, where no file has been read before.
TEST_F(ImageFiles, WhereToStartIsSaidOnlyWhenNoFileGaveAByte)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    write("empty.raw", 0);
    write("short.raw", 5);
    auto readAndReport = [](std::initializer_list<const char *> names) {
        unsigned char bytes[12];
        for (const char *name : names)
            readImageFile(name, bytes, sizeof bytes);
        reportWhereToStart();
        std::exit(0);
    };
    EXPECT_EXIT(readAndReport({"missing.raw", "empty.raw"}), testing::ExitedWithCode(0),
                "\"empty.raw\"[^\n]*\nmollibek: none of the pictures could be read; start the game in its assets/ "
                "folder [^\n]* or with the installed mollibek command\n$");
    EXPECT_EXIT(readAndReport({"missing.raw", "short.raw"}), testing::ExitedWithCode(0),
                "^mollibek: image \"missing.raw\"[^\n]*\nmollibek: image \"short.raw\"[^\n]*\n$");
}

TEST_F(ImageFiles, MissingFileStillFillsItsSlotWithWhite)
{
    std::vector<unsigned char> rgba(32 * 32 * 4, 0);
    testing::internal::CaptureStderr();
    loadImagePixels("exhaust.raw", 32, 32, 5, rgba.data());
    testing::internal::GetCapturedStderr();
    for (int row = 0; row < 32; row++) {
        for (int column = 0; column < 32; column++) {
            const unsigned char *pixel = &rgba[(row * 32 + column) * 4];
            ASSERT_EQ(pixel[0] & pixel[1] & pixel[2], 255);
            ASSERT_EQ(pixel[3], (256 - 8 * row) % 256);
        }
    }
}

TEST_F(ImageFiles, EveryLoadAdvancesTheSlotWhateverTheFile)
{
    write("long.raw", 100);
    textureNum = 3;
    testing::internal::CaptureStderr();
    texturing("missing.raw", 4, 4);
    texturing("long.raw", 4, 4);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(textureNum, 5);
}

// With every file one byte long, the fourteen messages give the loads away:
// each slot's file and the bytes it expected, in slot order.
TEST_F(ImageFiles, LoadTexturesLoadsEverySlotsPicture)
{
    std::string expected;
    for (const PictureFile &picture : pictureFiles) {
        write(picture.name, 1);
        for (int slot = picture.firstSlot; slot <= picture.lastSlot; slot++)
            expected += line(picture.name, "is short (1 of " + std::to_string(picture.width * picture.height * 3)
                                               + " bytes); the rest of its texture will be white");
    }

    testing::internal::CaptureStderr();
    loadTextures();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
    EXPECT_EQ(textureNum, textureSlotCount);
}

} // namespace

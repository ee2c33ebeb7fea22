// The committed pictures are exactly what the generator makes, so that they
// can always be made again; and the generator says clearly when it cannot
// do its work.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "asset_files.h"

namespace {

TEST(MakeAssets, MakesEachCommittedPictureByteForByte)
{
    TemporaryFolder out;
    std::string errors = out.path() + "/errors.txt";
    ASSERT_EQ(runMakeAssets({out.path()}, errors), 0) << textOf(errors);

    for (const PictureFile &picture : pictureFiles) {
        SCOPED_TRACE(picture.name);
        std::vector<std::uint8_t> made = readFile(out.path() + "/" + picture.name);
        EXPECT_EQ(made.size(), std::size_t(picture.width) * picture.height * 3);
        EXPECT_TRUE(made == readFile(std::string(ASSETS_FOLDER) + "/" + picture.name))
            << "assets/" << picture.name << " differs from the generator's output; renew it with make_assets";
    }
}

// The browser build does not run the generator: the page's icons are
// committed, and must be what it makes.
TEST(MakeAssets, MakesTheWebPagesCommittedIconsByteForByte)
{
    TemporaryFolder out;
    std::string errors = out.path() + "/errors.txt";
    ASSERT_EQ(runMakeAssets({"--web-icons", out.path()}, errors), 0) << textOf(errors);

    std::set<std::string> made, committed;
    for (const auto &entry : std::filesystem::directory_iterator(out.path()))
        if (entry.path().extension() == ".png")
            made.insert(entry.path().filename().string());
    for (const auto &entry : std::filesystem::directory_iterator(WEB_ICONS_FOLDER))
        committed.insert(entry.path().filename().string());
    EXPECT_EQ(made, (std::set<std::string>{"icon-192.png", "icon-512.png"}));
    EXPECT_EQ(committed, made);
    for (const std::string &name : made) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(readFile(out.path() + "/" + name) == readFile(std::string(WEB_ICONS_FOLDER) + "/" + name))
            << "platform/web/icons/" << name << " differs from the generator's output; renew it with make_assets --web-icons";
    }
}

// The install rules take every .raw file of assets/, so it must hold the
// game's pictures and nothing else.
TEST(MakeAssets, AssetsFolderHoldsTheGamesPicturesAlone)
{
    std::set<std::string> expected, found;
    for (const PictureFile &picture : pictureFiles)
        expected.insert(picture.name);
    for (const auto &entry : std::filesystem::directory_iterator(ASSETS_FOLDER))
        found.insert(entry.path().filename().string());
    EXPECT_EQ(found, expected);
}

// The shell tests take the list from here: one file a line with its width,
// height and number of texture slots, in load order.
TEST(MakeAssets, ListsThePictureFiles)
{
    TemporaryFolder out;
    std::string errors = out.path() + "/errors.txt", list = out.path() + "/list.txt";
    ASSERT_EQ(runMakeAssets({"--list"}, errors, list), 0) << textOf(errors);
    std::string expected;
    for (const PictureFile &picture : pictureFiles)
        expected += std::string(picture.name) + " " + std::to_string(picture.width) + " " + std::to_string(picture.height)
                  + " " + std::to_string(picture.lastSlot - picture.firstSlot + 1) + "\n";
    EXPECT_EQ(textOf(list), expected);
}

TEST(MakeAssets, ReportsAFolderItCannotWrite)
{
    TemporaryFolder out;
    std::string missing = out.path() + "/no such folder";
    std::string errors = out.path() + "/errors.txt";

    EXPECT_NE(runMakeAssets({missing}, errors), 0);
    std::string message = textOf(errors);
    EXPECT_NE(message.find("cannot write " + missing + "/back.raw"), std::string::npos) << message;
}

TEST(MakeAssets, ReportsIconFilesItCannotWrite)
{
    TemporaryFolder out;
    std::string errors = out.path() + "/errors.txt";
    // A file where the icons' folder or the source's folder should be.
    std::string notFolder = out.path() + "/file";
    { std::ofstream(notFolder) << "in the way"; }

    EXPECT_NE(runMakeAssets({"--icons", notFolder}, errors), 0);
    EXPECT_NE(textOf(errors).find("cannot write " + notFolder + "/16x16/apps/mollibek.png"), std::string::npos)
        << textOf(errors);
    EXPECT_NE(runMakeAssets({"--web-icons", notFolder}, errors), 0);
    EXPECT_NE(textOf(errors).find("cannot write " + notFolder + "/icon-192.png"), std::string::npos) << textOf(errors);
    std::string source = notFolder + "/window_icons.cpp";
    EXPECT_NE(runMakeAssets({"--window-icons", source}, errors), 0);
    EXPECT_NE(textOf(errors).find("cannot write " + source), std::string::npos) << textOf(errors);
}

TEST(MakeAssets, AnswersAWrongCommandLineWithItsUsage)
{
    const std::vector<std::string> wrong[] = {{},           {"--icons"},    {"--window-icons"}, {"--web-icons"},
                                              {"--bogus", "folder"}, {"one", "two"}, {"--icons", "a", "b"},
                                              {"--list", "x"}};
    TemporaryFolder out;
    std::string errors = out.path() + "/errors.txt";
    for (const std::vector<std::string> &arguments : wrong) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_EQ(runMakeAssets(arguments, errors), 2);
        EXPECT_NE(textOf(errors).find("usage: make_assets"), std::string::npos);
    }
}

}

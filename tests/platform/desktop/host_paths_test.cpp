/*
 * Checks the path rules of the desktop host: where pictures are saved, which files may be taken
 * from the resources or the data folder, and how a picture is copied. The first two are tables of
 * cases, the second run against a small tree built anew for each case. Forbidden files really
 * exist in these trees and some are reached through links, so a refusal cannot be mistaken for a
 * missing file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HostPaths.h"
#include "support/TempDir.h"

namespace glintvale::desktop {
namespace {

namespace fs = std::filesystem;

using gv::testing::TempDir;

std::string read(const fs::path& path) {
    return gv::testing::readBytes(path.string());
}

struct PicturesCase {
    const char* name;
    // The content of the user directories file, not its path; an empty text gives the default
    // folder.
    const char* userDirs;
    const char* expected;
};

void PrintTo(const PicturesCase& c, std::ostream* out) {
    *out << c.userDirs;
}

class PicturesFolder : public ::testing::TestWithParam<PicturesCase> {};

TEST_P(PicturesFolder, FollowsUserDirsElseTheHomePictures) {
    EXPECT_EQ(picturesFolder(GetParam().userDirs, "/home/yui"), fs::path(GetParam().expected));
}

// $HOME is replaced by the home folder given, here /home/yui. A relative path, a commented line
// and the bare home folder are not accepted, and each falls back to Pictures under the home.
INSTANTIATE_TEST_SUITE_P(
    Cases, PicturesFolder,
    ::testing::Values(
        PicturesCase{"home", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/画像\"\n",
                     "/home/yui/画像"},
        PicturesCase{"absolute", "XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},
        PicturesCase{"relative", "XDG_PICTURES_DIR=\"photos\"", "/home/yui/Pictures"},
        PicturesCase{"commented", "# XDG_PICTURES_DIR=\"/srv/photos\"", "/home/yui/Pictures"},
        PicturesCase{"homeAlone", "XDG_PICTURES_DIR=\"$HOME/\"", "/home/yui/Pictures"},
        PicturesCase{"empty", "", "/home/yui/Pictures"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ResourceCase {
    const char* name;
    const char* relative;
    const char* found;  // relative to the root, or nullptr
};

void PrintTo(const ResourceCase& c, std::ostream* out) {
    *out << c.relative;
}

class ResourceFile : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(ResourceFile, OnlyFilesInsideTheResources) {
    TempDir temp;
    const fs::path dir = temp.path();
    temp.write("Resources/hd/download/sns/sns_1.png", "icon");
    temp.write("Resources/icon.png", "root icon");
    temp.write("secret.png", "not the game's");
    // A link inside the resources to a file outside them: its path looks harmless, so only
    // resolving it shows where it leads.
    fs::create_symlink(dir / "secret.png", dir / "Resources/hd/download/sns/link.png");
    // "hd" is the search path, so "download/sns/sns_1.png" is found below Resources/hd.
    auto found = resourceFile(dir / "Resources", {"hd"}, GetParam().relative);
    if (GetParam().found)
        EXPECT_EQ(found, fs::canonical(dir / "Resources" / GetParam().found));
    else
        EXPECT_EQ(found, std::nullopt);
}

// In parentInside, download/../../../secret.png climbs from Resources/hd to the folder above
// Resources, where secret.png does exist. "./icon.png" names a file that is allowed as "icon.png"
// and is still refused, so the rule is about how the path is written as well as where it ends. A
// folder is no match either.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceFile,
    ::testing::Values(ResourceCase{"inSearchPath", "download/sns/sns_1.png",
                                   "hd/download/sns/sns_1.png"},
                      ResourceCase{"atRoot", "icon.png", "icon.png"},
                      ResourceCase{"parent", "../secret.png", nullptr},
                      ResourceCase{"parentInside", "download/../../../secret.png", nullptr},
                      ResourceCase{"dot", "./icon.png", nullptr},
                      ResourceCase{"absolute", "/etc/passwd", nullptr},
                      ResourceCase{"option", "--help", nullptr},
                      ResourceCase{"linkOutside", "download/sns/link.png", nullptr},
                      ResourceCase{"folder", "download/sns", nullptr},
                      ResourceCase{"missing", "download/sns/sns_2.png", nullptr},
                      ResourceCase{"empty", "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileInside, OnlyTheDataFoldersOwnFiles) {
    TempDir temp;
    const fs::path dir = temp.path();
    temp.write("data/screenshot.jpg", "shot");
    temp.write("elsewhere.jpg", "other");
    fs::create_symlink(dir / "elsewhere.jpg", dir / "data/link.jpg");
    const fs::path data = dir / "data";
    // The path is given in full here, unlike for resourceFile, and comes back in canonical form.
    EXPECT_EQ(fileInside(data, (data / "screenshot.jpg").string()),
              fs::canonical(data / "screenshot.jpg"));
    EXPECT_EQ(fileInside(data, (data / "../elsewhere.jpg").string()), std::nullopt);
    // The link sits in the data folder, but its target does not.
    EXPECT_EQ(fileInside(data, (data / "link.jpg").string()), std::nullopt);
    EXPECT_EQ(fileInside(data, "/etc/passwd"), std::nullopt);
    // The folder itself is not one of its files.
    EXPECT_EQ(fileInside(data, data.string()), std::nullopt);
    EXPECT_EQ(fileInside(data, ""), std::nullopt);
}

TEST(CopyPicture, NeverOverwritesAFileAlreadyThere) {
    TempDir temp;
    const fs::path dir = temp.path();
    temp.write("a.png", "first");
    temp.write("b.png", "second");
    const fs::path folder = dir / "Pictures/Glintvale";
    // The folder does not exist yet, nor does its parent; the copy has to create both.
    EXPECT_EQ(copyPicture(dir / "a.png", folder, "icon.png", IfPresent::Keep), folder / "icon.png");
    // With Keep, a name already taken means no copy and no result.
    EXPECT_EQ(copyPicture(dir / "b.png", folder, "icon.png", IfPresent::Keep), std::nullopt);
    EXPECT_EQ(read(folder / "icon.png"), "first");

    EXPECT_EQ(copyPicture(dir / "b.png", folder, "icon.png", IfPresent::NewName),
              folder / "icon-2.png");
    // Numbering starts at 2 and takes the first free name: icon.png and icon-2.png exist, so this
    // becomes icon-3.png.
    EXPECT_EQ(copyPicture(dir / "b.png", folder, "icon.png", IfPresent::NewName),
              folder / "icon-3.png");
    EXPECT_EQ(read(folder / "icon.png"), "first");
    EXPECT_EQ(read(folder / "icon-2.png"), "second");
    // A missing source gives no result, even though the target name is free.
    EXPECT_EQ(copyPicture(dir / "missing.png", folder, "other.png", IfPresent::NewName),
              std::nullopt);
}

}  // namespace
}  // namespace glintvale::desktop

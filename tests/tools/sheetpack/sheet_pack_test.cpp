// The sprite-sheet packer, run as the build runs it: pictures in, one sheet
// and its frame list out, read back the way the sprite-frame cache reads it.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "io/PropertyList.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The tools are built beside the resource tree (see art/CMakeLists.txt).
const fs::path kTool = fs::path(GV_TEST_RESOURCES).parent_path() / "tools/sheetpack/gv_sheetpack";

// The name serves twice: as the file name of the input and as the key expected in the frame list.
struct Picture {
    std::string name;
    int w, h;
};

using Rgba = std::array<Uint8, 4>;  // byte order of SDL_PIXELFORMAT_RGBA32

// Every pixel differs, alpha included, so a misplaced copy shows.
Rgba pixelAt(int picture, int x, int y) {
    // Picture 1 at (2, 1) gives 42, 13, 197, 255. The half-transparent first column shows whether
    // alpha survives and whether colours are changed by it.
    return {static_cast<Uint8>(40 * picture + x), static_cast<Uint8>(10 * y + 3),
            static_cast<Uint8>(200 - x - y), static_cast<Uint8>(x == 0 ? 128 : 255)};
}

// Rows are stepped by pitch, which counts bytes and may exceed w * 4. The surface must have 4
// bytes per pixel, and the point must lie inside it.
Uint8* pixelIn(SDL_Surface* s, int x, int y) {
    return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

Rgba readPixel(SDL_Surface* s, int x, int y) {
    Rgba v;
    std::memcpy(v.data(), pixelIn(s, x, y), 4);
    return v;
}

class SheetPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = gv::testing::freshTempDir();
        fs::create_directories(dir_ / "in");
        fs::create_directories(dir_ / "out");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The index selects the pixel pattern, so the comparison after packing must use the same index
    // for this picture.
    fs::path write(int index, const Picture& p) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                std::memcpy(pixelIn(s, x, y), pixelAt(index, x, y).data(), 4);
        const fs::path path = dir_ / "in" / p.name;
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
        return path;
    }

    // Returns the status from std::system, 0 when the tool succeeds. Streaming an fs::path adds
    // quotes, which keeps a path with spaces one shell argument.
    int pack(const std::vector<fs::path>& inputs) {
        std::ostringstream cmd;
        cmd << kTool << " " << dir_ / "out/sheet.png"
            << " " << dir_ / "out/sheet.plist";
        for (const auto& p : inputs) cmd << " " << p;
        // Each run overwrites the error text, so errors() tells of the last run only.
        cmd << " 2>" << dir_ / "err.txt";
        return std::system(cmd.str().c_str());
    }

    std::string errors() const {
        std::ifstream in(dir_ / "err.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir_;
};

TEST_F(SheetPackTest, FramesHoldTheirPicturesApartAndWithinTheSheet) {
    const std::vector<Picture> pictures = {{"index_heart.png", 5, 7}, {"index_coin.png", 9, 3}};
    std::vector<fs::path> inputs;
    for (size_t i = 0; i < pictures.size(); ++i) inputs.push_back(write(int(i), pictures[i]));
    ASSERT_EQ(pack(inputs), 0) << errors();

    std::ifstream in(dir_ / "out/sheet.plist", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    const auto plist = gv::parsePropertyList(bytes, "sheet.plist");
    ASSERT_TRUE(plist);
    EXPECT_EQ((*plist)["texture"].asString(), "sheet.png");
    const auto& frames = (*plist)["frames"].asMap();
    // Equal counts, together with the lookup by name below, rule out extra frames.
    ASSERT_EQ(frames.size(), pictures.size());

    SDL_Surface* raw = IMG_Load((dir_ / "out/sheet.png").c_str());
    ASSERT_NE(raw, nullptr);
    // The loader chooses its own pixel format; converting fixes the byte order that readPixel
    // compares. The result is a new surface, so the loaded one can go.
    SDL_Surface* sheet = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);

    std::vector<SDL_Rect> rects;
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(pictures[i].name);
        ASSERT_TRUE(frames.count(pictures[i].name));
        const auto& f = frames.at(pictures[i].name);
        const SDL_Rect r{f["x"].asInt(), f["y"].asInt(), f["w"].asInt(), f["h"].asInt()};
        // The frame keeps the full size of its picture, neither trimmed nor turned.
        EXPECT_EQ(r.w, pictures[i].w);
        EXPECT_EQ(r.h, pictures[i].h);
        // These bounds are asserted, not just expected, because the pixel loop would otherwise
        // read outside the surface's memory.
        ASSERT_GE(r.x, 0);
        ASSERT_GE(r.y, 0);
        ASSERT_LE(r.x + r.w, sheet->w);
        ASSERT_LE(r.y + r.h, sheet->h);
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                ASSERT_EQ(readPixel(sheet, r.x + x, r.y + y), pixelAt(int(i), x, y))
                    << "at " << x << "," << y;
        rects.push_back(r);
    }
    // Two pixels of padding between frames: grown by 2, they still do not meet.
    SDL_Rect a = rects[0], b = rects[1], overlap;
    // Each copy grows only right and down, so both are tried against the other's original:
    // whichever lies left or above covers the gap. With a at x 0 and 5 wide, growth reaches column
    // 6, so b may start at 7 but not at 6 in the same rows.
    a.w += 2;
    a.h += 2;
    b.w += 2;
    b.h += 2;
    EXPECT_FALSE(SDL_IntersectRect(&a, &rects[1], &overlap));
    EXPECT_FALSE(SDL_IntersectRect(&b, &rects[0], &overlap));
    SDL_FreeSurface(sheet);
}

// A readable picture comes first, so the run must fail as a whole even though part of its input is
// good, and leave no frame list behind.
TEST_F(SheetPackTest, UnreadablePictureFailsNamingIt) {
    const fs::path good = write(0, {"ok.png", 2, 2});
    const fs::path bad = dir_ / "in" / "broken.png";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the tool starts.
    std::ofstream(bad) << "not a picture";
    EXPECT_NE(pack({good, bad}), 0);
    EXPECT_NE(errors().find("broken.png"), std::string::npos) << errors();
    EXPECT_FALSE(fs::exists(dir_ / "out/sheet.plist"));
}

}  // namespace

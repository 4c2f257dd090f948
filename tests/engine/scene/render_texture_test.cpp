/*
 * Draws scenes into off-screen textures, saves them as picture files and reads the files back to
 * compare pixels. The design area is 320 × 480 points with y pointing up, whereas the pictures are
 * sampled from the top left, so what is low in the scene has a large y in the file. Other tests
 * repeat the drawing on a window's renderer, check that the director's own frame is not disturbed,
 * and check how a failed save is reported.
 */
#include <cstdlib>

#include "support/TextFixture.h"
#include "scene/Scene.h"

namespace gv::testing {
namespace {

// The sizes keep the 2:3 shape of the design area, so the same fractions of the picture show the
// same part of the scene in each row.
struct SaveCase {
    const char* file;
    int width, height;  // texture pixels
    int tolerance;      // JPEG is lossy
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.file;
}

class RenderTextureSave : public TextFixture, public ::testing::WithParamInterface<SaveCase> {};

// Compares red, green and blue separately and ignores alpha. The channels are widened to int
// before the subtraction, so a difference below zero does not wrap around.
bool near(Color4B got, Color4B want, int tolerance) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

TEST_P(RenderTextureSave, SavedPixelsShowTheDrawnQuad) {
    const SaveCase& c = GetParam();
    // A green quad over the left half and lower quarter of the design area.
    Scene* scene = Scene::create();
    // 160 × 120 of the 320 × 480 design points. The sample at (0.45, 0.80) is x 144 and, measured
    // from the bottom, y 96: just inside both edges. The one at (0.75, 0.875) is past the right
    // edge, and (0.25, 0.25) is above the top.
    LayerColor* quad = LayerColor::create({0, 200, 0, 255}, 160, 120);
    scene->addChild(quad);
    RefPtr<RenderTexture> target = RenderTexture::create(c.width, c.height);
    ASSERT_NE(target, nullptr);
    target->render(scene);
    ASSERT_TRUE(target->saveToFile(path(c.file)));
    SurfacePtr shot = loadRgba(path(c.file));
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->w, c.width);
    ASSERT_EQ(shot->h, c.height);
    auto at = [&](float fx, float fy) {  // fractions of the picture, from the top left
        return pixelAt(shot.get(), static_cast<int>(fx * c.width), static_cast<int>(fy * c.height));
    };
    EXPECT_TRUE(near(at(0.25f, 0.875f), {0, 200, 0, 255}, c.tolerance));  // inside, y up
    EXPECT_TRUE(near(at(0.75f, 0.875f), {0, 0, 0, 255}, c.tolerance));
    EXPECT_TRUE(near(at(0.25f, 0.25f), {0, 0, 0, 255}, c.tolerance));
    EXPECT_TRUE(
        near(at(0.45f, 0.80f), {0, 200, 0, 255}, c.tolerance));  // near the corner, still in
}

INSTANTIATE_TEST_SUITE_P(Formats, RenderTextureSave,
                         ::testing::Values(SaveCase{"shot.png", 640, 960, 0},
                                           SaveCase{"shot.jpg", 640, 960, 24},
                                           SaveCase{"half.png", 320, 480, 0}));

class RenderTextureTest : public TextFixture {};

TEST_F(RenderTextureTest, WorksOnAWindowsRenderer) {
    // Needs a display (xvfb-run); without one there is no window to try.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    auto window = WindowSurface::create("render texture test", 320, 480);
    ASSERT_NE(window, nullptr);
    // Ownership passes to the director and window is empty afterwards. The render texture is
    // created after this so that it works with the new surface.
    Director::instance().setSurface(std::move(window));
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({0, 0, 200, 255}, 160, 480));
    RefPtr<RenderTexture> target = RenderTexture::create(320, 480);
    ASSERT_NE(target, nullptr);
    target->render(scene);
    ASSERT_TRUE(target->saveToFile(path("window.png")));
    SurfacePtr shot = loadRgba(path("window.png"));
    ASSERT_NE(shot, nullptr);
    // One pixel to a point here: the quad ends at x 160, so 40 is inside it and 280 outside.
    EXPECT_TRUE(near(pixelAt(shot.get(), 40, 240), {0, 0, 200, 255}, 0));
    EXPECT_TRUE(near(pixelAt(shot.get(), 280, 240), {0, 0, 0, 255}, 0));
}

TEST_F(RenderTextureTest, LeavesTheFrameAlone) {
    // Draw a frame, then render something else off screen: the frame's
    // pixels and the director's mapping are what they were.
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({200, 0, 0, 255}));
    Director::instance().runWithScene(scene);
    frames();
    Director::instance().drawFrame();
    Scene* other = Scene::create();
    other->addChild(LayerColor::create({0, 0, 200, 255}));
    RefPtr<RenderTexture> target = RenderTexture::create(64, 96);
    target->render(other);
    ASSERT_TRUE(Director::instance().surface()->saveFrame(path("frame.png")));
    SurfacePtr frame = loadRgba(path("frame.png"));
    ASSERT_NE(frame, nullptr);
    // The centre of the 640 × 960 frame is still red, although a blue scene was rendered after it
    // was drawn.
    EXPECT_TRUE(near(pixelAt(frame.get(), 320, 480), {200, 0, 0, 255}, 0));
    Director::instance().drawFrame();
    ASSERT_TRUE(Director::instance().surface()->saveFrame(path("again.png")));
    // The very last pixel of a newly drawn frame. If the mapping had stayed at the 64 × 96 target,
    // the red layer would not reach this corner.
    EXPECT_TRUE(near(pixelAt(loadRgba(path("again.png")).get(), 639, 959), {200, 0, 0, 255}, 0));
}

TEST_F(RenderTextureTest, SaveToAMissingFolderFailsWithALogLine) {
    RefPtr<RenderTexture> target = RenderTexture::create(8, 8);
    ASSERT_NE(target, nullptr);
    target->render(Scene::create());
    std::string bad = path("no/such/folder/shot.png");
    // A failed save shows in two ways: false for the caller, and a log line that contains the
    // path.
    EXPECT_FALSE(target->saveToFile(bad));
    EXPECT_TRUE(logged(bad));
}

}  // namespace
}  // namespace gv::testing

/*
 * Feeds frame sizes to designSizeForFrame and compares the design size it returns, one
 * parameterized test per frame, so a wrong row is reported by itself.
 */
#include <gtest/gtest.h>

#include "app/DesignResolution.h"

namespace glintvale {
namespace {

struct FrameCase {
    int width, height;
    float designWidth, designHeight;
};

class DesignResolutionTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(DesignResolutionTest, PicksTheFirstMatchingRow) {
    const FrameCase& c = GetParam();
    gv::Size design = designSizeForFrame(c.width, c.height);
    EXPECT_EQ(design.width, c.designWidth) << c.width << "x" << c.height;
    EXPECT_EQ(design.height, c.designHeight) << c.width << "x" << c.height;
}

// The design size depends on the shape of the frame: 1080x1776, 720x1184 and 540x888 all expect
// 320x524. Frames as unlike as 600x854, 700x1184 and 1x2 expect 320x480, so a frame near another
// row, as 700x1184 is to 720x1184, does not borrow its size.
INSTANTIATE_TEST_SUITE_P(
    Frames, DesignResolutionTest,
    ::testing::Values(FrameCase{1080, 1920, 320, 568}, FrameCase{768, 1024, 360, 480},
                      FrameCase{640, 960, 320, 480}, FrameCase{800, 1280, 320, 512},
                      FrameCase{480, 800, 320, 532}, FrameCase{720, 1184, 320, 524},
                      FrameCase{1080, 1776, 320, 524}, FrameCase{540, 888, 320, 524},
                      FrameCase{600, 854, 320, 480}, FrameCase{480, 854, 320, 568},
                      FrameCase{640, 1136, 320, 568}, FrameCase{700, 1184, 320, 480},
                      FrameCase{1, 2, 320, 480}));

}  // namespace
}  // namespace glintvale

// A title bar's top edge lands on the line asked for, whether its layout is
// drawn above or below its origin.
#include <gtest/gtest.h>

#include "CB_CharacterListScene/TitleBarPlacement.h"
#include "scene/Scene.h"
#include "support/EngineFixture.h"

namespace glintvale {
namespace {

// The fixture releases the made nodes at the end.
using TitleBarPlacement = gv::testing::EngineFixture;

TEST_F(TitleBarPlacement, TopEdgeMeetsTheLine) {
    struct Case {
        float barY;  // where the 40-point bar lies in its own layout
        float expectedY;
    };
    for (const Case c : {Case{0, 440}, Case{-40, 480}, Case{-10, 450}, Case{-60, 500}}) {
        gv::RefPtr<gv::Node> bar(gv::Node::create());
        auto* band = gv::LayerColor::create({255, 255, 255, 255}, 360, 40);
        band->setPosition(-20, c.barY);
        bar->addChild(band);
        placeTitleBarTop(bar.get(), 480);
        EXPECT_FLOAT_EQ(bar->position().y, c.expectedY) << c.barY;
        EXPECT_FLOAT_EQ(bar->position().x, 0);
    }
}

}  // namespace
}  // namespace glintvale

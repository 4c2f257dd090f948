// The list pattern itself, through the plain list: rows in key order at the
// list's own height, the highlight, and the panel over its shield.
#include <gtest/gtest.h>

#include "CB_ScrollScene/CB_ScrollScene.h"
#include "support/ListFixture.h"

namespace glintvale {
namespace {

class ListScreenTest : public testing::ListFixture {
protected:
    CB_ScrollScene* plainList(int rows) {
        std::vector<testing::Row> entries(static_cast<std::size_t>(rows));
        writeTable("items", 1, entries);
        return show<CB_ScrollScene>("CB_ScrollScene", [](CB_ScrollScene* list) {
            list->initFunction("plist/items_1.plist", "Items");
        });
    }
};

TEST_F(ListScreenTest, RowsFollowTheKeysInNumberOrderAndHoldOnlyWhatIsInView) {
    auto* list = plainList(12);
    ASSERT_EQ(list->entries().size(), 12u);
    EXPECT_EQ(list->entries()[9].name, "Item 10");  // after "9", not after "1"
    EXPECT_EQ(list->table()->cellSize(), gv::Size(320, 70));
    // 316 points of 70-point rows: four whole, a fifth cut.
    EXPECT_EQ(list->table()->cellsInView().size(), 5u);
    EXPECT_EQ(list->cellAtRow(3)->getTextString(), "Item 4");
    EXPECT_EQ(list->cellAtRow(1)->rowColour(), (gv::Color3B{242, 242, 242}));
    EXPECT_EQ(list->cellAtRow(2)->rowColour(), (gv::Color3B{255, 255, 255}));
    EXPECT_EQ(list->titleBar()->leftMode(), TitleLeftMode::Home);
}

TEST_F(ListScreenTest, ATouchLightsTheRowAndATapOpensThePanelOverTheShield) {
    auto* list = plainList(6);
    MyTableViewCell* row = list->cellAtRow(1);
    auto& touches = gv::Director::instance().touchDispatcher();
    const gv::Vec2 at = centreOf(row);
    touches.touchBegan(1, at);
    EXPECT_EQ(row->getBgLayer()->color(), (gv::Color3B{255, 255, 0}));
    touches.touchEnded(1, at);
    EXPECT_EQ(row->getBgLayer()->color(), (gv::Color3B{242, 242, 242}));
    ASSERT_TRUE(list->isPanelOpen());
    EXPECT_TRUE(list->panelCover()->isVisible());
    EXPECT_TRUE(find(list, "btnOk")->isVisible());
    EXPECT_FALSE(find(list, "btnYes")->isVisible());
    EXPECT_EQ(dynamic_cast<gv::LabelTTF*>(find(list, "subText"))->string(), "About 2");

    // Under the shield the list neither lights nor scrolls.
    const float offset = list->table()->contentOffset();
    touches.touchBegan(2, centreOf(list->cellAtRow(0)));
    EXPECT_EQ(list->cellAtRow(0)->getBgLayer()->color(), (gv::Color3B{255, 255, 255}));
    touches.touchMoved(2, centreOf(list->cellAtRow(0)) + gv::Vec2(0, 60));
    touches.touchEnded(2, centreOf(list->cellAtRow(0)) + gv::Vec2(0, 60));
    frames(30);
    EXPECT_EQ(list->table()->contentOffset(), offset);

    list->btnOkCallback(find(list, "btnOk"));
    EXPECT_FALSE(list->isPanelOpen());
    EXPECT_FALSE(list->panelCover()->isVisible());
}

}  // namespace
}  // namespace glintvale

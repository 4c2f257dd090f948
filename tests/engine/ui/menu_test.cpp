/*
 * Sends simulated touches to menus and checks which item shows as selected, which one fires and
 * which touches go on to a backdrop that counts them. The set-up adds the backdrop to the scene
 * before the menu, so a tap that no item claims shows up in the backdrop's count. Items made by
 * the shared helper each raise a counter local to their test, compared after whole taps or after
 * single began, moved and ended events.
 */
#include "ui/Menu.h"

#include <vector>

#include "UiFixture.h"

namespace gv::testing {
namespace {

class MenuTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        backdrop = createAutoreleased<Backdrop>();
        scene->addChild(backdrop);
        menu = Menu::create();
        scene->addChild(menu);
    }
    // A 40 × 40 item centred at `at`, counting its activations.
    MenuItemImage* item(Menu* into, Vec2 at, int& hits, int z = 0) {
        // The callback keeps a reference to `hits`, so the counter must outlive the last touch
        // that can reach the item.
        auto* it = MenuItemImage::createWithSprites(blank(40, 40), blank(40, 40), nullptr,
                                                    [&hits](Ref*) { ++hits; });
        it->setPosition(at);
        into->addChild(it, z);
        return it;
    }
    RefPtr<Backdrop> backdrop;
    RefPtr<Menu> menu;
};

struct PathCase {
    const char* what;
    std::vector<Vec2> moves;  // after beginning on the item
    Vec2 end;
    bool selectedBeforeEnd;
    int activations;
};

TEST_F(MenuTest, AnItemShowsSelectedWhileTouchedAndFiresWhenTheTouchEndsOnIt) {
    // The item spans 80 to 120 on both axes, so `edge` lies 2 points inside its corner and `off`
    // well outside.
    const Vec2 on{100, 100}, off{200, 300}, edge{118, 118};
    const PathCase cases[] = {
        {"ended on the item", {}, on, true, 1},
        {"slid within the item", {edge}, edge, true, 1},
        {"slid off and ended outside", {off}, off, false, 0},
        {"slid off and back on", {off, on}, on, true, 1},
        {"slid off, then lifted on the item", {off}, on, false, 1},
    };
    for (const auto& c : cases) {
        int hits = 0;
        // The previous case's item goes first: its callback refers to a counter that no longer
        // exists.
        menu->removeAllChildren();
        MenuItemImage* it = item(menu, on, hits);
        touches().touchBegan(1, on);
        EXPECT_TRUE(it->isSelected()) << c.what;
        EXPECT_TRUE(it->selectedImage()->isVisible()) << c.what;
        for (Vec2 m : c.moves) touches().touchMoved(1, m);
        EXPECT_EQ(it->isSelected(), c.selectedBeforeEnd) << c.what;
        EXPECT_EQ(it->normalImage()->isVisible(), !c.selectedBeforeEnd) << c.what;
        // The lift point decides, not the selected state: the last case lifts at (100, 100) while
        // unselected and still fires once.
        touches().touchEnded(1, c.end);
        EXPECT_EQ(hits, c.activations) << c.what;
        EXPECT_FALSE(it->isSelected()) << c.what;
        EXPECT_TRUE(it->normalImage()->isVisible() && !it->selectedImage()->isVisible()) << c.what;
    }
    EXPECT_EQ(backdrop->touches, 0) << "the menu swallows what it claims";
}

TEST_F(MenuTest, ATouchMissingEveryItemFallsThrough) {
    int hits = 0;
    item(menu, {100, 100}, hits);
    tap({160, 400});
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(backdrop->touches, 1);
}

TEST_F(MenuTest, DisabledItemsAndMenusClaimNothingAndShowTheDisabledPicture) {
    int hits = 0, otherHits = 0;
    MenuItemImage* it = item(menu, {100, 100}, hits);
    MenuItemImage* plain = item(menu, {200, 100}, otherHits);
    it->setDisabledImage(blank(40, 40));
    it->setEnabled(false);
    plain->setEnabled(false);
    EXPECT_TRUE(it->disabledImage()->isVisible());
    EXPECT_FALSE(it->normalImage()->isVisible() || it->selectedImage()->isVisible());
    EXPECT_TRUE(plain->normalImage()->isVisible()) << "no disabled picture: the normal one";
    tap({100, 100});
    tap({200, 100});
    // A direct call bypasses the touch path, so this shows that activation itself heeds the
    // disabled state.
    it->activate();
    EXPECT_EQ(hits + otherHits, 0);
    EXPECT_EQ(backdrop->touches, 2);

    it->setEnabled(true);
    EXPECT_TRUE(it->normalImage()->isVisible() && !it->disabledImage()->isVisible());
    // The item is enabled again, so only the menu's own state can stop this tap.
    menu->setEnabled(false);
    tap({100, 100});
    EXPECT_EQ(hits, 0);
    menu->setEnabled(true);
    tap({100, 100});
    EXPECT_EQ(hits, 1);
}

TEST_F(MenuTest, TheTopmostItemTakesTheTouch) {
    int low = 0, high = 0, last = 0;
    item(menu, {100, 100}, high, 1);
    item(menu, {110, 100}, low, 0);
    // x = 105 lies in both items, 80 to 120 and 90 to 130; the lower one was added last, so z
    // outranks the order of adding.
    tap({105, 100});
    EXPECT_EQ(high, 1) << "higher z is on top";
    item(menu, {100, 110}, last, 1);
    tap({105, 105});
    EXPECT_EQ(last, 1) << "at equal z the one added last is on top";
    EXPECT_EQ(low + high, 1);
}

TEST_F(MenuTest, ALaterMenuAtTheSamePriorityIsAskedFirst) {
    int under = 0, over = 0;
    item(menu, {100, 100}, under);
    RefPtr<Menu> later = Menu::create();
    item(later, {100, 100}, over);
    scene->addChild(later);
    tap({100, 100});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
}

TEST_F(MenuTest, NothingInsideAnInvisibleParentTakesATouch) {
    int hits = 0;
    RefPtr<Node> holder = Node::create();
    RefPtr<Menu> inner = Menu::create();
    item(inner, {100, 100}, hits);
    holder->addChild(inner);
    scene->addChild(holder);
    // Only the grandparent of the item is hidden; the menu and the item keep their own visible
    // flags.
    holder->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(hits, 0);
    holder->setVisible(true);
    tap({100, 100});
    EXPECT_EQ(hits, 1);
}

TEST_F(MenuTest, AnImageItemIsTheSizeOfItsNormalPictureAndShowsOnePicture) {
    auto* it = MenuItemImage::createWithSprites(blank(60, 30), blank(70, 40), blank(20, 20));
    EXPECT_EQ(it->contentSize(), Size(60, 30));
    int shown = 0;
    for (const auto& child : it->children()) shown += child->isVisible();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(it->isCascadeOpacityEnabled() && it->isCascadeColorEnabled());
    EXPECT_TRUE(menu->isCascadeOpacityEnabled() && menu->isCascadeColorEnabled());
}

TEST_F(MenuTest, LeavingTheSceneMidTouchUnselectsAndForgetsTheTouch) {
    int hits = 0;
    MenuItemImage* it = item(menu, {100, 100}, hits);
    touches().touchBegan(1, {100, 100});
    menu->removeFromParent();
    // The fixture's RefPtr still holds the menu, and through it the item, so `it` can be read
    // after the removal.
    EXPECT_FALSE(it->isSelected());
    touches().touchEnded(1, {100, 100});
    EXPECT_EQ(hits, 0);
}

}  // namespace
}  // namespace gv::testing

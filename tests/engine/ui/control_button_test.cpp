/*
 * Drives control buttons with simulated touches and checks when they fire, how they look in each
 * state, how they size themselves and who gets a touch when things overlap. A backdrop layer
 * behind the buttons counts the touches that nothing in front of it claimed, while the button
 * handlers add to a shared taps counter; together the two tell whether a touch was taken and
 * whether it led to an action. The appearance tests read the title, its shadow and the background
 * sprites straight from the button.
 */
#include "ui/ControlButton.h"

#include <vector>

#include "UiFixture.h"
#include "ui/Menu.h"

namespace gv::testing {
namespace {

class ControlButtonTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        backdrop = createAutoreleased<Backdrop>();
        scene->addChild(backdrop);
    }
    // A 100 × 40 button centred at `at` that counts its taps.
    ControlButton* button(Vec2 at, Node* parent = nullptr) {
        ControlButton* b = ControlButton::create("Go", "Helvetica", 14);
        b->setPreferredSize({100, 40});
        b->setPosition(at);
        // Every button made here adds to the same counter unless a test replaces its handler, so
        // with two buttons in a scene the position of the tap tells which one fired.
        b->setTouchUpInsideHandler([this](Ref*) { ++taps; });
        (parent ? parent : scene.get())->addChild(b);
        return b;
    }
    // Held here as well as by the scene, so that it survives removeAllChildren() and can be added
    // again.
    RefPtr<Backdrop> backdrop;
    int taps = 0;
};

// claimed says whether the button took the touch when it began; taps says how often its handler
// ran once the touch had ended.
struct TapCase {
    const char* what;
    bool enabled;
    Vec2 begin, end;
    bool claimed;
    int taps;
};

TEST_F(ControlButtonTest, FiresOnTouchUpInsideOnly) {
    // The button covers x 110 to 210 and y 220 to 260. So (200, 255) is still inside near a
    // corner, and (160, 300) is outside.
    const TapCase cases[] = {
        {"up inside", true, {160, 240}, {200, 255}, true, 1},
        {"up outside", true, {160, 240}, {160, 300}, true, 0},
        {"began outside", true, {160, 300}, {160, 240}, false, 0},
        {"disabled", false, {160, 240}, {160, 240}, false, 0},
    };
    for (const auto& c : cases) {
        scene->removeAllChildren();
        scene->addChild(backdrop);
        backdrop->touches = taps = 0;
        ControlButton* b = button({160, 240});
        b->setEnabled(c.enabled);
        touches().touchBegan(1, c.begin);
        touches().touchEnded(1, c.end);
        // Whether the touch is claimed is settled where it begins: sliding off a pressed button
        // still keeps it from the backdrop, and sliding onto the button from outside does not fire
        // it.
        EXPECT_EQ(backdrop->touches, c.claimed ? 0 : 1) << c.what;
        EXPECT_EQ(taps, c.taps) << c.what;
        EXPECT_FALSE(b->isHighlighted()) << c.what;
    }
}

TEST_F(ControlButtonTest, HighlightedWhilePressedInsideWithItsStateTitleAndBackground) {
    ControlButton* b = button({160, 240});
    auto* normal = b->backgroundSpriteForState(ControlButton::State::Normal);
    auto* pressed = createAutoreleased<Scale9Sprite>();
    b->setBackgroundSpriteForState(pressed, ControlButton::State::Highlighted);
    b->setTitleForState("Going", ControlButton::State::Highlighted);
    b->setTitleColorForState({10, 20, 30}, ControlButton::State::Normal);
    b->setTitleColorForState({200, 0, 0}, ControlButton::State::Highlighted);
    EXPECT_TRUE(normal->isVisible() && !pressed->isVisible());

    touches().touchBegan(1, {160, 240});
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_EQ(b->state(), ControlButton::State::Highlighted);
    EXPECT_EQ(b->titleLabel()->string(), "Going");
    EXPECT_EQ(b->titleNode()->color(), (Color3B{200, 0, 0}));
    EXPECT_TRUE(pressed->isVisible() && !normal->isVisible());
    // The sprite was handed over without a size; the button has laid it out at its own.
    EXPECT_EQ(pressed->contentSize(), Size(100, 40)) << "every state's background at the size";

    // The finger leaves the button but stays down. The button keeps the touch and goes back to its
    // normal look, and can be highlighted again when the finger returns.
    touches().touchMoved(1, {160, 400});
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_EQ(b->titleLabel()->string(), "Go");
    EXPECT_EQ(b->titleNode()->color(), (Color3B{10, 20, 30}));
    touches().touchMoved(1, {160, 245});
    EXPECT_TRUE(b->isHighlighted());
    touches().touchEnded(1, {160, 245});
    EXPECT_EQ(taps, 1);
    EXPECT_FLOAT_EQ(b->scale(), 1) << "the touch-down zoom is undone";

    // A state without its own title or background shows the normal ones.
    b->setEnabled(false);
    // The disabled state was given neither a title nor a background, so it falls back on the
    // normal ones, not on the highlighted ones set above.
    EXPECT_EQ(b->currentTitle(), "Go");
    EXPECT_TRUE(normal->isVisible() && !pressed->isVisible());
}

TEST_F(ControlButtonTest, DrawsItsBackgroundAtThePreferredSizeGrowingOnlyForTheTitle) {
    ControlButton* b = button({160, 240});
    Scale9Sprite* bg = b->backgroundSpriteForState(ControlButton::State::Normal);
    EXPECT_EQ(b->contentSize(), Size(100, 40));
    EXPECT_EQ(bg->contentSize(), Size(100, 40));
    EXPECT_EQ(b->preferredSize(), Size(100, 40));

    b->setTitleForState("A title far too long for a hundred points", ControlButton::State::Normal);
    const Size title = b->titleNode()->contentSize();
    // The checks below mean something only if the title really is wider than the preferred 100
    // points.
    ASSERT_GT(title.width, 100) << "the label should have measured its text";
    EXPECT_GT(b->contentSize().width, title.width);
    EXPECT_EQ(bg->contentSize(), b->contentSize());
    // Only the width follows the title; the height stays at the preferred 40.
    EXPECT_EQ(b->contentSize().height, 40);

    // With adjusting off the size is the preferred one, however long the title is.
    b->setAdjustBackgroundImage(false);
    EXPECT_EQ(b->contentSize(), Size(100, 40));
    b->setPreferredSize({80, 34});
    EXPECT_EQ(b->contentSize(), Size(80, 34));
    EXPECT_EQ(bg->contentSize(), Size(80, 34));
    // The title is centred again after the resize: half of 80 × 34.
    EXPECT_EQ(b->titleNode()->position(), Vec2(40, 17));
}

// The darker copies of the title a button shows under it.
std::vector<LabelTTF*> shownShadows(ControlButton* b) {
    // Any visible label among the children other than the title itself counts as a shadow. One
    // that is kept but hidden is left out.
    std::vector<LabelTTF*> found;
    for (Node* child : b->children())
        if (auto* label = dynamic_cast<LabelTTF*>(child);
            label && child != b->titleNode() && child->isVisible())
            found.push_back(label);
    return found;
}

TEST_F(ControlButtonTest, ALightTitleHasADarkerCopyUnderItAndADarkOneNone) {
    ControlButton* b = button({160, 240});
    b->setTitleColorForState({255, 255, 255}, ControlButton::State::Normal);
    auto shadows = shownShadows(b);
    ASSERT_EQ(shadows.size(), 1u);
    EXPECT_EQ(shadows[0]->string(), "Go");
    // The lower z draws first and so lies beneath the title; y points up, so a smaller y sets the
    // copy lower on the screen.
    EXPECT_LT(shadows[0]->zOrder(), b->titleNode()->zOrder());
    EXPECT_LT(shadows[0]->position().y, b->titleNode()->position().y);
    b->setTitleForState("Again", ControlButton::State::Normal);
    // The copy must follow a change of title, or the old text would show behind the new.
    EXPECT_EQ(shownShadows(b)[0]->string(), "Again");
    b->setTitleColorForState({80, 40, 60}, ControlButton::State::Normal);
    EXPECT_TRUE(shownShadows(b).empty());
}

TEST_F(ControlButtonTest, AWindowCoverBlocksWhatIsUnderItButNotAButtonAboveTheMenuPriority) {
    int underneath = 0;
    RefPtr<Menu> screenMenu = Menu::create();
    auto* screenItem = MenuItemImage::createWithSprites(blank(60, 60), nullptr, nullptr,
                                                        [&](Ref*) { ++underneath; });
    screenItem->setPosition(160, 240);
    screenMenu->addChild(screenItem);
    scene->addChild(screenMenu);
    button({160, 400});  // the screen's own control button, at the menu priority

    // The window: a full-screen cover item in a menu, and its OK at −129.
    RefPtr<Layer> window = Layer::create();
    RefPtr<Menu> coverMenu = Menu::create();
    // The cover has no handler, yet it still claims the touches that fall on it; that is what
    // shields the screen below.
    auto* cover = MenuItemImage::createWithSprites(blank(320, 480), nullptr, nullptr, nullptr);
    cover->setPosition(160, 240);
    coverMenu->addChild(cover);
    window->addChild(coverMenu);
    ControlButton* ok = button({160, 100}, window);
    // The cover spans the whole window, OK included. Lower priorities are asked first, so −129
    // lets OK take its touch before the cover does.
    ok->setTouchPriority(-129);
    scene->addChild(window);

    tap({160, 240});
    tap({160, 400});
    EXPECT_EQ(underneath, 0);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(backdrop->touches, 0);
    tap({160, 100});
    EXPECT_EQ(taps, 1);

    // Hiding the window is enough to lift the block, though it remains in the scene. The same two
    // taps now reach the item and the screen's button, which brings taps from 1 to 2.
    window->setVisible(false);
    tap({160, 240});
    tap({160, 400});
    EXPECT_EQ(underneath, 1);
    EXPECT_EQ(taps, 2);
}

TEST_F(ControlButtonTest, SendTouchUpInsideMayRemoveTheButton) {
    ControlButton* b = button({160, 240});
    b->setTouchUpInsideHandler([this](Ref* sender) {
        ++taps;
        // The button leaves its parent in the middle of its own touch handling, so it must not
        // rely on still being in the scene once the handler returns.
        static_cast<ControlButton*>(sender)->removeFromParent();
    });
    tap({160, 240});
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(scene->children().size() == 1) << "only the backdrop is left";
    tap({160, 240});
    EXPECT_EQ(taps, 1);
    // The first tap was claimed by the button; the second finds nothing there and reaches the
    // backdrop.
    EXPECT_EQ(backdrop->touches, 1);
}

}  // namespace
}  // namespace gv::testing

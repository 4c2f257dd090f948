/*
 * Shows message boxes over a running scene and taps at design points to see who receives the
 * touch. Boxes are children of the director's overlay, not of the scene, so they stack, block what
 * lies below and survive a scene change. The helpers look up a box's parts by node name or label
 * text, and the tests read the open boxes back through message_box::shown(). An item in the scene
 * counts the taps that get past the boxes.
 */
#include "ui/MessageBox.h"

#include <string>

#include "UiFixture.h"
#include "scene/Label.h"
#include "ui/Menu.h"

namespace gv::testing {
namespace {

// The first node named `name` under `root`, depth first.
Node* find(Node* root, const std::string& name) {
    // Only descendants are tested, not `root` itself. The pointer is borrowed from the tree, and
    // null means no match.
    for (const auto& child : root->children()) {
        if (child->name() == name) return child.get();
        if (Node* found = find(child.get(), name)) return found;
    }
    return nullptr;
}

// Compares the label's whole string, so a text wrapped over several lines is still found by its
// unwrapped form.
LabelTTF* labelShowing(Node* root, const std::string& text) {
    for (const auto& child : root->children()) {
        auto* label = dynamic_cast<LabelTTF*>(child.get());
        if (label && label->string() == text) return label;
        if (LabelTTF* found = labelShowing(child.get(), text)) return found;
    }
    return nullptr;
}

// The last child of the overlay is the box shown last. It is null when none is open, and find()
// would dereference that, so show a box first.
Node* newestBox() {
    const auto& boxes = Director::instance().overlay()->children();
    return boxes.empty() ? nullptr : boxes.back().get();
}

Vec2 centreOf(Node* node) {
    Rect r = node->worldBoundingBox();
    return {r.midX(), r.midY()};
}

class MessageBoxTest : public UiFixture {
protected:
    void TearDown() override {
        // The title is held outside the fixture, so one changed by a test would otherwise carry
        // over into the next.
        message_box::setOkTitle("OK");
        UiFixture::TearDown();
    }
    // A screen item right in the middle, where every box's cover lies.
    void addScreenItem(Scene* into) {
        RefPtr<Menu> menu = Menu::create();
        auto* item = MenuItemImage::createWithSprites(blank(80, 80), nullptr, nullptr,
                                                      [this](Ref*) { ++screenTaps; });
        // Must stay in step with the {40, 440} that the tests tap.
        item->setPosition(40, 440);
        menu->addChild(item);
        into->addChild(menu);
    }
    int screenTaps = 0;
};

TEST_F(MessageBoxTest, BoxesStackAndOnlyTheNewestTakesTouches) {
    addScreenItem(scene);
    message_box::show("A short one.", "First");
    // Taken before the second box appears, since newestBox() would then return that one.
    Vec2 firstOk = centreOf(find(newestBox(), "messageBoxOk"));
    // Some ten lines of text: a box far taller than the first, its OK lower.
    std::string lines;
    for (int i = 0; i < 60; ++i) lines += "lesson ";
    message_box::show(lines, "Second");
    Vec2 secondOk = centreOf(find(newestBox(), "messageBoxOk"));
    // y grows upwards, so the lower button has the smaller y. The gap keeps a tap meant for one OK
    // from landing on the other.
    ASSERT_GT(firstOk.y - secondOk.y, 40) << "the two OK buttons should not overlap";
    auto shown = message_box::shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "First");
    EXPECT_EQ(shown[1].title, "Second");
    EXPECT_EQ(shown[0].text, "A short one.");

    tap(firstOk);  // the older OK lies under the newer box
    tap({40, 440});
    EXPECT_EQ(message_box::shown().size(), 2u);
    EXPECT_EQ(screenTaps, 0);

    // One touch begins on OK and ends off it, the next does the reverse; neither may close the
    // box.
    touches().touchBegan(1, secondOk);
    touches().touchEnded(1, {160, 470});
    touches().touchBegan(1, {160, 470});
    touches().touchEnded(1, secondOk);
    EXPECT_EQ(message_box::shown().size(), 2u) << "OK needs a touch that begins and ends on it";

    tap(secondOk);
    shown = message_box::shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "First");
    // With the newer box gone, the older one takes touches again, at the position measured at the
    // start.
    tap(firstOk);
    EXPECT_TRUE(message_box::shown().empty());
    tap({40, 440});
    EXPECT_EQ(screenTaps, 1);
}

// A box shown between frames (a host's late answer) is drawn by a window
// that rests until something has work.
TEST_F(MessageBoxTest, ABoxShownBetweenFramesAsksForAFrame) {
    Director::instance().runWithScene(Scene::create());
    Director::instance().drawFrame();
    // The director has to be at rest here, or the zero expected after show() would prove nothing.
    ASSERT_GT(Director::instance().secondsUntilNextFrame(), 0);
    message_box::show("Hello", "Title");
    EXPECT_EQ(Director::instance().secondsUntilNextFrame(), 0);
    message_box::dismissAll();
}

TEST_F(MessageBoxTest, ABoxOutlivesAChangeOfScene) {
    message_box::show("Still here", "");
    RefPtr<Scene> next = Scene::create();
    addScreenItem(next);
    Director::instance().replaceScene(next);
    // Gives the scene change time to complete; the assertion below confirms it before the tap is
    // tried.
    frames(5);
    ASSERT_EQ(Director::instance().runningScene(), next.get());
    ASSERT_EQ(message_box::shown().size(), 1u);
    tap({40, 440});
    EXPECT_EQ(screenTaps, 0);
    // True says a box was closed. The second call finds none left and returns false.
    EXPECT_TRUE(message_box::dismissNewest());
    EXPECT_FALSE(message_box::dismissNewest());
    tap({40, 440});
    EXPECT_EQ(screenTaps, 1);
}

TEST_F(MessageBoxTest, TheTextWrapsInsideAPanelCentredOnTheDesignArea) {
    const std::string text =
        "アイドルたちのレッスンが終わりました。ステージの準備をして、ファンのみんなを待ちましょう"
        "。";
    message_box::show(text, "お知らせ");
    Node* panel = find(newestBox(), "messageBoxPanel");
    ASSERT_NE(panel, nullptr);
    Rect p = panel->worldBoundingBox();
    EXPECT_FLOAT_EQ(p.midX(), 160);
    EXPECT_FLOAT_EQ(p.midY(), 240);
    LabelTTF* label = labelShowing(newestBox(), text);
    ASSERT_NE(label, nullptr);
    Rect t = label->worldBoundingBox();
    EXPECT_GE(t.minX(), p.minX());
    EXPECT_LE(t.maxX(), p.maxX());
    EXPECT_GE(t.minY(), p.minY());
    EXPECT_LE(t.maxY(), p.maxY());
    // The sentence has no spaces, so a height above two font sizes can only come from breaks
    // inside it.
    EXPECT_GT(t.size.height, 2 * label->fontSize()) << "a Japanese line wraps between characters";

    // One unbroken word of 2000 letters is far more than the screen can show, yet the panel must
    // stay within the design height of 0 to 480.
    message_box::show(std::string(2000, 'x') + " end", "Long");
    Rect tall = find(newestBox(), "messageBoxPanel")->worldBoundingBox();
    EXPECT_GE(tall.minY(), 0);
    EXPECT_LE(tall.maxY(), 480);
    message_box::dismissAll();
    EXPECT_TRUE(message_box::shown().empty());
}

TEST_F(MessageBoxTest, TheOkButtonShowsTheGamesOkTitle) {
    message_box::show("text", "title");
    EXPECT_NE(labelShowing(find(newestBox(), "messageBoxOk"), "OK"), nullptr);
    message_box::setOkTitle("とじる");
    // The first box is still open; newestBox() picks this one, which was made after the title
    // changed.
    message_box::show("text", "title");
    EXPECT_NE(labelShowing(find(newestBox(), "messageBoxOk"), "とじる"), nullptr);
}

TEST_F(MessageBoxTest, WithoutItsPicturesTheBoxStillWorks) {
    // Done before show(), so the box is built with no pictures to find. OK must still have an area
    // to tap, and the cover must still block the item.
    FileUtils::instance().setSearchPaths({});  // the art is out of reach
    addScreenItem(scene);
    message_box::show("text", "title");
    Node* ok = find(newestBox(), "messageBoxOk");
    tap({40, 440});
    EXPECT_EQ(screenTaps, 0);
    tap(centreOf(ok));
    EXPECT_TRUE(message_box::shown().empty());
    // The texture cache logs "picture not found: ..." for a missing file, which this substring
    // would match.
    EXPECT_FALSE(logged("picture")) << "a missing box picture is no error";
}

}  // namespace
}  // namespace gv::testing

/*
 * Tests a text field from the tap that focuses it to the end of editing. A tap makes a box the
 * focused one and calls the show hook; text then arrives by insertText(), setComposition() and
 * deleteBackward(); and a return, a tap elsewhere or the box's removal ends the editing and calls
 * the hide hook. A Recorder keeps the delegate calls in order, while the fixture collects the hook
 * calls, so the tests can check sequences as well as results. Focus and hooks belong to the
 * EditBox class, not to one box, and are therefore shared by the boxes in a test.
 */
#include "ui/EditBox.h"

#include <string>
#include <vector>

#include "scene/Scene.h"
#include "support/EngineFixture.h"
#include "ui/TouchDispatcher.h"

namespace gv::testing {
namespace {

// Writes down every notification, in order.
class Recorder : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        events.push_back("change:" + text);
    }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }
    std::vector<std::string> events;
};

class EditBoxTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LabelTTF::setDefaultFontFile(std::string(GV_TEST_RESOURCES) + "/fonts/ipagp.ttf");
        // The hooks capture this fixture but are stored on the class, so they would outlast the
        // test if TearDown() did not clear them.
        EditBox::setKeyboardHooks(
            {[this](const Rect& where) { shownAt.push_back(where); }, [this] { ++hides; }});
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        frames();
    }
    void TearDown() override {
        // The engine goes first, because a box still being edited may call the hide hook on its
        // way out; after that the hooks can be emptied.
        EngineFixture::TearDown();
        EditBox::setKeyboardHooks({});
    }
    // A 150 × 40 box centred at `at`, limited to 16 characters.
    EditBox* box(Vec2 at, Recorder* recorder = nullptr) {
        EditBox* b = EditBox::create({150, 40}, nullptr);
        b->setMaxLength(16);
        b->setPosition(at);
        // May be null: tests that look only at the box's own state pass no recorder.
        b->setDelegate(recorder);
        scene->addChild(b);
        return b;
    }
    static void tap(Vec2 at) {
        auto& touches = Director::instance().touchDispatcher();
        touches.touchBegan(1, at);
        touches.touchEnded(1, at);
    }

    // Outlive the boxes, which may still be told of the end of editing at teardown.
    Recorder r, r2;
    // Members are destroyed in reverse order, so the scene and the boxes in it go before the
    // recorders declared above.
    RefPtr<Scene> scene;
    std::vector<Rect> shownAt;
    int hides = 0;
};

TEST_F(EditBoxTest, TapFocusesOneBoxAtATime) {
    EditBox* a = box({160, 300}, &r);
    EditBox* b = box({160, 200}, &r2);

    tap({160, 300});
    EXPECT_EQ(EditBox::focused(), a);
    ASSERT_EQ(shownAt.size(), 1u);
    EXPECT_EQ(shownAt[0], a->worldBoundingBox());

    // Off centre but inside the second box, which covers x 85 to 235 and y 180 to 220.
    tap({200, 210});
    EXPECT_EQ(EditBox::focused(), b);
    EXPECT_FALSE(a->isEditing());
    EXPECT_EQ(r.events, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(r2.events, (std::vector<std::string>{"begin"}));

    tap({160, 50});  // on nothing
    EXPECT_EQ(EditBox::focused(), nullptr);
    EXPECT_EQ(r2.events, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(shownAt.size(), 2u);
    // One hide for each box that stopped editing: when focus passes from one to the other, the
    // keyboard is hidden and then shown again for the new box.
    EXPECT_EQ(hides, 2);
}

// Focus needs a touch that both begins and ends inside. The first touch ends 160 points above the
// box; the second stays inside but is cancelled.
TEST_F(EditBoxTest, TapThatEndsOutsideOrIsCancelledDoesNotFocus) {
    box({160, 240});
    auto& touches = Director::instance().touchDispatcher();
    touches.touchBegan(1, {160, 240});
    touches.touchEnded(1, {160, 400});
    touches.touchBegan(2, {160, 240});
    touches.touchCancelled(2, {160, 240});
    EXPECT_EQ(EditBox::focused(), nullptr);
    EXPECT_TRUE(shownAt.empty());
}

TEST_F(EditBoxTest, InvisibleBoxTakesNoTap) {
    EditBox* b = box({160, 240});
    b->setVisible(false);
    tap({160, 240});
    EXPECT_EQ(EditBox::focused(), nullptr);
}

struct TypingCase {
    const char* what;
    const char* prefill;
    // Each string is passed to insertText() by itself, as one commit.
    std::vector<const char*> typed;
    const char* expected;
};

// The limit of 16 counts code points, not bytes. In the emoji row 8 four-byte letters are followed
// by 9 more; 8 of those fit and the last is dropped. A paste that is too long is cut, not refused:
// after 13 letters, "nopqrs" still adds "nop".
TEST_F(EditBoxTest, CommittedTextStopsAtTheLimitInCodePoints) {
    const TypingCase cases[] = {
        {"ASCII seventeenth letter", "abcdefghijklmnop", {"q"}, "abcdefghijklmnop"},
        {"ASCII paste cut", "abcdefghijklm", {"nopqrs"}, "abcdefghijklmnop"},
        {"kana seventeenth",
         "あいうえおかきくけこさしすせそた",
         {"ち"},
         "あいうえおかきくけこさしすせそた"},
        {"kana paste cut",
         "あいうえおかきくけこさしすせ",
         {"そたちつ"},
         "あいうえおかきくけこさしすせそた"},
        {"four-byte letters", "", {"😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀😀"}, "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"},
        {"control characters dropped", "", {"a\nb\tc\r"}, "abc"},
        {"any script", "", {"Zoë ", "名前 ", "Юля"}, "Zoë 名前 Юля"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder is shared by the rows, so what the previous box reported has to go first.
        r.events.clear();
        EditBox* b = box({160, 240}, &r);
        b->setText(c.prefill);
        tap({160, 240});
        // As a play script types: into whichever box has focus.
        for (const char* t : c.typed) EditBox::focused()->insertText(t);
        EXPECT_EQ(b->text(), c.expected);
        // Only real changes are told, and always with the whole text.
        std::vector<std::string> changes;
        for (const auto& e : r.events)
            if (e.starts_with("change:")) changes.push_back(e);
        // When the text ends as it began, the limit let nothing in, and the delegate must not have
        // been told of a change.
        if (std::string(c.expected) == c.prefill)
            EXPECT_TRUE(changes.empty());
        else
            EXPECT_EQ(changes.back(), "change:" + std::string(c.expected));
        // The next row puts its box in the same place, so this one has to be out of the way before
        // the tap.
        b->removeFromParent();
    }
}

TEST_F(EditBoxTest, SetTextIsCutToTheLimitWithoutNotifying) {
    EditBox* b = box({160, 240}, &r);
    b->setText("あいうえおかきくけこさしすせそたち");
    EXPECT_EQ(b->text(), "あいうえおかきくけこさしすせそた");
    // Lowering the limit cuts the text already there at once, again without telling the delegate.
    b->setMaxLength(2);
    EXPECT_EQ(b->text(), "あい");
    EXPECT_TRUE(r.events.empty());
}

TEST_F(EditBoxTest, CompositionIsNotCountedAndTheCommitReplacesIt) {
    EditBox* b = box({160, 240}, &r);
    b->setText("あいうえおかきくけこさしすせそ");  // 15 of 16
    tap({160, 240});
    // Text being composed is kept apart from text() and is not reported, so these two characters
    // do not count against the one place left.
    b->setComposition("たな", 2);
    EXPECT_EQ(b->text(), "あいうえおかきくけこさしすせそ");
    EXPECT_EQ(b->composition(), "たな");
    b->setComposition("たなか", 1);  // the input method may go past the limit
    EXPECT_EQ(b->composition(), "たなか");
    // The commit is held to the limit: with 15 of 16 places used, only the first of the two
    // characters goes in, and the composition is cleared.
    b->insertText("田中");
    EXPECT_EQ(b->text(), "あいうえおかきくけこさしすせそ田");
    EXPECT_EQ(b->composition(), "");
    EXPECT_EQ(r.events,
              (std::vector<std::string>{"begin", "change:あいうえおかきくけこさしすせそ田"}));
}

TEST_F(EditBoxTest, EndingEditingDropsTheComposition) {
    EditBox* b = box({160, 240});
    tap({160, 240});
    b->setComposition("か", 1);
    // A tap on nothing ends the editing. The unfinished character is thrown away, not committed,
    // so the box is empty again.
    tap({10, 10});
    EXPECT_EQ(b->composition(), "");
    EXPECT_EQ(b->text(), "");
    EXPECT_TRUE(b->isShowingPlaceholder());
}

TEST_F(EditBoxTest, BackspaceRemovesOneCodePoint) {
    EditBox* b = box({160, 240}, &r);
    // One, two, three and four bytes long in UTF-8, so removing a single byte would leave a broken
    // character at every step but the last.
    b->setText("aé名😀");
    const char* after[] = {"aé名", "aé", "a", ""};
    for (const char* expected : after) {
        b->deleteBackward();
        EXPECT_EQ(b->text(), expected);
    }
    b->deleteBackward();  // nothing left: no change to tell
    EXPECT_EQ(r.events.size(), 4u);
    // The last real deletion reports the empty text; the call on the empty box adds no fifth
    // event.
    EXPECT_EQ(r.events.back(), "change:");
}

TEST_F(EditBoxTest, DelegateHearsBeginChangesReturnEnd) {
    EditBox* b = box({160, 240}, &r);
    b->setReturnType(EditBox::ReturnType::Done);
    tap({160, 240});
    b->insertText("ゆ");
    b->insertText("い");
    // Return is told first and the end of editing after it; the box gives up focus and the
    // keyboard is hidden once.
    b->returnPressed();
    EXPECT_EQ(r.events,
              (std::vector<std::string>{"begin", "change:ゆ", "change:ゆい", "return", "end"}));
    EXPECT_EQ(EditBox::focused(), nullptr);
    EXPECT_EQ(shownAt.size(), 1u);
    EXPECT_EQ(hides, 1);
}

TEST_F(EditBoxTest, PlaceholderShowsOnlyWhenNothingIsTyped) {
    EditBox* b = box({160, 240});
    b->setPlaceholder("名前");
    EXPECT_TRUE(b->isShowingPlaceholder());
    tap({160, 240});
    // Focus alone does not hide the placeholder. A composition does, even though text() is still
    // empty then.
    EXPECT_TRUE(b->isShowingPlaceholder());
    b->setComposition("な", 1);
    EXPECT_FALSE(b->isShowingPlaceholder());
    b->insertText("奈");
    EXPECT_FALSE(b->isShowingPlaceholder());
    b->deleteBackward();
    EXPECT_TRUE(b->isShowingPlaceholder());
}

TEST_F(EditBoxTest, CaretBlinksWhileFocusedOnly) {
    EditBox* b = box({160, 240});
    EXPECT_FALSE(b->isCaretVisible());
    tap({160, 240});
    EXPECT_TRUE(b->isCaretVisible());
    frames(33);  // past half a second
    EXPECT_FALSE(b->isCaretVisible());
    // 63 frames in all, past a full second, so the caret is back in its visible half.
    frames(30);
    EXPECT_TRUE(b->isCaretVisible());
    b->endEditing();
    // Long enough for a running blink to turn the caret on again; it has to stay off once editing
    // has ended.
    frames(40);
    EXPECT_FALSE(b->isCaretVisible());
}

TEST_F(EditBoxTest, RemovingTheFocusedBoxEndsEditing) {
    EditBox* b = box({160, 240}, &r);
    tap({160, 240});
    b->removeFromParent();
    // The scene's reference went with the removal, so b is not used after this frame; the checks
    // read the class's focus, the hook count and the recorder.
    frames();
    EXPECT_EQ(EditBox::focused(), nullptr);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(r.events, (std::vector<std::string>{"begin", "end"}));
}

}  // namespace
}  // namespace gv::testing

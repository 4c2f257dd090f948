// Members bind only through the document root; handlers resolve on it; the
// root hears once that the file is read.
#include <vector>

#include "LayoutFixture.h"
#include "layout/LayoutInterfaces.h"
#include "ui/ControlButton.h"
#include "ui/Menu.h"

namespace gv::testing {
namespace {

// Plays the document root and writes down each request made of it, so a test can compare what was
// asked, and in what order, as well as what came of it.
class TestScreen : public Layer,
                   public MemberAssigner,
                   public SelectorResolver,
                   public NodeLoaderListener {
public:
    static TestScreen* create() { return createAutoreleased<TestScreen>(); }

    // The name is noted before it is matched, so assigned also holds names that no member answers
    // to, such as "mystery". For those the result is false and nothing is bound.
    bool onAssignMember(Ref* target, const std::string& name, Node* node) override {
        EXPECT_EQ(target, this);
        assigned.push_back(name);
        if (name == "star") return bindMember(star, node, name, this);
        if (name == "btnOk") return bindMember(btnOk, node, name, this);
        if (name == "btnYes") return bindMember(btnYes, node, name, this);
        return false;
    }
    // Menu items and control buttons have separate resolvers, each with its own names. A name
    // known to one is unknown to the other, and an unknown name gives an empty function.
    MenuItem::Callback onResolveMenuItemSelector(Ref* target, const std::string& name) override {
        EXPECT_EQ(target, this);
        lookups.push_back(name);
        // The lambda holds a plain pointer to the screen. A counted one would make a ring: the
        // screen holds btnOk, which holds its handler, which would hold the screen.
        if (name == "btnOkCallback") return [this](Ref*) { calls.push_back("ok"); };
        return nullptr;
    }
    ControlButton::Handler onResolveControlSelector(Ref* target, const std::string& name) override {
        EXPECT_EQ(target, this);
        lookups.push_back(name);
        if (name == "btnYesCallback") return [this](Ref*) { calls.push_back("yes"); };
        return nullptr;
    }
    // Takes a snapshot of the tree at the moment of the call. Checked after the read, the same
    // facts would not show whether the call came too early.
    void onNodeLoaded(Node* node, NodeLoader* loader) override {
        EXPECT_EQ(node, this);
        ++loadedCalls;
        loaderSeen = loader;
        starWhenLoaded = star.get();
        // The first lookup guards the second: with no "panel" the result is false and nothing is
        // dereferenced.
        deepChildWhenLoaded =
            getChildByName("panel") && getChildByName("panel")->getChildByName("deep");
    }

    RefPtr<Sprite> star;
    RefPtr<MenuItemImage> btnOk;
    RefPtr<ControlButton> btnYes;
    std::vector<std::string> assigned, lookups, calls;
    int loadedCalls = 0;
    NodeLoader* loaderSeen = nullptr;
    // An uncounted pointer, good for a null check after the read; star is what keeps the sprite
    // alive.
    Sprite* starWhenLoaded = nullptr;
    bool deepChildWhenLoaded = false;
};

class TestScreenLoader : public LayerLoader {
public:
    Node* createNode(Node*, LayoutReader&) override { return TestScreen::create(); }
};

class BindingTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        auto loader = std::make_unique<TestScreenLoader>();
        // The pointer must be taken before the move, which leaves loader empty. The library owns
        // the loader from then on, so loader_ is just for comparison.
        loader_ = loader.get();
        library_->registerNodeLoader("TestScreen", std::move(loader));
    }
    // The text is pasted between the brackets of the children array, so it holds records parted by
    // commas and no brackets of its own. The result is null when the read fails or the root is of
    // another class.
    TestScreen* readScreen(const std::string& children, Ref* owner = nullptr) {
        return dynamic_cast<TestScreen*>(
            read(R"({"root": {"class": "TestScreen", "children": [)" + children + "]}}", owner));
    }
    NodeLoader* loader_ = nullptr;
};

TEST_F(BindingTest, BindsOnlyMembersAimedAtTheRoot) {
    // A second TestScreen as owner would note any request that went to it. The RefPtr keeps it
    // past the autorelease of create().
    RefPtr<TestScreen> owner = TestScreen::create();
    TestScreen* screen = readScreen(R"(
        {"class": "Sprite", "member": "star"},
        {"class": "Sprite", "member": "star", "target": "owner", "name": "ignored"},
        {"class": "Node", "member": "btnOk", "target": "none"},
        {"class": "Node", "member": "mystery"})",
                                    owner.get());
    ASSERT_NE(screen, nullptr);
    // Of the four records, the first and last name no target and reach the root; those aimed at
    // "owner" and "none" do not.
    EXPECT_EQ(screen->assigned, (std::vector<std::string>{"star", "mystery"}));
    ASSERT_NE(screen->star, nullptr);
    // If the second "star" record had also reached the root, the later node would have replaced
    // this one.
    EXPECT_EQ(screen->star.get(), screen->children()[0].get());
    EXPECT_EQ(screen->btnOk, nullptr);
    EXPECT_TRUE(owner->assigned.empty());
    // Every node takes its member name, bound or not, so scripts find it.
    EXPECT_EQ(screen->children()[1]->name(), "star");
    EXPECT_EQ(screen->children()[2]->name(), "btnOk");
    // Neither the unknown member nor the "owner" target is reported. The message after << is
    // evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(loggedLines().empty()) << loggedLines().front();
}

TEST_F(BindingTest, MemberOfTheWrongKindIsLoggedAndLeftEmpty) {
    // The good record comes second, to show that a mismatch does not stop the nodes after it from
    // being bound.
    TestScreen* screen = readScreen(R"({"class": "Sprite", "member": "btnYes"},
                                       {"class": "Sprite", "member": "star"})");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->btnYes, nullptr);
    EXPECT_NE(screen->star, nullptr);
    ASSERT_EQ(loggedLines().size(), 1u);
    EXPECT_EQ(loggedLines()[0],
              "TestScreen: layout member 'btnYes' should be a ControlButton but is a Sprite; "
              "left empty");
}

TEST_F(BindingTest, RebindingReleasesTheNodeHeldBefore) {
    TestScreen* screen = readScreen(R"({"class": "Sprite", "member": "star"})");
    ASSERT_NE(screen, nullptr);
    RefPtr<Sprite> first = screen->star;
    // The count includes the tree's hold, the member's and that of first, which keeps the sprite
    // readable after the member lets go.
    unsigned held = first->refCount();
    screen->onAssignMember(screen, "star", Sprite::create());
    EXPECT_EQ(first->refCount(), held - 1);
    // A node of the wrong kind clears the member; it does not leave the sprite bound just before.
    screen->onAssignMember(screen, "star", Node::create());
    EXPECT_EQ(screen->star, nullptr);
}

TEST_F(BindingTest, HandlersResolveOnTheRootAndUnknownOnesDoNothing) {
    RefPtr<TestScreen> owner = TestScreen::create();
    TestScreen* screen = readScreen(R"(
        {"class": "Menu", "children": [
            {"class": "MenuItemImage", "member": "btnOk", "handler": "btnOkCallback"},
            {"class": "MenuItemImage", "name": "dud", "handler": "noSuchCallback"}]},
        {"class": "ControlButton", "member": "btnYes", "handler": "btnYesCallback"},
        {"class": "ControlButton", "name": "dudButton", "handler": "btnOkCallback"})",
                                    owner.get());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->btnOk, nullptr);
    ASSERT_NE(screen->btnYes, nullptr);
    // Lookups come in document order, the menu's items before the buttons that follow the menu.
    // The last "btnOkCallback" is asked of the control resolver, which does not know it.
    EXPECT_EQ(screen->lookups, (std::vector<std::string>{"btnOkCallback", "noSuchCallback",
                                                         "btnYesCallback", "btnOkCallback"}));
    EXPECT_TRUE(owner->lookups.empty());

    screen->btnOk->activate();
    screen->btnYes->sendTouchUpInside();
    auto* dud = static_cast<MenuItem*>(screen->children()[0]->getChildByName("dud"));
    dud->activate();
    static_cast<ControlButton*>(screen->getChildByName("dudButton"))->sendTouchUpInside();
    // Four activations leave two entries: both duds do nothing.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"ok", "yes"}));
}

TEST_F(BindingTest, RootHearsOnceAfterEveryNodeIsBuiltAndBound) {
    TestScreen* screen = readScreen(R"(
        {"class": "Node", "name": "panel", "children": [
            {"class": "Node", "name": "deep"},
            {"class": "Sprite", "member": "star"}]})");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->loadedCalls, 1);
    // The loader handed over is the one registered for the root's own class, not that of a child.
    EXPECT_EQ(screen->loaderSeen, loader_);
    EXPECT_NE(screen->starWhenLoaded, nullptr);
    EXPECT_TRUE(screen->deepChildWhenLoaded);
}

TEST_F(BindingTest, RootOfAPlainNodeIgnoresBindingsAndHandlers) {
    // A plain Node has none of the binding interfaces, so members and handlers are dropped without
    // a log line, while the nodes still take their names.
    Node* root = read(R"({"root": {"class": "Node", "children": [
        {"class": "Sprite", "member": "star"},
        {"class": "Menu", "children": [{"class": "MenuItemImage", "member": "btnOk",
                                        "handler": "btnOkCallback"}]}]}})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->children()[0]->name(), "star");
    static_cast<MenuItem*>(root->children()[1]->children()[0].get())->activate();  // no handler
    EXPECT_TRUE(loggedLines().empty());
}

}  // namespace
}  // namespace gv::testing

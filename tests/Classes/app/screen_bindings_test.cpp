// A screen's tables bind its layout: members of the right kind, the wrong
// kind as null with a log line naming the class, handlers of each button kind
// apart, a shared base's table and a part's table behind the screen's own.
#include <gtest/gtest.h>

#include "app/Screen.h"
#include "layout/LayoutReader.h"
#include "scene/Sprite.h"
#include "support/EngineFixture.h"

namespace glintvale {
namespace {

// A part with a table of its own, as the story stage is inside a story screen.
struct Panel {
    // Only declared here, because the table takes the addresses of members that come further down;
    // it is defined once the struct is complete.
    static const LayoutBindings<Panel> kBindings;
    void btnPanelCallback(gv::Ref*) { ++presses; }
    gv::RefPtr<gv::Sprite> panelPicture;
    int presses = 0;
};
// The handler is listed for control buttons, while the two screen classes below list theirs for
// menu items. That difference lets the tests tell the two lookups apart.
const LayoutBindings<Panel> Panel::kBindings{
    .members = {{"panelPicture", &Panel::panelPicture}},
    .controlHandlers = {{"btnPanelCallback", &Panel::btnPanelCallback}},
};

// Stands for a base that several screens could share: it has a member and a handler of its own,
// which a derived screen must find without repeating them in its table.
class SharedBase : public Screen<SharedBase> {
public:
    static const LayoutBindings<SharedBase> kBindings;
    void btnCoverCallback(gv::Ref*) { ++covers; }
    gv::RefPtr<gv::Node> popupNode;
    int covers = 0;
};
const LayoutBindings<SharedBase> SharedBase::kBindings{
    .members = {{"popupNode", &SharedBase::popupNode}},
    .menuHandlers = {{"btnCoverCallback", &SharedBase::btnCoverCallback}},
};

// The second template argument puts SharedBase among the bases, so this screen holds popupNode and
// covers itself. The panel is held by value, so what the layout binds in it lives in this object.
class ProbeScreen : public Screen<ProbeScreen, SharedBase> {
public:
    static const LayoutBindings<ProbeScreen> kBindings;
    void btnOkCallback(gv::Ref*) { ++oks; }
    gv::RefPtr<gv::Sprite> picture;
    std::array<gv::RefPtr<gv::MenuItemImage>, 2> buttons;
    Panel panel;
    int oks = 0;
};
// An array member takes an index with its name, so btn1 fills slot 0 and btn2 slot 1. The
// designated initializers have to keep the order in which LayoutBindings declares its fields.
const LayoutBindings<ProbeScreen> ProbeScreen::kBindings{
    .members = {{"picture", &ProbeScreen::picture},
                {"btn1", &ProbeScreen::buttons, 0},
                {"btn2", &ProbeScreen::buttons, 1}},
    .menuHandlers = {{"btnOkCallback", &ProbeScreen::btnOkCallback}},
    .parts = {&ProbeScreen::panel},
};

class ScreenBindingsTest : public gv::testing::EngineFixture {
protected:
    // The library is made with the fixture object, before this runs, and each test has its own.
    // Without the registration the layouts below could not name ProbeScreen as their root class.
    void SetUp() override {
        EngineFixture::SetUp();
        library_->registerNodeLoader("ProbeScreen", ScreenLoader<ProbeScreen>::loader());
    }
    // Wraps the given records as children of a ProbeScreen root; an empty string gives a screen
    // with no children. The cast turns a root of another kind into null, so callers assert on the
    // result before using it.
    ProbeScreen* read(const std::string& children) {
        gv::LayoutReader reader(*library_);
        return dynamic_cast<ProbeScreen*>(reader.readNodeGraphFromString(
            R"({"root": {"class": "ProbeScreen", "children": [)" + children + "]}}", "Probe.ccbi",
            nullptr));
    }
    std::unique_ptr<gv::NodeLoaderLibrary> library_ = gv::NodeLoaderLibrary::createDefault();
};

// The names come without their namespaces, and no instance is needed.
TEST_F(ScreenBindingsTest, TheClassNameComesFromTheType) {
    EXPECT_EQ(ProbeScreen::className(), "ProbeScreen");
    EXPECT_EQ(screenClassName<SharedBase>(), "SharedBase");
}

TEST_F(ScreenBindingsTest, MembersOfEachTableAreBound) {
    ProbeScreen* screen = read(R"(
        {"class": "Sprite", "member": "picture"},
        {"class": "Node", "member": "popupNode"},
        {"class": "Sprite", "member": "panelPicture"},
        {"class": "Menu", "children": [
            {"class": "MenuItemImage", "member": "btn2"}]})");
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->picture, nullptr);
    EXPECT_NE(screen->popupNode, nullptr);
    EXPECT_NE(screen->panel.panelPicture, nullptr);
    // The layout has btn2 alone, so slot 0 must stay null: a button goes to the slot of its name,
    // not to the first free one. It also sits one level deeper, inside a Menu.
    EXPECT_EQ(screen->buttons[0], nullptr);
    EXPECT_NE(screen->buttons[1], nullptr);
}

TEST_F(ScreenBindingsTest, AMemberOfTheWrongKindIsNullAndLoggedUnderTheScreensName) {
    ProbeScreen* screen = read(R"({"class": "Node", "member": "picture"},
                                  {"class": "Node", "member": "unknownToTheScreen"})");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->picture, nullptr);
    EXPECT_TRUE(logged("ProbeScreen: layout member 'picture' should be a Sprite but is a Node"));
    // A name that none of the tables has is passed over without a log line, unlike a known name on
    // the wrong kind of node.
    EXPECT_FALSE(logged("unknownToTheScreen"));
}

TEST_F(ScreenBindingsTest, HandlersResolveByButtonKindThroughBaseAndPart) {
    ProbeScreen* screen = read("");
    ASSERT_NE(screen, nullptr);
    auto menu = [&](const char* name) { return screen->onResolveMenuItemSelector(screen, name); };
    auto control = [&](const char* name) { return screen->onResolveControlSelector(screen, name); };
    ASSERT_TRUE(menu("btnOkCallback"));
    menu("btnOkCallback")(nullptr);
    ASSERT_TRUE(menu("btnCoverCallback"));
    menu("btnCoverCallback")(nullptr);
    ASSERT_TRUE(control("btnPanelCallback"));
    control("btnPanelCallback")(nullptr);
    // One call each, counted on this very screen and its panel, shows that a resolved handler is
    // tied to the right object and not just found by name.
    EXPECT_EQ(screen->oks, 1);
    EXPECT_EQ(screen->covers, 1);
    EXPECT_EQ(screen->panel.presses, 1);
    // Each kind is looked up apart, and other targets get nothing.
    EXPECT_FALSE(control("btnOkCallback"));
    EXPECT_FALSE(menu("btnPanelCallback"));
    EXPECT_FALSE(screen->onResolveMenuItemSelector(nullptr, "btnOkCallback"));
}

// A handler name the screen does not have for that kind of button leaves a
// button that does nothing: one line names the file, the button and the name.
TEST_F(ScreenBindingsTest, AHandlerThatResolvesToNothingIsLoggedWithItsButton) {
    struct Case {
        const char* record;
        const char* line;
    };
    // The logged path names a node by its member or its name, and otherwise by class and index, as
    // in Menu#0. The second handler does exist, but for menu items, so a ControlButton must report
    // it as missing.
    const Case cases[] = {
        {R"({"class": "Menu", "children": [
                {"class": "MenuItemImage", "member": "btn1", "handler": "btnOkCalback"}]})",
         "layout Probe.ccbi: root/Menu#0/btn1: handler 'btnOkCalback' is not one ProbeScreen "
         "has; the button does nothing"},
        {R"({"class": "ControlButton", "name": "btnPanel", "handler": "btnOkCallback"})",
         "layout Probe.ccbi: root/btnPanel: handler 'btnOkCallback' is not one ProbeScreen has; "
         "the button does nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        gv::clearLoggedLines();
        ASSERT_NE(read(c.record), nullptr);
        // Comparing the whole log means one line and no other, which is why it is cleared before
        // each read.
        EXPECT_EQ(gv::loggedLines(), std::vector<std::string>{c.line});
    }
    // The counterpart: handlers that do resolve, one of them through the panel's table, log
    // nothing.
    gv::clearLoggedLines();
    read(R"({"class": "ControlButton", "handler": "btnPanelCallback"},
            {"class": "Menu", "children": [{"class": "MenuItemImage", "handler": "btnOkCallback"}]})");
    EXPECT_TRUE(gv::loggedLines().empty());
}

// The member name is known and the node is a Sprite, so the foreign target is the only ground for
// refusing.
TEST_F(ScreenBindingsTest, ABindingAimedAtAnotherTargetIsIgnored) {
    ProbeScreen* screen = read("");
    ASSERT_NE(screen, nullptr);
    gv::RefPtr<gv::Sprite> other = gv::Sprite::create();
    EXPECT_FALSE(screen->onAssignMember(other.get(), "picture", other.get()));
    EXPECT_EQ(screen->picture, nullptr);
}

}  // namespace
}  // namespace glintvale

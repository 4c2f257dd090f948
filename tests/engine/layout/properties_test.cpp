// Node records → node properties, for the common ones and each kind's own.
#include <functional>
#include <nlohmann/json.hpp>

#include "LayoutFixture.h"
#include "ui/ControlButton.h"
#include "ui/Menu.h"
#include "ui/Scale9Sprite.h"

namespace gv::testing {
namespace {

// One row of the table: a record to read and the checks to run on the node it makes.
struct PropertyCase {
    const char* label;
    const char* record;  // the root's only child, inside a 200 × 100 root
    // An ASSERT in here leaves the lambda, not the test, so the log check after it still runs.
    std::function<void(Node*)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PropertyCase. Without it, a failure would show the raw bytes of the struct.
void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.label;
}

// LayoutFixture already is a test fixture, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PropertiesTest : public LayoutFixture, public ::testing::WithParamInterface<PropertyCase> {};

// Reads the record inside a root of fixed size, so percentages and corners have known results,
// then hands the child to the row's check.
TEST_P(PropertiesTest, RecordSetsTheNode) {
    Node* root =
        read(std::string(R"({"root": {"class": "Node", "size": [200, 100], "children": [)") +
             GetParam().record + "]}}");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->children().size(), 1u);
    GetParam().check(root->children()[0].get());
    // A clean read logs nothing, so a row also fails when a key in its record draws a complaint.
    EXPECT_TRUE(loggedLines().empty()) << loggedLines().front();
}

const PropertyCase kCases[] = {
    {"common",
     R"({"class": "Node", "name": "box", "tag": 7, "z": 3, "position": [10, 20],
         "anchor": [0.5, 1], "size": [30, 40], "scale": [2, 3], "rotation": 45,
         "color": "#ff8040", "opacity": 128, "visible": false})",
     [](Node* n) {
         EXPECT_EQ(n->name(), "box");
         EXPECT_EQ(n->tag(), 7);
         EXPECT_EQ(n->zOrder(), 3);
         EXPECT_EQ(n->position(), Vec2(10, 20));
         EXPECT_EQ(n->anchorPoint(), Vec2(0.5f, 1));
         EXPECT_EQ(n->contentSize(), Size(30, 40));
         EXPECT_EQ(n->scaleX(), 2);
         EXPECT_EQ(n->scaleY(), 3);
         EXPECT_EQ(n->rotation(), 45);
         // Two hex digits a channel: ff is 255, 80 is 128 and 40 is 64.
         EXPECT_EQ(n->color(), (Color3B{255, 128, 64}));
         EXPECT_EQ(n->opacity(), 128);
         EXPECT_FALSE(n->isVisible());
     }},
    {"uniform scale, member as name",
     R"({"class": "Node", "scale": 0.5, "member": "btnStart", "name": "other", "target": "none"})",
     [](Node* n) {
         // A single number sets both axes, where a pair sets them apart.
         EXPECT_EQ(n->scaleX(), 0.5f);
         EXPECT_EQ(n->scaleY(), 0.5f);
         // The member name wins over "name", even when target "none" means that nothing is bound.
         EXPECT_EQ(n->name(), "btnStart");
     }},
    {"relative size and position",
     R"({"class": "Node", "size": ["50%", "100%"], "position": ["25%", 10]})",
     [](Node* n) {
         // Percentages are taken of the parent, axis by axis: 50% of 200 is 100, and 100% of 100
         // is 100.
         EXPECT_EQ(n->contentSize(), Size(100, 100));
         // The axes may mix units: 25% of 200 is 50, while the plain 10 stays 10. In the next row
         // both are measured inwards from the top right corner: 200 − 10 is 190, and 100 less 10%
         // is 90.
         EXPECT_EQ(n->position(), Vec2(50, 10));
     }},
    {"position from the top right corner",
     R"({"class": "Node", "position": [10, "10%"], "corner": "topRight"})",
     [](Node* n) { EXPECT_EQ(n->position(), Vec2(190, 90)); }},
    {"layer colour",
     R"({"class": "LayerColor", "color": "#102030", "opacity": 200, "size": [320, 64]})",
     [](Node* n) {
         ASSERT_NE(dynamic_cast<LayerColor*>(n), nullptr);
         EXPECT_EQ(n->color(), (Color3B{16, 32, 48}));
         EXPECT_EQ(n->opacity(), 200);
         EXPECT_EQ(n->contentSize(), Size(320, 64));
     }},
    {"sprite", R"({"class": "Sprite", "picture": "dot.png", "flipX": true, "additive": true})",
     [](Node* n) {
         auto* s = dynamic_cast<Sprite*>(n);
         ASSERT_NE(s, nullptr);
         ASSERT_NE(s->texture(), nullptr);
         // The record gives no size, so this one comes from the picture.
         EXPECT_EQ(s->contentSize(), Size(4, 2));
         EXPECT_TRUE(s->isFlipX());
         // Setting one flip must leave the other at its default.
         EXPECT_FALSE(s->isFlipY());
         EXPECT_TRUE(s->isAdditiveBlend());
     }},
    {"text label",
     R"({"class": "LabelTTF", "text": "Hello", "font": "Helvetica", "fontSize": 18,
         "dimensions": [120, 0], "hAlign": "left"})",
     [](Node* n) {
         auto* l = dynamic_cast<LabelTTF*>(n);
         ASSERT_NE(l, nullptr);
         EXPECT_EQ(l->string(), "Hello");
         EXPECT_EQ(l->fontSize(), 18);
         EXPECT_EQ(l->dimensions(), Size(120, 0));
     }},
    {"image button",
     R"({"class": "MenuItemImage", "normal": "dot.png", "selected": "dot.png",
         "enabled": false})",
     [](Node* n) {
         auto* item = dynamic_cast<MenuItemImage*>(n);
         ASSERT_NE(item, nullptr);
         ASSERT_NE(item->normalImage(), nullptr);
         ASSERT_NE(item->selectedImage(), nullptr);
         EXPECT_EQ(item->normalImage()->contentSize(), Size(4, 2));
         // The item is disabled but its record names no disabled picture, and none is made up for
         // it.
         EXPECT_EQ(item->disabledImage(), nullptr);
         EXPECT_FALSE(item->isEnabled());
     }},
    {"nine-slice picture",
     R"({"class": "Scale9Sprite", "picture": "dot.png", "insets": [1, 0.5, 2, 1],
         "preferredSize": [40, 30]})",
     [](Node* n) {
         auto* s = dynamic_cast<Scale9Sprite*>(n);
         ASSERT_NE(s, nullptr);
         // The preferred size stretches the node and leaves the picture's own size as it was.
         EXPECT_EQ(s->originalSize(), Size(4, 2));
         EXPECT_EQ(s->preferredSize(), Size(40, 30));
     }},
    {"control button",
     R"({"class": "ControlButton", "font": "Helvetica", "fontSize": 14,
         "states": {"normal": {"title": "OK", "background": "dot.png", "insets": [1, 0.5, 2, 1]},
                    "highlighted": {"title": "Ok!", "titleColor": "#ff0000"}},
         "preferredSize": [100, 44], "zoomOnTouchDown": false, "enabled": false})",
     [](Node* n) {
         auto* b = dynamic_cast<ControlButton*>(n);
         ASSERT_NE(b, nullptr);
         EXPECT_EQ(b->titleForState(ControlButton::State::Normal), "OK");
         // Each state keeps its own title; the highlighted one does not overwrite the normal one.
         EXPECT_EQ(b->titleForState(ControlButton::State::Highlighted), "Ok!");
         ASSERT_NE(b->backgroundSpriteForState(ControlButton::State::Normal), nullptr);
         EXPECT_EQ(b->backgroundSpriteForState(ControlButton::State::Normal)->originalSize(),
                   Size(4, 2));
         EXPECT_EQ(b->preferredSize(), Size(100, 44));
         EXPECT_FALSE(b->isEnabled());
     }},
};

// Without this line the TEST_P above has no rows to run. ValuesIn copies kCases, so the table must
// be initialised first, which its place higher up in the same file ensures.
INSTANTIATE_TEST_SUITE_P(Records, PropertiesTest, ::testing::ValuesIn(kCases));

// A custom class derived from a built-in kind gets that kind's properties.
class Badge : public Sprite {
public:
    static Badge* create() { return createAutoreleased<Badge>(); }
};

// Derives from the plain NodeLoader and handles no sprite keys itself, so a picture on the badge
// shows that properties follow the kind of node created.
class BadgeLoader : public NodeLoader {
public:
    Node* createNode(Node* parent, LayoutReader& reader) override {
        parentSeen = parent;
        // While createNode runs, the current record is that of the node being made, so a loader
        // can read keys of its own. A missing "stars" gives 0.
        extra = reader.currentRecord().value("stars", 0);
        return Badge::create();
    }
    Node* parentSeen = nullptr;
    int extra = 0;
};

TEST_F(LayoutFixture, CustomClassComesFromItsLoaderWithItsKindsProperties) {
    auto loader = std::make_unique<BadgeLoader>();
    BadgeLoader* badgeLoader = loader.get();
    library_->registerNodeLoader("Badge", std::move(loader));
    Node* root = read(R"({"root": {"class": "Layer", "size": [320, 480], "children": [
        {"class": "Badge", "picture": "dot.png", "position": [5, 6], "stars": 3}]}})");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<Layer*>(root), nullptr);
    auto* badge = dynamic_cast<Badge*>(root->children()[0].get());
    ASSERT_NE(badge, nullptr);
    // The picture's size on a Badge proves that the sprite properties were applied.
    EXPECT_EQ(badge->contentSize(), Size(4, 2));
    EXPECT_EQ(badge->position(), Vec2(5, 6));
    // The parent exists before its child is created and is passed to the child's loader.
    EXPECT_EQ(badgeLoader->parentSeen, root);
    EXPECT_EQ(badgeLoader->extra, 3);
}

TEST_F(LayoutFixture, SharedLibraryHoldsTheBuiltinsAndDefaultLibrariesAreSeparate) {
    for (const char* kind : {"Node", "Layer", "LayerColor", "Sprite", "Scale9Sprite", "LabelTTF",
                             "LabelBMFont", "Menu", "MenuItemImage", "ControlButton"})
        EXPECT_NE(NodeLoaderLibrary::shared().loaderFor(kind), nullptr) << kind;
    // The name goes into the fixture's own library. Neither the shared library nor a newly made
    // default one may know it, or tests would affect each other.
    library_->registerNodeLoader("OnlyHere", std::make_unique<LayerLoader>());
    EXPECT_EQ(NodeLoaderLibrary::shared().loaderFor("OnlyHere"), nullptr);
    EXPECT_EQ(NodeLoaderLibrary::createDefault()->loaderFor("OnlyHere"), nullptr);
}

TEST_F(LayoutFixture, EmbeddedFileBecomesANodeOfTheTree) {
    // The inner file must be on disk before the outer text is read, since the outer one refers to
    // it by name.
    writeFile("Inner.ccbi", R"({"root": {"class": "Node", "name": "inner", "position": [1, 2],
                                "children": [{"class": "Sprite", "picture": "dot.png"}]}})");
    Node* root = read(R"({"root": {"class": "Node", "children": [
        {"file": "Inner.ccbi", "position": [30, 40], "children": [{"class": "Node"}]}]}})");
    ASSERT_NE(root, nullptr);
    Node* inner = root->getChildByName("inner");
    ASSERT_NE(inner, nullptr);
    // The outer record's position replaces the inner root's [1, 2]. The name "inner" stays, as the
    // outer record gives none.
    EXPECT_EQ(inner->position(), Vec2(30, 40));
    // Children of both records are kept, those of the file first: its sprite, then the Node added
    // outside.
    ASSERT_EQ(inner->children().size(), 2u);
    EXPECT_NE(dynamic_cast<Sprite*>(inner->children()[0].get()), nullptr);
}

}  // namespace
}  // namespace gv::testing

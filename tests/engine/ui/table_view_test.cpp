#include "ui/TableView.h"

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "support/TextFixture.h"
#include "ui/ControlButton.h"
#include "ui/Menu.h"

namespace gv::testing {
namespace {

// Rows of 200 × 30 in a 200 × 100 view whose corner is at (50, 100): the view
// spans x 50…250 and y 100…200 of the world; at the top, row r spans
// y 170 − 30 r … 200 − 30 r.
constexpr Vec2 kCorner{50, 100};
constexpr Size kView{200, 100};
constexpr float kRow = 30;

// A data source and delegate that records what the table tells it.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    int numberOfRows(TableView&) override { return rows; }
    Size cellSize(TableView&) override { return {kView.width, kRow}; }
    TableViewCell* cellForRow(TableView& table, int row) override {
        TableViewCell* cell = reuse ? table.dequeueCell() : nullptr;
        if (!cell) {
            cell = TableViewCell::create();
            made.insert(cell);
            if (build) build(cell);
        }
        asked.push_back(row);
        return cell;
    }
    void cellTapped(TableView&, TableViewCell& cell) override { note("tap", cell); }
    void cellHighlighted(TableView&, TableViewCell& cell) override { note("on", cell); }
    void cellUnhighlighted(TableView&, TableViewCell& cell) override { note("off", cell); }
    void cellWillBeRecycled(TableView&, TableViewCell& cell) override { recycled.push_back(&cell); }

    std::string events() const {
        std::string out;
        for (const auto& e : log) out += (out.empty() ? "" : " ") + e;
        return out;
    }

    int rows = 20;
    bool reuse = true;
    std::function<void(TableViewCell*)> build;  // gives a new cell its parts
    std::set<TableViewCell*> made;
    std::vector<int> asked;
    std::vector<TableViewCell*> recycled;
    std::vector<std::string> log;

private:
    void note(const char* what, TableViewCell& cell) {
        log.push_back(std::string(what) + ":" + std::to_string(cell.row()));
    }
};

class TableViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        backdrop = createAutoreleased<Backdrop>();
        scene->addChild(backdrop);
    }
    TableView* makeTable(int rows) {
        data.rows = rows;
        table = TableView::create(&data, kView);
        table->setDelegate(&data);
        table->setPosition(kCorner);
        scene->addChild(table);
        table->reloadData();
        return table;
    }
    std::vector<int> rowsInView() const {
        std::vector<int> out;
        for (const auto& cell : table->cellsInView()) out.push_back(cell->row());
        return out;
    }
    // Where the top of the content is below the top of the view.
    void scrollTo(float fromTop) { table->setContentOffset(table->minContentOffset() + fromTop); }
    // A finger from `from` to `to` in `steps` moves, a frame before each.
    void drag(Vec2 from, Vec2 to, int steps, bool lift = true) {
        touches().touchBegan(1, from);
        for (int i = 1; i <= steps; ++i) {
            frames();
            touches().touchMoved(1, from + (to - from) * (static_cast<float>(i) / steps));
        }
        if (lift) touches().touchEnded(1, to);
    }
    // Runs frames until the list rests; false if it is still moving after 5 s.
    bool settle() {
        for (int i = 0; i < 300 && table->isMoving(); ++i) frames();
        return !table->isMoving();
    }
    static Vec2 rowCentre(int row) { return {150, 200 - kRow * row - kRow / 2}; }

    Rows data;
    RefPtr<TableView> table;
    RefPtr<Backdrop> backdrop;
};

struct ViewCase {
    float fromTop;
    std::vector<int> rows;
};

TEST_F(TableViewTest, OnlyTheRowsInViewHaveCellsFromTopToBottom) {
    makeTable(20);  // 600 high; the bottom shows at 500 from the top
    EXPECT_EQ(table->contentOffset(), table->minContentOffset()) << "row 0 starts at the top";
    EXPECT_EQ(rowsInView(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(table->cellAtRow(0)->convertToWorldSpace({0, kRow}), Vec2(50, 200));
    const ViewCase cases[] = {
        {45, {1, 2, 3, 4}},      {60, {2, 3, 4, 5}}, {25, {0, 1, 2, 3, 4}},
        {500, {16, 17, 18, 19}}, {0, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        scrollTo(c.fromTop);
        EXPECT_EQ(rowsInView(), c.rows) << "from the top " << c.fromTop;
        for (const auto& cell : table->cellsInView())
            EXPECT_EQ(cell->convertToWorldSpace({0, kRow}).y, 200 + c.fromTop - kRow * cell->row())
                << "row " << cell->row() << " at " << c.fromTop;
    }
    EXPECT_EQ(table->maxContentOffset(), 0.f);
    scrollTo(10000);
    EXPECT_EQ(table->contentOffset(), 0.f) << "kept within the bottom end";
    EXPECT_EQ(rowsInView(), (std::vector<int>{16, 17, 18, 19}));
}

TEST_F(TableViewTest, ARowScrollingInReusesTheCellThatLeft) {
    makeTable(1000);
    TableViewCell* first = table->cellAtRow(0);
    data.recycled.clear();
    data.asked.clear();
    scrollTo(30);  // row 0 leaves, row 4 comes
    EXPECT_EQ(data.recycled, (std::vector<TableViewCell*>{first}));
    EXPECT_EQ(data.asked, (std::vector<int>{4}));
    EXPECT_EQ(table->cellAtRow(4), first);
    EXPECT_EQ(first->row(), 4);
    EXPECT_EQ(table->cellAtRow(0), nullptr);

    // All the way down and back, a point at a time: never more cells than
    // can meet the view (three whole rows and a part at each edge).
    for (float y = 0; y <= 29000; y += 7) scrollTo(y);
    for (float y = 29000; y >= 0; y -= 13) scrollTo(y);
    EXPECT_LE(data.made.size(), 5u);
    EXPECT_LE(table->cellCount(), 5u);
}

TEST_F(TableViewTest, ADataSourceThatNeverReusesDoesNotPileUpCells) {
    data.reuse = false;
    makeTable(300);
    for (float y = 0; y <= 8000; y += 10) scrollTo(y);
    EXPECT_GT(data.made.size(), 200u);
    EXPECT_LE(table->cellCount(), 5u + 5u) << "those in view and a queue no longer than them";
    ReleasePool::instance().drain();
}

TEST_F(TableViewTest, AShortListSitsAtTheTopAndAReloadKeepsTheRowsAtTheTop) {
    makeTable(2);
    EXPECT_EQ(rowsInView(), (std::vector<int>{0, 1}));
    EXPECT_EQ(table->cellAtRow(0)->convertToWorldSpace({0, kRow}), Vec2(50, 200));
    EXPECT_EQ(table->minContentOffset(), table->maxContentOffset());

    data.rows = 50;
    table->reloadData();
    scrollTo(300);  // row 10 at the top
    data.asked.clear();
    data.rows = 40;
    table->reloadData();
    EXPECT_EQ(data.asked, (std::vector<int>{10, 11, 12, 13})) << "every row in view is built again";
    data.rows = 0;
    table->reloadData();
    EXPECT_TRUE(table->cellsInView().empty());
    tap(rowCentre(0));
    EXPECT_EQ(data.events(), "");
}

struct TouchCase {
    const char* what;
    Vec2 begin;
    std::vector<Vec2> moves;  // a frame before each; the touch ends at the last
    bool cancelled;
    const char* events;
};

TEST_F(TableViewTest, ATouchThatDoesNotScrollTapsTheRowItBeganOn) {
    const Vec2 at = rowCentre(1);  // (150, 155); row 1 spans y 140…170
    const TouchCase cases[] = {
        {"still", at, {}, false, "on:1 off:1 tap:1"},
        {"a wobble short of a drag",
         at,
         {at + Vec2(3, 4), at + Vec2(-4, 2)},
         false,
         "on:1 off:1 tap:1"},
        {"a drag that scrolls", at, {at + Vec2(0, 10), at + Vec2(0, 40)}, false, "on:1 off:1"},
        {"a drag back to where it began", at, {at + Vec2(0, 20), at}, false, "on:1 off:1"},
        {"a short slide onto the next row", {150, 142}, {{150, 136}}, false, "on:1 off:1"},
        {"a lost touch", at, {}, true, "on:1 off:1"},
    };
    for (const auto& c : cases) {
        makeTable(20);
        touches().touchBegan(1, c.begin);
        for (Vec2 m : c.moves) {
            frames();
            touches().touchMoved(1, m);
        }
        const Vec2 end = c.moves.empty() ? c.begin : c.moves.back();
        if (c.cancelled)
            touches().touchCancelled(1, end);
        else
            touches().touchEnded(1, end);
        EXPECT_EQ(data.events(), c.events) << c.what;
        table->removeFromParent();
        data.log.clear();
    }
    EXPECT_EQ(backdrop->touches, 0) << "the list swallows its touches";
    tap({150, 250});
    EXPECT_EQ(backdrop->touches, 1) << "outside the list";
}

TEST_F(TableViewTest, ATouchThatStopsAGlidingListIsNoTap) {
    makeTable(100);
    drag(rowCentre(2), rowCentre(0), 4);
    ASSERT_TRUE(table->isMoving());
    data.log.clear();
    tap(rowCentre(1));
    EXPECT_EQ(data.events(), "");
    EXPECT_FALSE(table->isMoving()) << "the touch caught it";
    scrollTo(0);
    tap(rowCentre(1));
    EXPECT_EQ(data.events(), "on:1 off:1 tap:1") << "the next one is a tap";
}

// A button in each row, at its right end (x 210…250 of the world), made
// either as a menu item or as a control button.
enum class ButtonKind { MenuItem, Control };

// Whether any of the buttons shows as pressed.
bool held(const std::vector<Node*>& buttons) {
    for (Node* b : buttons) {
        auto* item = dynamic_cast<MenuItem*>(b);
        auto* control = dynamic_cast<ControlButton*>(b);
        if (item ? item->isSelected() : control->isHighlighted()) return true;
    }
    return false;
}

TEST_F(TableViewTest, AButtonInARowTakesATapButADragScrollsTheList) {
    for (ButtonKind kind : {ButtonKind::MenuItem, ButtonKind::Control}) {
        const char* name = kind == ButtonKind::MenuItem ? "menu item" : "control button";
        std::vector<int> pressed;
        std::vector<Node*> buttons;
        data.build = [&](TableViewCell* cell) {
            auto press = [&pressed, cell](Ref*) { pressed.push_back(cell->row()); };
            if (kind == ButtonKind::MenuItem) {
                Menu* menu = Menu::create();
                auto* item =
                    MenuItemImage::createWithSprites(blank(40, 20), blank(40, 20), nullptr, press);
                item->setPosition(180, 15);
                menu->addChild(item);
                menu->setPosition(0, 0);
                cell->addChild(menu);
                buttons.push_back(item);
            } else {
                ControlButton* button = ControlButton::create("", "Helvetica", 10);
                button->setPreferredSize({40, 20});
                button->setAdjustBackgroundImage(false);
                button->setZoomOnTouchDown(false);
                button->setPosition(180, 15);
                button->setTouchUpInsideHandler(press);
                cell->addChild(button);
                buttons.push_back(button);
            }
        };
        makeTable(20);
        const Vec2 button1{230, 155};  // row 1's button
        tap(button1);
        EXPECT_EQ(pressed, (std::vector<int>{1})) << name;
        EXPECT_EQ(data.events(), "") << name << ": the row is neither lit nor tapped";

        // A drag that begins on the button: the list follows the finger, the
        // button under it, yet the button is let go as the drag begins.
        const float before = table->contentOffset();
        const Vec2 lift = button1 + Vec2(0, 49);
        touches().touchBegan(1, button1);
        frames();
        touches().touchMoved(1, button1 + Vec2(0, 4));
        EXPECT_TRUE(held(buttons)) << name << ": short of a drag";
        for (float y : {9.f, 19.f, 29.f, 39.f, 49.f}) {
            frames();
            touches().touchMoved(1, button1 + Vec2(0, y));
        }
        EXPECT_TRUE(table->isDragging()) << name;
        EXPECT_EQ(table->contentOffset(), before + 40) << name << ": from the drag distance on";
        EXPECT_FALSE(held(buttons)) << name;
        touches().touchEnded(1, lift);
        EXPECT_EQ(pressed.size(), 1u) << name << ": the drag pressed nothing";

        // Row 3 reaches below the view; its button there is clipped away and
        // takes no touch.
        table->setContentOffset(table->minContentOffset());
        const int behind = backdrop->touches;
        tap({230, 95});
        EXPECT_EQ(pressed.size(), 1u) << name;
        EXPECT_EQ(backdrop->touches, behind + 1) << name;
        table->removeFromParent();
        data = Rows();
    }
}

TEST_F(TableViewTest, AFlingGlidesOnSlowingDownAndComesToRest) {
    makeTable(200);
    scrollTo(1000);
    drag(rowCentre(2), rowCentre(0), 6);  // 60 points in a tenth of a second
    const float released = table->contentOffset();
    ASSERT_TRUE(table->isMoving());
    float last = released, lastStep = 1e9f;
    int frameCount = 0;
    while (table->isMoving() && frameCount++ < 300) {
        Director::instance().drawFrame();
        EXPECT_EQ(Director::instance().secondsUntilNextFrame(), 0)
            << "a gliding list asks for frames";
        frames();
        const float stepped = table->contentOffset() - last;
        EXPECT_GE(stepped, 0.f) << "it goes on the way it was flung";
        EXPECT_LE(stepped, lastStep) << "each frame a little slower";
        last = table->contentOffset();
        lastStep = stepped;
    }
    EXPECT_FALSE(table->isMoving()) << "at rest within five seconds";
    EXPECT_GT(last - released, 100.f) << "it glided well beyond where the finger let go";
    frames(10);
    EXPECT_EQ(table->contentOffset(), last) << "and stays there";
    Director::instance().drawFrame();
    EXPECT_TRUE(std::isinf(Director::instance().secondsUntilNextFrame()))
        << "a list at rest lets the loop sleep";
}

struct BounceCase {
    const char* what;
    int rows;
    float fromTop;       // where the list starts
    float fingerY;       // the finger's travel after the drag distance, up is positive
    int steps;           // over so many frames (few: a fling)
    bool restsAtBottom;  // else at the top
};

TEST_F(TableViewTest, PastEitherEndTheListGivesWayAndSpringsBack) {
    const BounceCase cases[] = {
        {"pulled down at the top", 20, 0, -40, 20, false},
        {"pushed up at the bottom", 20, 500, 40, 20, true},
        {"flung into the bottom", 20, 420, 90, 3, true},
        {"flung into the top", 20, 60, -90, 3, false},
        {"a short list pulled up", 2, 0, 40, 20, false},
    };
    for (const auto& c : cases) {
        makeTable(c.rows);
        scrollTo(c.fromTop);
        const float end = c.restsAtBottom ? table->maxContentOffset() : table->minContentOffset();
        const Vec2 from = rowCentre(1);
        const Vec2 start = from + Vec2(0, c.fingerY > 0 ? 10.f : -10.f);  // a drag from here
        touches().touchBegan(1, from);
        frames();
        touches().touchMoved(1, start);
        for (int i = 1; i <= c.steps; ++i) {
            frames();
            touches().touchMoved(1, start + Vec2(0, c.fingerY * i / c.steps));
        }
        const bool slow = c.steps > 10;
        if (slow) {
            EXPECT_FLOAT_EQ(table->contentOffset(), end + c.fingerY / 2)
                << c.what << ": past the end at half the finger's pace";
            frames(10);  // the finger rests before it lifts: no fling
        }
        touches().touchEnded(1, start + Vec2(0, c.fingerY));
        float furthest = 0;
        for (int i = 0; i < 300 && table->isMoving(); ++i) {
            frames();
            furthest = std::max(furthest, std::abs(table->contentOffset() - end));
        }
        EXPECT_FALSE(table->isMoving()) << c.what;
        EXPECT_EQ(table->contentOffset(), end) << c.what << ": back at the end";
        if (!slow) {
            EXPECT_GT(furthest, 5.f) << c.what << ": it went past the end first";
        }
        EXPECT_EQ(data.log.size(), 2u) << c.what << ": lit, then not";
        EXPECT_EQ(data.events().find("tap"), std::string::npos) << c.what;
        table->removeFromParent();
        data.log.clear();
    }
}

// Cells of solid red; the view is drawn over a black frame.
class TableViewClipTest : public TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        data.build = [](TableViewCell* cell) {
            cell->addChild(LayerColor::create({220, 0, 0, 255}, kView.width, kRow));
        };
        table = TableView::create(&data, kView);
        table->setPosition(kCorner);
        scene->addChild(table);
        table->reloadData();
        table->setContentOffset(table->minContentOffset() + 25);  // rows reach past both edges
    }
    // Red inside the view, black just beyond its top and bottom edges, where
    // rows 0 and 4 reach (frame pixels, y down: the view covers x 100…500 and
    // y 560…760).
    static void expectClipped(SDL_Surface* frame, const char* what) {
        for (int y : {561, 660, 758}) EXPECT_EQ(pixelAt(frame, 300, y).r, 220) << what << " " << y;
        for (int y : {557, 763}) EXPECT_EQ(pixelAt(frame, 300, y).r, 0) << what << " " << y;
    }
    RefPtr<Scene> scene;
    Rows data;
    RefPtr<TableView> table;
};

TEST_F(TableViewClipTest, RowsAreClippedToTheViewOnScreenAndInAScreenshot) {
    ASSERT_EQ(table->cellsInView().size(), 5u) << "rows 0 and 4 reach beyond the view";
    frames();
    Director::instance().drawFrame();
    ASSERT_TRUE(Director::instance().surface()->saveFrame(path("frame.png")));
    SurfacePtr frame = loadRgba(path("frame.png"));
    ASSERT_NE(frame, nullptr);
    expectClipped(frame.get(), "frame");

    SurfacePtr shot = renderAndRead(scene);
    ASSERT_NE(shot, nullptr);
    expectClipped(shot.get(), "render texture");

    // Drawing after the screenshot is clipped as before, and only the view.
    scene->addChild(LayerColor::create({0, 0, 200, 255}, 40, 40));  // the frame's corner
    Director::instance().drawFrame();
    ASSERT_TRUE(Director::instance().surface()->saveFrame(path("again.png")));
    SurfacePtr again = loadRgba(path("again.png"));
    ASSERT_NE(again, nullptr);
    expectClipped(again.get(), "the next frame");
    EXPECT_EQ(pixelAt(again.get(), 10, 950).b, 200) << "outside any list nothing is clipped";
}

}  // namespace
}  // namespace gv::testing

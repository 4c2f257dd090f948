#include <gtest/gtest.h>

#include <climits>

#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "app/StoreKeys.h"
#include "io/PropertyList.h"
#include "support/BarsFixture.h"

namespace glintvale {
namespace {

using BarsTest = testing::BarsFixture;

// Entry `level` of the shipped experience table, read straight from the file.
int shippedNeed(int level) {
    // A missing table fails the test through the expectation, and the 0 merely lets this function
    // return.
    const auto table = gv::readPropertyList("plist/exp.plist");
    EXPECT_TRUE(table.has_value());
    return table ? table->asVector().at(level).asInt() : 0;
}

// Stored levels count from 0, so a stored 4 is shown as 5. The bar's horizontal scale is the share
// of the needed experience already earned.
TEST_F(BarsTest, TheHeaderShowsTheStoredProgressOfTheSelectedIdol) {
    store().setInt(keys::kSelectCharacter, 2);
    store().setInt(keys::characterLevel(2), 4);
    store().setInt(keys::characterExp(2), 7);
    store().setInt(keys::kTotalPoint, 350);
    store().setInt(keys::kTotalStone, 12);
    auto* header = CB_GlobalHeaderNode::addTo(screen_.get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->position(), gv::Vec2(0, 480));
    const int need = shippedNeed(4);  // stored level 4 climbs with entry 4
    EXPECT_EQ(header->getNeedExpFunction(), need);
    EXPECT_EQ(find<gv::LabelTTF>(header, "levelText")->string(), "5");
    EXPECT_EQ(find<gv::LabelTTF>(header, "pointText")->string(), "350");
    EXPECT_EQ(find<gv::LabelTTF>(header, "stoneText")->string(), "12");
    EXPECT_EQ(find<gv::LabelTTF>(header, "expText")->string(), "7/" + std::to_string(need));
    EXPECT_EQ(find<gv::LabelTTF>(header, "nameText")->string(), "Mio Minase");
    EXPECT_FLOAT_EQ(find<gv::Node>(header, "expBar")->scaleX(), 7.f / need);
}

// The height of 568 is 88 more than 480, and half of that puts the header at 524. The x of -20 is
// likewise half of the 40 units by which 360 exceeds 320.
TEST_F(BarsTest, TheHeaderMeetsTheTopEdgeOfWiderAndTallerPhones) {
    gv::Director::instance().setDesignResolution(360, 568);
    auto* header = CB_GlobalHeaderNode::addTo(screen_.get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->position(), gv::Vec2(0, 524));
    EXPECT_FLOAT_EQ(find<gv::Node>(header, "statusNode")->position().x, -20);
}

// 99 coins cannot pay 100, so nothing is taken, not even in part. The same header then pays 40 and
// leaves 59 in both places.
TEST_F(BarsTest, ARefusedPaymentLeavesStoreAndDisplayAlone) {
    store().setInt(keys::kTotalPoint, 99);
    auto* header = CB_GlobalHeaderNode::addTo(screen_.get());
    ASSERT_NE(header, nullptr);
    header->usePointFunction(100);
    EXPECT_EQ(store().getInt(keys::kTotalPoint), 99);
    EXPECT_EQ(header->shownPoint(), 99);
    header->usePointFunction(40);
    EXPECT_EQ(store().getInt(keys::kTotalPoint), 59);
    EXPECT_EQ(find<gv::LabelTTF>(header, "pointText")->string(), "59");
    header->useStoneFunction(1);
    EXPECT_EQ(header->shownStone(), 0);
    EXPECT_EQ(store().getInt(keys::kTotalStone), 0);
}

// Stored values at the largest int show as they are, one more where the
// level is shown from one, and a count the store holds at the ceiling stays
// there: nothing wraps round to a negative number.
TEST_F(BarsTest, ValuesAtTheLargestIntShowWithoutWrapping) {
    store().setInt(keys::kSelectCharacter, 1);
    store().setInt(keys::characterLevel(1), INT_MAX);
    store().setInt(keys::kTotalPoint, INT_MAX);
    store().setInt(keys::kTotalStone, INT_MAX);
    auto* header = CB_GlobalHeaderNode::addTo(screen_.get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(find<gv::LabelTTF>(header, "levelText")->string(), "2147483648");
    // Coins swept onto a full purse, stones credited onto a full pouch.
    header->savePointFunction(300);
    header->setPointFunction(300);
    header->saveStoneFunction(5);
    header->setStoneFunction(5);
    header->setLevelFunction(1);
    EXPECT_EQ(store().getInt(keys::kTotalPoint), INT_MAX);
    EXPECT_EQ(header->shownPoint(), INT_MAX);
    EXPECT_EQ(find<gv::LabelTTF>(header, "pointText")->string(), "2147483647");
    EXPECT_EQ(header->shownStone(), INT_MAX);
    EXPECT_EQ(header->shownLevel(), INT_MAX);
    EXPECT_EQ(find<gv::LabelTTF>(header, "levelText")->string(), "2147483648");
}

// The given amount is used up level by level: entry 0, then entry 1, which leaves 3 on shown level
// 2, printed as 3. The stored level stays 0 throughout.
TEST_F(BarsTest, ShownExperienceRunsAheadAndLevelsUpOnScreenOnly) {
    auto* header = CB_GlobalHeaderNode::addTo(screen_.get());
    ASSERT_NE(header, nullptr);
    // Entries 0 and 1 pay for two levels; 3 are left towards the third.
    header->setExpFunction(shippedNeed(0) + shippedNeed(1) + 3);
    EXPECT_EQ(header->shownLevel(), 2);
    EXPECT_EQ(header->shownExp(), 3);
    EXPECT_EQ(header->getNeedExpFunction(), shippedNeed(2));
    EXPECT_EQ(find<gv::LabelTTF>(header, "levelText")->string(), "3");
    EXPECT_EQ(header->getLevelFunction(), 0);  // nothing stored yet
    // The heart icon pulses from 1.3 and settles within 0.1 s.
    EXPECT_FLOAT_EQ(find<gv::Node>(header, "iconHeart")->scale(), 1.3f);
    frames(10);
    EXPECT_FLOAT_EQ(find<gv::Node>(header, "iconHeart")->scale(), 1.f);
}

// The label's normal scale is 0.32 for text up to 145 wide. Wider text is scaled down until it
// covers the same 46.4 units; a width of 290 would get 0.16.
TEST_F(BarsTest, AWideCountShrinksToStayInItsSlot) {
    store().setInt(keys::kTotalPoint, 12);
    auto* header = CB_GlobalHeaderNode::addTo(screen_.get());
    ASSERT_NE(header, nullptr);
    auto* points = find<gv::LabelTTF>(header, "pointText");
    EXPECT_FLOAT_EQ(points->scale(), 0.32f);
    header->setPointFunction(1999999988);
    // Checks first that the number really is too wide, since otherwise the shrinking would not be
    // tested.
    ASSERT_GT(points->contentSize().width, 145);
    EXPECT_NEAR(points->contentSize().width * points->scale(), 145 * 0.32f, 0.01f);
    // Goes back to the stored 12, and the scale must recover with it.
    header->resetPointFunction();
    EXPECT_EQ(points->string(), "12");
    EXPECT_FLOAT_EQ(points->scale(), 0.32f);
}

}  // namespace
}  // namespace glintvale

// Which name goes into which box, and when the entry refuses the names.
#include <gtest/gtest.h>

#include "CB_NameScene/NameOrder.h"

namespace glintvale {
namespace {

struct OrderCase {
    const char* country;
    NameBoxes boxes;    // what the player typed, top to bottom
    PlayerName stored;  // what the store keeps
};

class NameOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NameOrderTest, BoxesAndStoredNamesMatchTheLanguageOrder) {
    const OrderCase& c = GetParam();
    const PlayerName name = nameFromBoxes(c.boxes, c.country);
    EXPECT_EQ(name.last, c.stored.last);
    EXPECT_EQ(name.first, c.stored.first);
    // Opening the entry again shows the same boxes.
    const NameBoxes again = boxesFromName(name, c.country);
    EXPECT_EQ(again.box1, c.boxes.box1);
    EXPECT_EQ(again.box2, c.boxes.box2);
}

INSTANTIATE_TEST_SUITE_P(Languages, NameOrderTest,
                         ::testing::Values(OrderCase{"ja", {"星野", "あおい"}, {"星野", "あおい"}},
                                           OrderCase{"en", {"Robin", "Hart"}, {"Hart", "Robin"}},
                                           // Any language but Japanese puts the given name first.
                                           OrderCase{"fr", {"Robin", "Hart"}, {"Hart", "Robin"}}));

TEST(NameOrder, CaptionsFollowTheOrder) {
    EXPECT_EQ(boxCaptions("ja").box1, "名字");
    EXPECT_EQ(boxCaptions("ja").box2, "名前");
    EXPECT_EQ(boxCaptions("en").box1, "First");
    EXPECT_EQ(boxCaptions("en").box2, "Last");
}

TEST(NameOrder, HalfAStoredNamePrefillsNothing) {
    for (const char* country : {"ja", "en"}) {
        const NameBoxes onlyLast = boxesFromName({"Hart", ""}, country);
        EXPECT_TRUE(onlyLast.box1.empty() && onlyLast.box2.empty()) << country;
        const NameBoxes onlyFirst = boxesFromName({"", "Robin"}, country);
        EXPECT_TRUE(onlyFirst.box1.empty() && onlyFirst.box2.empty()) << country;
    }
}

TEST(NameOrder, OnlyAnEmptyBoxIsRefused) {
    struct Case {
        NameBoxes boxes;
        bool complete;
    };
    const Case cases[] = {
        {{"", ""}, false},         {{"Robin", ""}, false}, {{"", "Hart"}, false},
        {{"Robin", "Hart"}, true}, {{" ", "  "}, true},  // spaces are a name
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesComplete(c.boxes), c.complete)
            << "'" << c.boxes.box1 << "' '" << c.boxes.box2 << "'";
}

}  // namespace
}  // namespace glintvale

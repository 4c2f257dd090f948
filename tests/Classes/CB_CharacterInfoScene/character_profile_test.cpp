// The second look, the look a profile opens on, and the charm it shows.
#include <gtest/gtest.h>

#include "CB_CharacterInfoScene/CharacterProfile.h"
#include "app/Idols.h"
#include "app/StoreKeys.h"

namespace glintvale {
namespace {

// A store of its own for every check.
void openInMemory(gv::KeyValueStore& store) {
    store.open(":memory:");
    ASSERT_TRUE(store.isOpen());
}

TEST(CharacterProfile, SecondLookComesWithAClearedStoryOrTheComic) {
    struct Case {
        int clear, comic, face;
        bool unlocked;
        int shownLook;
    };
    const Case cases[] = {
        {0, 0, 1, false, 0},  // a face of 1 without the unlock still shows look 1
        {1, 0, 1, true, 1},  {3, 0, 0, true, 0},
        {0, 1, 1, true, 1},  {0, 2, 1, false, 0},  // only a comic flag of exactly 1 counts
    };
    for (const Case& c : cases) {
        gv::KeyValueStore store;
        openInMemory(store);
        store.setInt(keys::characterClear(3), c.clear);
        store.setInt(keys::comicStory(3), c.comic);
        store.setInt(keys::characterFace(3), c.face);
        EXPECT_EQ(secondLookUnlocked(store, 3), c.unlocked)
            << c.clear << " " << c.comic << " " << c.face;
        EXPECT_EQ(shownLookOf(store, 3), c.shownLook) << c.clear << " " << c.comic << " " << c.face;
        // Another idol's progress unlocks nothing for her neighbour.
        EXPECT_FALSE(secondLookUnlocked(store, 4));
    }
}

TEST(CharacterProfile, TheGroupHasOneLook) {
    gv::KeyValueStore store;
    openInMemory(store);
    store.setInt(keys::characterClear(idols::kGroup), 5);
    store.setInt(keys::comicStory(idols::kGroup), 1);
    store.setInt(keys::characterFace(idols::kGroup), 1);
    EXPECT_FALSE(secondLookUnlocked(store, idols::kGroup));
    EXPECT_EQ(shownLookOf(store, idols::kGroup), 0);
}

TEST(CharacterProfile, CharmAddsTheShownLevelAndStopsAtOneHundred) {
    EXPECT_EQ(profileCharm(0, 1), 1);
    EXPECT_EQ(profileCharm(15, 4), 19);
    EXPECT_EQ(profileCharm(91, 9), 100);
    EXPECT_EQ(profileCharm(97, 9), 100);  // stored level 8: 106, shown as 100
}

}  // namespace
}  // namespace glintvale

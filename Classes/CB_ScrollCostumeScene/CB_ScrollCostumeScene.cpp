/*
 * Shows one idol's costumes on top of the shared collection list. Loading the layout prepares the
 * panel and the hint; initFunction then picks the idol and fills list, tabs and bars. What sets
 * costumes apart from other collections is held in kCollection, which the base class obtains
 * through kind(). Changing tabs does not refill this list but replaces the screen with a new one.
 */
#include "CB_ScrollCostumeScene/CB_ScrollCostumeScene.h"

#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Idols.h"
#include "app/Navigation.h"
#include "app/StoreKeys.h"
#include "app/stage/StageTables.h"
#include "io/KeyValueStore.h"

namespace glintvale {

// Everything comes from the list's shared table.
const LayoutBindings<CB_ScrollCostumeScene> CB_ScrollCostumeScene::kBindings{};

// The table name and store keys that depend on the idol are given as functions, so this one
// constant description serves all wardrobes.
const CollectionKind CB_ScrollCostumeScene::kCollection{
    .table = {"thumbnail/costume", "charm", true, true},
    .tableName = stage::costumeTableName,
    .ownedKey = keys::costumeOwned,
    .chosenKey = keys::characterCostume,
    .achievementKey = keys::achievementCompleteCostume,
    .achievementId = achievement::completeCostume,
    .lockPicture = "common_thumb_lock_2.png",
    .infoPicture = "common_scroll_info_bg_1.png",
    .purchaseTitle = "popup_buy_title_costume",
    .rowHeight = 124,
    .panelPicture = {-67.5f, 16},
    .panelPictureSize = std::nullopt,
    .clearsPanelCaptions = false,
};

void CB_ScrollCostumeScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kCostume));
    preparePanel();
    showHintOnce(keys::kHintCostumeFlg, "costume_howto");
}

void CB_ScrollCostumeScene::initFunction(int idol) {
    // The group has no wardrobe of its own: its list starts at the first idol.
    if (!idols::isSolo(idol)) idol = idols::kSolos.front();
    // From here on idol is a solo idol, so a request for 100 loads the first idol's wardrobe and
    // also takes her title.
    loadCollection(idol);
    fillTabs(idol);
    // Asked of the store and not of the argument, which has already been changed for the group and
    // which names a single idol after a tab change.
    const bool group = gv::KeyValueStore::shared().getInt(keys::kSelectCharacter) == idols::kGroup;
    buildTable(group);
    addBars(GameApp::shared()->LocalizedString("global_title_costume_" + std::to_string(idol), ""),
            {255, 255, 255}, {85, 195, 220});
    setHaveNumFunction();
}

void CB_ScrollCostumeScene::openTab(int idol) {
    // Naming its own class as the target gives each tab a fresh list, and the idol is captured by
    // value so that the setup step does not depend on this screen.
    showScreenOf<CB_ScrollCostumeScene>(
        className(), ScreenMove::Replace, 0,
        [idol](CB_ScrollCostumeScene* list) { list->initFunction(idol); }, this, false);
}

}  // namespace glintvale

/*
 * Supplies what is particular to stages for a list whose row handling comes from its base class.
 * kCollection gathers the table, store keys, pictures and panel measures, and kind() hands it to
 * the base. On load the collection of the selected idol is read first, then the table and the bars
 * are built.
 */
#include "CB_ScrollStageScene/CB_ScrollStageScene.h"

#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/StoreKeys.h"
#include "app/stage/StageTables.h"
#include "io/KeyValueStore.h"

namespace glintvale {

// Everything comes from the list's shared table.
const LayoutBindings<CB_ScrollStageScene> CB_ScrollStageScene::kBindings{};

const CollectionKind CB_ScrollStageScene::kCollection{
    .table = {"thumbnail/stage", "max_visitor", false, false},
    .tableName = stage::stageTableName,
    .ownedKey = keys::stageOwned,
    .chosenKey = keys::characterStage,
    .achievementKey = keys::achievementCompleteStage,
    .achievementId = achievement::completeStage,
    .lockPicture = "common_thumb_lock_1.png",
    .infoPicture = "common_scroll_info_bg_2.png",
    .purchaseTitle = "popup_buy_title_stage",
    .rowHeight = 84,
    .panelPicture = {-65, 13},
    .panelPictureSize = gv::Size{80, 60},
    .clearsPanelCaptions = true,
};

void CB_ScrollStageScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kStage));
    preparePanel();
    // This number picks both the collection and the title: idol 3 loads her stages under
    // "global_title_stage_3".
    const int idol = gv::KeyValueStore::shared().getInt(keys::kSelectCharacter);
    loadCollection(idol);
    buildTable(false);
    addBars(GameApp::shared()->LocalizedString("global_title_stage_" + std::to_string(idol), ""),
            {255, 255, 255}, {226, 75, 45});
    setHaveNumFunction();
    showHintOnce(keys::kHintStageFlg, "stage_howto");
}

}  // namespace glintvale

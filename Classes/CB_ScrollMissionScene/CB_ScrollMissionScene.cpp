/*
 * Lists the missions of one goods table and lets a tap claim each finished one. initFunction does
 * the loading: it reads missions and goods, builds the rows and the bars, then writes the received
 * share on the title bar. Whether a mission is done or received is not kept in the scene; fillRow,
 * rowTapped and setHaveNumFunction ask the key-value store through goods::missionState. The scene
 * has no rows until initFunction has run, since onNodeLoaded only prepares the panel and the hint.
 * Changing tab opens a new scene rather than reloading this one.
 */
#include "CB_ScrollMissionScene/CB_ScrollMissionScene.h"

#include "CB_GetItemWindowNode/CB_GetItemWindowNode.h"
#include "app/ButtonPress.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Idols.h"
#include "app/ModalWindow.h"
#include "app/Navigation.h"
#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "app/list/ListRules.h"
#include "app/stage/StageTables.h"
#include "core/Log.h"
#include "io/KeyValueStore.h"
#include "ui/MessageBox.h"

namespace glintvale {

namespace {
constexpr gv::Color3B kTitleText{77, 77, 77};
constexpr gv::Color3B kTitleBar{255, 255, 0};
constexpr int kFromMission = 1;

std::string localized(const std::string& key) {
    return GameApp::shared()->LocalizedString(key, "");
}

gv::KeyValueStore& store() {
    return gv::KeyValueStore::shared();
}
}  // namespace

using Missions = CB_ScrollMissionScene;

const LayoutBindings<Missions> Missions::kBindings{
    // The group's tab has no member; its tag is 100.
    .menuHandlers = {{"btnTab6Callback", &Missions::btnGroupTabCallback},
                     {"btnAddCallback", &Missions::btnCountCallback},
                     {"btnSubstractCallback", &Missions::btnCountCallback}},
};

void CB_ScrollMissionScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kMission));
    // The catalogue's panel is in the layout; missions never open it.
    preparePanel();
    if (makeNumText_) makeNumText_->setString("1");
    showHintOnce(keys::kHintMissionFlg, "goods_howto_mission");
}

// Loads in a fixed order: the table number first, then the missions and goods that depend on it,
// then the rows, and last the share, which is written onto the title bar that addBars makes.
void CB_ScrollMissionScene::initFunction(int shelf, int table) {
    shelf_ = shelf;
    // An unknown table number falls back to the first solo idol, so the file names, tabs and title
    // below all agree on a real table.
    table_ = idols::isEntry(table) ? table : idols::kSolos.front();
    const std::string missionTable = goods::missionTableName(table_);
    missions_ = goods::readMissionTable(stage::readDataTable(missionTable), missionTable);
    const std::string goodsTable = goods::goodsTableName(table_);
    goods_ = goods::readGoodsTable(stage::readDataTable(goodsTable), table_,
                                   GameApp::shared()->LocalizedCountry(), goodsTable);
    // A mission whose item is missing is only logged and keeps its row: fillRow then shows the
    // lock picture, with the raw item key as its name.
    for (const goods::Mission& mission : missions_)
        if (!goods_.find(mission.itemKey))
            gv::logLine(missionTable + ": mission \"" + mission.key + "\" names item \"" +
                        mission.itemKey + "\", which " + goodsTable + " does not hold");
    fillTabs(table_);
    buildTable(true);
    addBars(localized("global_title_quest_" + std::to_string(table_)), kTitleText, kTitleBar,
            TitleLeftMode::Goods);
    store().setInt(keys::kGoodsClearMission, 0);
    store().flush();
    setHaveNumFunction();
}

void CB_ScrollMissionScene::setHaveNumFunction() {
    int received = 0;
    for (const goods::Mission& mission : missions_)
        if (goods::missionState(store(), table_, mission).received) ++received;
    // An empty list gives 0 rather than a division by zero. The cast drops the fraction, so 2
    // received of 3 shows 66.
    const int percent = missions_.empty()
                            ? 0
                            : static_cast<int>(static_cast<float>(received) /
                                               static_cast<float>(missions_.size()) * 100);
    if (titleBar() && titleBar()->haveNumText())
        titleBar()->haveNumText()->setString(list::percentText(percent));
}

void CB_ScrollMissionScene::fillRow(MyTableViewCell& cell, int row) {
    const goods::Mission& mission = missions_[static_cast<std::size_t>(row)];
    const goods::MissionState state = goods::missionState(store(), table_, mission);
    const goods::GoodsItem* item = goods_.find(mission.itemKey);
    const bool shown = item && goods::itemOwned(store(), table_, *item);
    cell.setImagePath(
        shown ? goods::goodsPicture(table_, mission.itemKey) : "common_thumb_lock_1.png",
        list::pictureMode(row));
    cell.setTextString(
        fillFormat(localized("popup_mission_title"),
                   {item ? item->name : mission.itemKey, std::to_string(mission.target)}));
    cell.setDetail1String(std::to_string(state.remaining));
    cell.setDetail1SubString(localized("popup_mission_more"));
    // A non-zero coin amount decides the kind of reward, here and in rowTapped alike: coin 500
    // shows 500 on the coin frame, while coin 0 shows the stone amount.
    const bool coins = mission.coin != 0;
    cell.setDetail2String(std::to_string(coins ? mission.coin : mission.stone));
    cell.setLineImagePath(coins ? "common_scroll_table_line_7.png"
                                : "common_scroll_table_line_8.png");
    cell.setDetail3String(" ");
    cell.setDetail2SubString(" ");
    cell.setDetail3SubString(" ");
    cell.setIconImagePath(state.received ? "common_btn_gray_off.png" : "common_btn_brown_off.png");
    cell.setDetailString(localized(state.received ? "popup_mission_clear" : "popup_mission_get"));
    // Once the mission is done, the remaining count and the reward give way to the button and its
    // caption. Both groups are set on each call because rowTapped fills the same cell again.
    cell.visibleLineFunction(!state.done);
    cell.visibleDetail1Function(!state.done);
    cell.visibleDetail2Function(!state.done);
    cell.visibleDetail1SubFunction(!state.done);
    cell.visibleDetailFunction(state.done);
    cell.visibleIcon9Function(state.done);
}

void CB_ScrollMissionScene::rowTapped(MyTableViewCell& cell, int row) {
    const goods::Mission& mission = missions_[static_cast<std::size_t>(row)];
    const bool coins = mission.coin != 0;
    // A reward that would not fit stays to be received once there is room.
    const goods::MissionState state = goods::missionState(store(), table_, mission);
    // The balance is checked ahead of receiveMission, since that call uses up the one claim and a
    // later tap would then pay nothing.
    if (state.done && !state.received &&
        !progress::fitsBalance(store().getInt(coins ? keys::kTotalPoint : keys::kTotalStone),
                               coins ? mission.coin : mission.stone)) {
        gv::message_box::show(
            localized(coins ? "popup_buy_error_coin_full" : "popup_buy_error_stone_full"), "");
        return;
    }
    // Only a done mission not yet received pays, and only once.
    if (!goods::receiveMission(store(), table_, mission)) return;
    auto* window =
        dynamic_cast<CB_GetItemWindowNode*>(readSharedLayout("CB_GetItemWindowNode.ccbi", this));
    if (window) {
        window->setPosition(0, 0);
        addChild(window, kWindowZ);
        if (coins)
            window->initFunction(mission.coin, 0, "scroll_coin_thumb_1.png", kFromMission);
        else
            window->initFunction(mission.stone, 1, "scroll_stone_thumb_1.png", kFromMission);
    } else {
        // No window to show it: the reward is paid all the same.
        progress::addBalance(store(), coins ? keys::kTotalPoint : keys::kTotalStone,
                             coins ? mission.coin : mission.stone);
    }
    // Follows both ways of paying, and refreshes only the counter of the kind that was paid.
    if (header()) {
        if (coins)
            header()->resetPointFunction();
        else
            header()->resetStoneFunction();
    }
    // Draws the row again from the store, which turns its button grey and its caption to the
    // received text.
    fillRow(cell, row);
}

void CB_ScrollMissionScene::btnGroupTabCallback(gv::Ref* sender) {
    pressButton(sender,
                [] { gv::message_box::show(localized("character_100_error_android"), ""); });
}

void CB_ScrollMissionScene::openTab(int table) {
    // The lambda takes copies, not this: the new scene replaces this one and must not depend on
    // its fields.
    const int shelf = shelf_;
    showScreenOf<CB_ScrollMissionScene>(
        className(), ScreenMove::Replace, 0,
        [shelf, table](CB_ScrollMissionScene* missions) { missions->initFunction(shelf, table); },
        this, false);
}

}  // namespace glintvale

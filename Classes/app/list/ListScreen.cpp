/*
 * Drives a scrolling list screen: it builds the table, answers the table's questions about its
 * rows, runs the purchase panel and reports how much of a collection is usable. A derived screen
 * supplies the rows through rowCount, rowHeight and fillRow, so its data must be ready before
 * buildTable, which loads the table at once. A tap goes through cellTapped to the screen's
 * rowTapped, which can open the panel; the confirm button then leads to confirmPurchase.
 * Positions, percentages and row looks come from the plain functions in ListRules, while levels,
 * flags and reports pass through the shared key-value store.
 */
#include "app/list/ListScreen.h"

#include <cstdint>

#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "actions/Actions.h"
#include "app/GameApp.h"
#include "app/HostBridge.h"
#include "app/HostCommands.h"
#include "app/LocalisedButton.h"
#include "app/Navigation.h"
#include "app/StoreKeys.h"
#include "app/list/ListRules.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "io/KeyValueStore.h"
#include "ui/MessageBox.h"

namespace glintvale {

namespace {
// Marks the picture that setPanelPicture added, so the next call can find and replace it.
constexpr int kPanelPictureTag = 1;
constexpr const char* kTableShadow = "scroll/scroll_table_shadow.png";
constexpr gv::Color3B kOfferColour{95, 95, 95};
constexpr gv::Color3B kRefuseColour{255, 0, 0};

void click() {
    gv::AudioEngine::instance().playEffect(kClickSound);
}

// A panel button's handler: disabled while it runs, as every button.
template <class Work>
void asButton(gv::Ref* sender, Work work) {
    // A sender that is not a menu item still gets its work done; only the disabling is skipped.
    auto* button = dynamic_cast<gv::MenuItem*>(sender);
    if (button) button->setEnabled(false);
    {
        // The inner block ends the action before the click sounds and before the button can be
        // pressed again.
        gv::StoreAction action;  // a purchase is one commit
        work();
    }
    click();
    // The button is touched again after the work, so confirmPurchase must not destroy it.
    if (button) button->setEnabled(true);
}

// Accepts null because a layout holds only the panel parts it uses, and the others stay unbound.
void show(gv::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

using List = ListScreen;

// An entry with a number binds one slot of a per-idol array, so "btnTab3" fills tabs_[3]. The five
// tab callbacks share one handler, which tells the tabs apart by their tag.
const LayoutBindings<List> List::kBindings{
    .members = {{"tableNode", &List::tableNode_},
                {"popupNode", &List::popupNode_},
                {"btnCover", &List::btnCover_},
                {"btnYes", &List::btnYes_},
                {"btnNo", &List::btnNo_},
                {"btnOk", &List::btnOk_},
                {"popupText", &List::popupText_},
                {"thumbNode", &List::thumbNode_},
                {"nameText", &List::nameText_},
                {"subText", &List::subText_},
                {"sub1Text", &List::sub1Text_},
                {"sub2Text", &List::sub2Text_},
                {"subNum1Text", &List::subNum1Text_},
                {"subNum2Text", &List::subNum2Text_},
                {"infoText", &List::infoText_},
                {"popupIcon1", &List::popupIcon1_},
                {"popupIcon2", &List::popupIcon2_},
                {"popupIconClock", &List::popupIconClock_},
                {"popupIconLevel", &List::popupIconLevel_},
                {"sub3Node", &List::sub3Node_},
                {"sub3Text", &List::sub3Text_},
                {"subNum3Text", &List::subNum3Text_},
                {"makeNumText", &List::makeNumText_},
                {"btnAdd", &List::btnAdd_},
                {"btnSubstract", &List::btnSubstract_},
                {"timeNode", &List::timeNode_},
                {"tabNode", &List::tabNode_},
                {"btnTab1", &List::tabs_, 1},
                {"btnTab2", &List::tabs_, 2},
                {"btnTab3", &List::tabs_, 3},
                {"btnTab4", &List::tabs_, 4},
                {"btnTab5", &List::tabs_, 5},
                {"lv1Text", &List::tabLevels_, 1},
                {"lv2Text", &List::tabLevels_, 2},
                {"lv3Text", &List::tabLevels_, 3},
                {"lv4Text", &List::tabLevels_, 4},
                {"lv5Text", &List::tabLevels_, 5}},
    .menuHandlers = {{"btnCoverCallback", &List::btnCoverCallback},
                     {"btnYesCallback", &List::btnYesCallback},
                     {"btnNoCallback", &List::btnNoCallback},
                     {"btnOkCallback", &List::btnOkCallback},
                     {"btnTab1Callback", &List::btnTabCallback},
                     {"btnTab2Callback", &List::btnTabCallback},
                     {"btnTab3Callback", &List::btnTabCallback},
                     {"btnTab4Callback", &List::btnTabCallback},
                     {"btnTab5Callback", &List::btnTabCallback}},
};

// --- the table --------------------------------------------------------------------

int ListScreen::numberOfRows(gv::TableView&) {
    return rowCount();
}

// The size is shared by all MyTableViewCell rows rather than kept per screen, which is why
// buildTable and cellForRow set it from rowHeight.
gv::Size ListScreen::cellSize(gv::TableView&) {
    return MyTableViewCell::cellSize();
}

gv::TableViewCell* ListScreen::cellForRow(gv::TableView& table, int row) {
    auto* cell = dynamic_cast<MyTableViewCell*>(table.dequeueCell());
    if (!cell) cell = MyTableViewCell::create();
    // Another list may have changed the shared height since.
    MyTableViewCell::setCellSize(rowHeight());
    // Set for reused cells as well: one that last showed grey row 3 may now stand for white row 4.
    cell->setLayerColor(list::rowColour(row));
    fillRow(*cell, row);
    return cell;
}

void ListScreen::cellTapped(gv::TableView&, gv::TableViewCell& cell) {
    auto* row = dynamic_cast<MyTableViewCell*>(&cell);
    if (!row) return;
    click();
    // Kept after the tap because confirmPurchase takes no argument and can read here which row the
    // open panel is about.
    tappedRow_ = row->row();
    gv::StoreAction action;  // a reward the row pays is one commit with its mark
    rowTapped(*row, tappedRow_);
}

void ListScreen::cellHighlighted(gv::TableView&, gv::TableViewCell& cell) {
    if (auto* row = dynamic_cast<MyTableViewCell*>(&cell)) row->onTap();
}

void ListScreen::cellUnhighlighted(gv::TableView&, gv::TableViewCell& cell) {
    if (auto* row = dynamic_cast<MyTableViewCell*>(&cell)) row->removeTap();
}

MyTableViewCell* ListScreen::cellAtRow(int row) const {
    // Null before buildTable has run and for a row the table has no cell for; callers must check.
    return table_ ? dynamic_cast<MyTableViewCell*>(table_->cellAtRow(row)) : nullptr;
}

void ListScreen::selectingCellFunction(int index) {
    for (int r = 0; r < rowCount(); ++r) {
        MyTableViewCell* cell = cellAtRow(r);
        if (!cell) continue;
        // The chosen row counts as usable even if rowIsUsable does not say so yet, so a row just
        // bought loses its price frame. An index of -1 matches no row and leaves none with the
        // caption.
        const list::RowLook look = list::rowLook(r == index || rowIsUsable(r), r == index);
        cell->visibleLineFunction(look.priceFrame);
        cell->visibleDetail1Function(look.priceFrame);
        cell->visibleDetail2Function(look.priceFrame);
        cell->visibleDetailFunction(look.caption);
        cell->visibleIcon9Function(look.caption);
    }
}

// --- building the screen ----------------------------------------------------------

void ListScreen::preparePanel() {
    closePanel();
    const std::string lang = GameApp::shared()->LocalizedCountry();
    localiseButton(btnYes_.get(), "scroll/scroll_btn_yes", lang);
    localiseButton(btnNo_.get(), "scroll/scroll_btn_no", lang);
    localiseButton(btnOk_.get(), "scroll/scroll_btn_ok", lang);
}

void ListScreen::buildTable(bool tabsShown) {
    const gv::Size design = gv::Director::instance().winSize();
    const bool banner = list::bannerShown(NativeCodeLauncher::hostShowsBanner(),
                                          gv::KeyValueStore::shared().getInt(keys::kDeleteAd));
    // On a 480-point height without tabs or banner the table is 316 high from y 56, so it ends at
    // 372, where the tabs would sit; with tabs it is 272 high and ends at 328. On 568 points the
    // layout gains 44 at either end: the table starts at y 12 and is 404 high.
    const list::Geometry g = list::geometry(design.height, tabsShown, banner);
    if (tabNode_) {
        tabNode_->setVisible(tabsShown);
        tabNode_->setPosition(0, g.tabY);
    }
    // Must come before the table is created and loaded, since cellSize answers with this shared
    // value.
    MyTableViewCell::setCellSize(rowHeight());
    table_ = gv::TableView::create(this, g.tableSize);
    table_->setDelegate(this);
    table_->setPosition(g.tablePosition);
    gv::Node* holder = tableNode_ ? tableNode_.get() : this;
    holder->addChild(table_);
    // Soft shadows where the rows meet the bars, the tabs and the strip.
    for (float y : {g.tablePosition.y + g.tableSize.height, g.tablePosition.y}) {
        auto* shadow = gv::Sprite::create(kTableShadow);
        // Anchored at its top left, a shadow hangs down from its y: the first falls over the top
        // rows, the second just below the table's lower edge. Order 1 draws them above the table.
        shadow->setAnchorPoint({0, 1});
        shadow->setPosition(g.tablePosition.x, y);
        holder->addChild(shadow, 1);
    }
    table_->reloadData();
}

void ListScreen::addBars(const std::string& title, gv::Color3B textColour, gv::Color3B barColour,
                         TitleLeftMode left, TitleRightMode right) {
    if (auto* menuBar = CB_GlobalMenuNode::addTo(this)) menuBar->enableButtonFunction(0);
    // The header and title bar are kept for later use; until this has run, reportCollection has no
    // title bar to write the percentage on.
    header_ = CB_GlobalHeaderNode::addTo(this);
    titleBar_ = CB_GlobalTitleNode::addTo(this, TitlePlace::BelowHeader);
    if (titleBar_) titleBar_->initTitleFunction(left, right, 0, title, textColour, barColour);
}

void ListScreen::fillTabs(int openIdol) {
    const auto& store = gv::KeyValueStore::shared();
    for (int idol : idols::kSolos) {
        if (gv::LabelBMFont* label = tabLevels_[idol].get()) {
            // The stored level is zero-based, so 4 reads "5". Widening to 64 bits before adding 1
            // keeps the largest int from overflowing.
            label->setString(
                std::to_string(std::int64_t{store.getInt(keys::characterLevel(idol))} + 1));
            // Measured after the text is set, because the scale depends on the new width: a label
            // 106 wide gets 53 / 106 * 0.36 = 0.18.
            label->setScale(list::tabLabelScale(label->contentSize().width));
        }
        // The open idol's tab cannot be pressed again; the others are enabled, which also undoes
        // the disabling in btnTabCallback.
        if (tabs_[idol]) tabs_[idol]->setEnabled(idol != openIdol);
    }
}

void ListScreen::showHintOnce(const char* flagKey, const std::string& messageKey) {
    auto& store = gv::KeyValueStore::shared();
    if (store.getInt(flagKey) == 1) return;
    // Stored and flushed before the message appears, so the hint does not come back if the app
    // ends while it is open.
    store.setInt(flagKey, 1);
    store.flush();
    GameApp* app = GameApp::shared();
    gv::message_box::show(app->LocalizedString(messageKey, ""),
                          app->LocalizedString("common_howto_hint", ""));
}

gv::MenuItemImage* ListScreen::tabButton(int idol) const {
    // The check comes before the indexing, so a number that is no solo idol gives null instead of
    // a read outside the tabs.
    return idols::isSolo(idol) ? tabs_[idol].get() : nullptr;
}

void ListScreen::btnTabCallback(gv::Ref* sender) {
    auto* tab = dynamic_cast<gv::MenuItem*>(sender);
    if (!tab) return;
    // Disabled first so the tab cannot be pressed twice while the screen changes. It is not
    // touched after openTab, which may rebuild the screen.
    tab->setEnabled(false);
    openTab(tab->tag());
    click();
}

// --- the panel ------------------------------------------------------------------------

void ListScreen::setPanelPicture(const std::string& path, gv::Vec2 position,
                                 std::optional<gv::Size> size, gv::Size frameSize) {
    gv::Node* holder = thumbNode_ ? thumbNode_.get() : popupNode_.get();
    if (!holder) return;
    // Without this, pictures of earlier items would pile up under the new one.
    holder->removeChildByTag(kPanelPictureTag);
    gv::Sprite* picture = path.empty() ? gv::Sprite::create() : gv::Sprite::create(path);
    // A sprite without a picture has no size of its own, so it takes the frame's; a given size
    // overrides either.
    if (path.empty()) picture->setContentSize(frameSize);
    if (size) picture->setContentSize(*size);
    picture->setPosition(position);
    holder->addChild(picture, 0, kPanelPictureTag);
}

void ListScreen::openPanel(PanelCase panelCase, const std::string& text) {
    const bool offer = panelCase == PanelCase::Offer;
    if (popupText_) {
        popupText_->setColor(panelCase == PanelCase::Refuse ? kRefuseColour : kOfferColour);
        popupText_->setString(text);
    }
    show(btnYes_.get(), offer);
    show(btnNo_.get(), offer);
    show(btnOk_.get(), !offer);
    show(btnCover_.get(), true);
    if (!popupNode_) return;
    popupNode_->setVisible(true);
    // Starts from nothing on every opening; the easing overshoots full size a little before
    // settling at 1.
    popupNode_->setScale(0);
    // A pop-in still running from an earlier opening would otherwise compete with the new one over
    // the scale.
    popupNode_->stopAllActions();
    popupNode_->runAction(gv::EaseBackOut::create(gv::ScaleTo::create(0.3f, 1)));
}

void ListScreen::closePanel() {
    show(popupNode_.get(), false);
    show(btnCover_.get(), false);
}

bool ListScreen::isPanelOpen() const {
    return popupNode_ && popupNode_->isVisible();
}

void ListScreen::btnYesCallback(gv::Ref* sender) {
    asButton(sender, [this] {
        // Closed before the purchase, so that a panel confirmPurchase opens, such as a notice,
        // stays on screen.
        closePanel();
        confirmPurchase();
    });
}

void ListScreen::btnNoCallback(gv::Ref* sender) {
    asButton(sender, [this] { closePanel(); });
}

void ListScreen::btnOkCallback(gv::Ref* sender) {
    asButton(sender, [this] { closePanel(); });
}

// --- collections ----------------------------------------------------------------------

void ListScreen::reportCollection(int usable, const std::string& storeKey,
                                  const std::string& achievementId) {
    auto& store = gv::KeyValueStore::shared();
    // The last stored value is read before it is overwritten below, as it decides whether the
    // achievement is shown. With 29 of 40 rows usable, 72.5 is cut to 72 for both the title and
    // the store. With all 40 usable, show is true unless 100 was already stored; with no rows the
    // result is 0.
    const list::CollectionReport report =
        list::collectionReport(usable, rowCount(), store.getInt(storeKey));
    // A missing title bar or number label skips only the display; the value is still stored and
    // sent.
    if (titleBar_ && titleBar_->haveNumText())
        titleBar_->haveNumText()->setString(list::percentText(report.shown));
    store.setInt(storeKey, report.stored);
    store.flush();
    commands::send(commands::setAchievement(achievementId, report.stored, report.show));
}

}  // namespace glintvale

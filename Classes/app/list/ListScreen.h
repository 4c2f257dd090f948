// What every scrolling list screen shares: the table between the title bar
// and the menu bar with rows of MyTableViewCell, the row colours and the
// touch highlight, the purchase panel with its three buttons (and the goods
// screens' count row) and the shield under it, the idol tabs, the bars, the
// first-visit hint, re-marking the chosen row and the collection percentage
// with its achievement report.
//
// A list screen derives from Screen<CB_…, ListScreen>, so this table binds
// the members and handlers every list layout may hold; a screen's layout
// holds those it uses. It then says what its rows are (rowHeight, rowCount,
// fillRow, rowTapped) and builds itself with the helpers below.
// docs/adding-a-screen.md ("List screens") walks through one.
#pragma once

#include <optional>
#include <string>

#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "app/Idols.h"
#include "app/Screen.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/Menu.h"
#include "ui/TableView.h"
#include "widgets/MyTableViewCell.h"

namespace glintvale {

class ListScreen : public Screen<ListScreen>,
                   public gv::TableViewDataSource,
                   public gv::TableViewDelegate {
public:
    static const LayoutBindings<ListScreen> kBindings;

    // The panel's buttons: confirm does the screen's purchase (confirmPurchase);
    // cancel and acknowledge close the panel. The cover swallows what misses.
    void btnYesCallback(gv::Ref* sender);
    void btnNoCallback(gv::Ref* sender);
    void btnOkCallback(gv::Ref* sender);
    void btnCoverCallback(gv::Ref*) {}
    // The tab's tag is the idol it opens (openTab).
    void btnTabCallback(gv::Ref* sender);

    // The table's data source and delegate.
    int numberOfRows(gv::TableView& table) override;
    gv::Size cellSize(gv::TableView& table) override;
    gv::TableViewCell* cellForRow(gv::TableView& table, int row) override;
    void cellTapped(gv::TableView& table, gv::TableViewCell& cell) override;
    void cellHighlighted(gv::TableView& table, gv::TableViewCell& cell) override;
    void cellUnhighlighted(gv::TableView& table, gv::TableViewCell& cell) override;

    // Re-marks the chosen row among the rows in view: it shows the "selected"
    // caption, the other usable rows show nothing at the right, the locked
    // ones their price frame. Rows out of view are built right when they come in.
    void selectingCellFunction(int index);

    // What the screen holds, for tests and play scripts.
    gv::TableView* table() const { return table_.get(); }
    MyTableViewCell* cellAtRow(int row) const;
    bool isPanelOpen() const;
    gv::MenuItemImage* panelCover() const { return btnCover_.get(); }
    CB_GlobalHeaderNode* header() const { return header_.get(); }
    CB_GlobalTitleNode* titleBar() const { return titleBar_.get(); }
    gv::Node* tabNode() const { return tabNode_.get(); }
    gv::MenuItemImage* tabButton(int idol) const;

protected:
    // --- what each list says ---------------------------------------------------
    virtual float rowHeight() const = 0;
    virtual int rowCount() const = 0;
    // Sets everything the row shows: a reused cell keeps its last row's.
    virtual void fillRow(MyTableViewCell& cell, int row) = 0;
    virtual void rowTapped(MyTableViewCell& cell, int row) = 0;
    // Rows whose item the player may use; their rows show no price.
    virtual bool rowIsUsable(int /*row*/) const { return false; }
    // The panel's confirm button, after the panel closed.
    virtual void confirmPurchase() {}
    // A tab was pressed: rebuild the screen for that idol.
    virtual void openTab(int /*idol*/) {}

    // --- building the screen ------------------------------------------------
    // The panel and its shield start hidden; its buttons speak the device
    // language.
    void preparePanel();
    // The table at the screen's row height, between the bars, under the tabs
    // when they are shown ("tabNode" is hidden otherwise).
    void buildTable(bool tabsShown);
    // The menu bar, the header and the title bar along the screen's edges.
    void addBars(const std::string& title, gv::Color3B textColour, gv::Color3B barColour,
                 TitleLeftMode left = TitleLeftMode::Home,
                 TitleRightMode right = TitleRightMode::None);
    // Each tab shows its idol's level; the tab of `idol` is the open one.
    void fillTabs(int openIdol);
    // Once ever for the flag: the screen's how-to message.
    void showHintOnce(const char* flagKey, const std::string& messageKey);

    // --- the panel --------------------------------------------------------------
    // The item's picture in "thumbNode" (in "popupNode" on a panel without
    // one): the one child with tag 1. An empty path leaves an empty frame of
    // frameSize.
    void setPanelPicture(const std::string& path, gv::Vec2 position, std::optional<gv::Size> size,
                         gv::Size frameSize);
    enum class PanelCase { Offer, Refuse, Notice };
    // Offer: the question in grey with confirm and cancel; refuse: the reason
    // in red with acknowledge; notice: a title in grey with acknowledge. The
    // panel pops in over the shield.
    void openPanel(PanelCase panelCase, const std::string& text);
    void closePanel();

    // --- collections --------------------------------------------------------------
    // "<percent>%" on the title bar for `usable` of the rows, stored under
    // storeKey and reported as achievement `achievementId`; the host shows it
    // the first time it reaches 100.
    void reportCollection(int usable, const std::string& storeKey,
                          const std::string& achievementId);

    // The row the player tapped last.
    int tappedRow_ = -1;

    gv::RefPtr<gv::Node> tableNode_, popupNode_, thumbNode_, timeNode_, tabNode_;
    gv::RefPtr<gv::MenuItemImage> btnCover_, btnYes_, btnNo_, btnOk_;
    gv::RefPtr<gv::LabelTTF> popupText_, nameText_, subText_, sub1Text_, sub2Text_;
    gv::RefPtr<gv::LabelBMFont> subNum1Text_, subNum2Text_, infoText_;
    gv::RefPtr<gv::Sprite> popupIcon1_, popupIcon2_;
    // The goods panel's third figure and its count row; the goods screens'
    // layouts hold them, and only the catalogue opens the panel with them.
    gv::RefPtr<gv::Sprite> popupIconClock_, popupIconLevel_;
    gv::RefPtr<gv::Node> sub3Node_;
    gv::RefPtr<gv::LabelTTF> sub3Text_;
    gv::RefPtr<gv::LabelBMFont> subNum3Text_, makeNumText_;
    gv::RefPtr<gv::MenuItemImage> btnAdd_, btnSubstract_;
    // By idol, 1 … 5.
    idols::PerPosition<gv::RefPtr<gv::MenuItemImage>> tabs_;
    idols::PerPosition<gv::RefPtr<gv::LabelBMFont>> tabLevels_;

private:
    gv::RefPtr<gv::TableView> table_;
    gv::RefPtr<CB_GlobalHeaderNode> header_;
    gv::RefPtr<CB_GlobalTitleNode> titleBar_;
};

}  // namespace glintvale

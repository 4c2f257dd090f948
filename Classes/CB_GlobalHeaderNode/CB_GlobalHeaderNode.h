// The header at the top of most screens: the current idol's name, level and
// experience gauge, and both balances. It is also the only writer of coins,
// stones, experience and sales: save… and use… change the store, set… and
// reset… change only what the header shows, so a screen can let the display
// run ahead of the store (or behind it) and line them up later.
#pragma once

#include "app/Screen.h"
#include "scene/Label.h"
#include "ui/Menu.h"

namespace glintvale {

class CB_GlobalHeaderNode : public Screen<CB_GlobalHeaderNode> {
public:
    static const LayoutBindings<CB_GlobalHeaderNode> kBindings;
    // Reads the header and adds it along the top edge of `screen` (a screen
    // already centred on the design area); null when its layout is missing.
    static CB_GlobalHeaderNode* addTo(gv::Node* screen);

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    // --- coins ------------------------------------------------------------------
    int getPointFunction();
    void savePointFunction(int amount);
    void usePointFunction(int amount);
    void setPointFunction(int amount);
    void resetPointFunction();
    // --- stones -----------------------------------------------------------------
    int getStoneFunction();
    void saveStoneFunction(int amount);
    void useStoneFunction(int amount);
    void setStoneFunction(int amount);
    void resetStoneFunction();
    // --- level and experience -------------------------------------------------
    int getLevelFunction();
    void setLevelFunction(int delta);
    int setNeedExpNum();
    int getNeedExpFunction() const { return neededExp_; }
    int getExpFunction();
    void setExpFunction(int amount);
    void saveExpFunction(int amount);
    // --- goods ------------------------------------------------------------------
    void saveGoodsPointFunction(const std::string& goodsKey, int coins, int idol);

    // Replaces the screen with a 0.5 s fade and clicks; false when the screen
    // could not be built and we stay.
    bool changeContentsFunction(const std::string& className);
    void btnPointCallback(gv::Ref* sender);
    void btnStoneCallback(gv::Ref* sender);
    // The cover only swallows touches meant for the screen below the header.
    void btnCoverCallback(gv::Ref*) {}

    // The values as shown, for screens and tests.
    int shownIdol() const { return shownIdol_; }
    int shownLevel() const { return shownLevel_; }
    int shownExp() const { return shownExp_; }
    int shownPoint() const { return shownPoint_; }
    int shownStone() const { return shownStone_; }

private:
    // Coins and stones are shown and changed the same way.
    struct Balance {
        const char* key;
        int CB_GlobalHeaderNode::*shown;
        gv::RefPtr<gv::LabelTTF> CB_GlobalHeaderNode::*label;
        gv::RefPtr<gv::Node> CB_GlobalHeaderNode::*icon;
        float widest;      // the label's slot, in points
        float pulseScale;  // the icon's jump when the shown value changes
    };
    static const Balance kCoins, kStones;
    int storedBalance(const Balance& balance);
    void saveBalance(const Balance& balance, int amount);
    void useBalance(const Balance& balance, int amount);
    void setBalance(const Balance& balance, int amount);
    void resetBalance(const Balance& balance);
    void drawBalance(const Balance& balance);
    void drawLevel();
    void drawExp();

    gv::RefPtr<gv::Node> statusNode_, expBar_, iconHeart_, iconPoint_, iconStone_, iconAddStone_;
    gv::RefPtr<gv::LabelTTF> pointText_, expText_, stoneText_, levelText_, nameText_;
    gv::RefPtr<gv::MenuItemImage> btnStone_, btnPoint_, btnCover_;

    int shownIdol_ = 0;
    int shownLevel_ = 0;
    int shownExp_ = 0;
    int neededExp_ = 0;
    int shownPoint_ = 0;
    int shownStone_ = 0;
};

using CB_GlobalHeaderNodeLoader = ScreenLoader<CB_GlobalHeaderNode>;

}  // namespace glintvale

// The story section's screen for the selected idol: her picture, love and
// clears, the chapter she reads next with its level and price, and the way
// into it (read, buy, resume, the ending again), the restart and the
// archive. It owns the idol's chapter progress: the ending chosen by love,
// a clear counted once with its rewards, a purchase, and the reset.
#pragma once

#include <string>

#include "app/Screen.h"
#include "app/story/StoryList.h"
#include "scene/Label.h"
#include "ui/ControlButton.h"
#include "ui/Menu.h"

namespace glintvale {

class CB_GlobalHeaderNode;

class CB_StoryTopScene : public Screen<CB_StoryTopScene> {
public:
    static const LayoutBindings<CB_StoryTopScene> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    // Continue, resume and the ending: the chapter under currentKey.
    void btnContinueCallback(gv::Ref* sender);
    void btnRestartCallback(gv::Ref* sender);
    void btnArchiveCallback(gv::Ref* sender);
    void btnYesCallback(gv::Ref* sender);
    void btnNoCallback(gv::Ref* sender);
    void btnOkCallback(gv::Ref* sender);
    // Buttons the layout holds and the screen keeps hidden.
    void btnAchivementCallback(gv::Ref* sender);
    void btnRankingCallback(gv::Ref* sender);
    void btnReloadCallback(gv::Ref* sender);

    // What the window is asking.
    enum class PopupMode { None = 0, Purchase = 1, Reset = 2 };

    int characterNo() const { return characterNo_; }
    const std::string& currentKey() const { return currentKey_; }
    bool cleared() const { return clearedFlag_; }
    PopupMode popupMode() const { return popupMode_; }

private:
    void countClearFunction(int percent);
    void showChapterFunction();
    // Replaces this screen with the chapter under currentKey.
    void openStoryFunction(const story::Chapter& chapter);
    void showPurchaseFunction(const story::Chapter& chapter);
    void showPopupFunction();
    void closePopupFunction();

    int characterNo_ = 0;
    std::string currentKey_;
    bool clearedFlag_ = false;
    PopupMode popupMode_ = PopupMode::None;
    story::StoryList storyList_;
    CB_GlobalHeaderNode* headerNode_ = nullptr;  // a child of this screen

    gv::RefPtr<gv::ControlButton> btnContinue_, btnEnding_, btnRestart_, btnArchive_;
    gv::RefPtr<gv::MenuItemImage> btnRanking_, btnAchivement_, btnReload_;
    gv::RefPtr<gv::Node> photoNode_, popupNode_, buyNode_;
    gv::RefPtr<gv::LabelTTF> titleText_, loveText_, clearText_, nextCaption_;
    gv::RefPtr<gv::LabelBMFont> loveNumText_, clearNumText_, subNum1Text_, subNum2Text_;
    gv::RefPtr<gv::LabelTTF> popupText_, popupResetText_, popupNameText_, popupSubText_;
    gv::RefPtr<gv::LabelBMFont> popupSubNum1Text_, popupSubNum2Text_;
    gv::RefPtr<gv::MenuItemImage> btnCover_, btnYes_, btnNo_, btnOk_;
};

using CB_StoryTopSceneLoader = ScreenLoader<CB_StoryTopScene>;

}  // namespace glintvale

// An idol's profile: her picture in either look, her texts and figures, the
// share buttons and the choice. Pushed over the character list.
#pragma once

#include "app/EntryPath.h"
#include "app/Screen.h"
#include "scene/Label.h"
#include "ui/ControlButton.h"
#include "ui/Menu.h"

namespace glintvale {

class CB_CharacterInfoScene : public Screen<CB_CharacterInfoScene> {
public:
    static const LayoutBindings<CB_CharacterInfoScene> kBindings;
    bool init() override;
    void onExit() override;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    // idol 1 … 5 or 100.
    void initFunction(int idol, EntryPath path);

    void btnChangeCallback(gv::Ref* sender);
    void btnOkCallback(gv::Ref* sender);
    void btnYesCallback(gv::Ref* sender);
    void btnNoCallback(gv::Ref* sender);
    void btnBackCallback(gv::Ref* sender);
    void btnLineCallback(gv::Ref* sender);
    void btnFacebookCallback(gv::Ref* sender);
    void btnTwitterCallback(gv::Ref* sender);
    // The cover swallows every touch under the confirmation panel.
    void btnCoverCallback(gv::Ref*) {}

    int shownLook() const { return shownLook_; }
    int chosenLook() const { return chosenLook_; }

private:
    void showPicture(int look);
    void chooseFunction();
    // The share text: the first-run text with the nickname, or the usual one
    // with the nickname and the level.
    std::string shareText(bool firstText) const;
    std::string screenshotPath();

    EntryPath path_ = EntryPath::FirstRun;
    int idol_ = 1;
    int shownLook_ = 0;
    int chosenLook_ = 0;
    gv::RefPtr<gv::Node> characterNode_, popupNode_, contentsNode_;
    gv::RefPtr<gv::LabelTTF> nameText_, nameSubText_, profileText_, profileSubText_, popupText_;
    gv::RefPtr<gv::LabelBMFont> levelText_, charmText_, salesText_, fansText_;
    // Captions of the four figures.
    gv::RefPtr<gv::LabelTTF> levelCaption_, charmCaption_, salesCaption_, fansCaption_;
    gv::RefPtr<gv::MenuItemImage> btnBack_, btnOk_, btnNo_, btnYes_, btnTwitter_, btnFacebook_,
        btnLine_, btnCover_;
    gv::RefPtr<gv::ControlButton> btnChange_;
};

using CB_CharacterInfoSceneLoader = ScreenLoader<CB_CharacterInfoScene>;

}  // namespace glintvale

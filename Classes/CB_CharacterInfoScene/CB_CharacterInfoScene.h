// An idol's profile: her picture in either look, her texts and figures, the
// share buttons and the choice. Pushed over the character list.
#pragma once

#include "app/ScreenLayer.h"
#include "scene/Label.h"
#include "ui/ControlButton.h"
#include "ui/Menu.h"

namespace glintvale {

class CB_CharacterInfoScene : public ScreenLayer {
public:
    static CB_CharacterInfoScene* create() {
        return gv::createAutoreleased<CB_CharacterInfoScene>();
    }
    bool init() override;
    void onExit() override;

    bool onAssignMember(gv::Ref* target, const std::string& memberName, gv::Node* node) override;
    gv::MenuItem::Callback onResolveMenuItemSelector(gv::Ref* target,
                                                     const std::string& name) override;
    gv::ControlButton::Handler onResolveControlSelector(gv::Ref* target,
                                                        const std::string& name) override;
    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    // idol 1 … 5 or 100; mode 1 first run, 2 from the settings.
    void initFunction(int idol, int mode);

    void btnChangeCallback(gv::Ref* sender);
    void btnOkCallback(gv::Ref* sender);
    void btnYesCallback(gv::Ref* sender);
    void btnNoCallback(gv::Ref* sender);
    void btnBackCallback(gv::Ref* sender);
    void btnLineCallback(gv::Ref* sender);
    void btnFacebookCallback(gv::Ref* sender);
    void btnTwitterCallback(gv::Ref* sender);

    int shownLook() const { return shownLook_; }
    int chosenLook() const { return chosenLook_; }

private:
    void showPicture(int look);
    void chooseFunction();
    // The share text: the first-run text with the nickname, or the usual one
    // with the nickname and the level.
    std::string shareText(bool firstText) const;
    std::string screenshotPath();

    int mode_ = 1;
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

class CB_CharacterInfoSceneLoader : public ScreenLoader<CB_CharacterInfoScene> {};

}  // namespace glintvale

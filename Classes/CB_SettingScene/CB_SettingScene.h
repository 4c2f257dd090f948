// The settings: music, sound effects and notifications switched on and off,
// the way to the name entry, the idol choice, the how-to pages and the
// contact screen, links and sharing. Opening it re-reports every score and
// achievement to the game service.
#pragma once

#include "app/Screen.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/ControlButton.h"

namespace glintvale {

class CB_SettingScene : public Screen<CB_SettingScene> {
public:
    static const LayoutBindings<CB_SettingScene> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    void btnBgmCallback(gv::Ref* sender);
    void btnSeCallback(gv::Ref* sender);
    void btnNotificationCallback(gv::Ref* sender);
    void btnNameCallback(gv::Ref* sender);
    void btnCharacterCallback(gv::Ref* sender);
    void btnHowtoCallback(gv::Ref* sender);
    void btnContactCallback(gv::Ref* sender);
    void btnReloadCallback(gv::Ref* sender);
    void btnRankingCallback(gv::Ref* sender);
    void btnAchivementCallback(gv::Ref* sender);
    void btnCpiCallback(gv::Ref* sender);
    void btnMoreCallback(gv::Ref* sender);
    void btnTwitterCallback(gv::Ref* sender);
    void btnFacebookCallback(gv::Ref* sender);
    void btnLineCallback(gv::Ref* sender);

private:
    gv::RefPtr<gv::ControlButton> btnBgm_, btnSe_, btnNotification_;
    gv::RefPtr<gv::Sprite> off1Spr_, off2Spr_, off3Spr_;
    gv::RefPtr<gv::ControlButton> btnName_, btnCharacter_, btnHowto_, btnContact_;
    gv::RefPtr<gv::ControlButton> btnCpi_, btnMore_;
    gv::RefPtr<gv::ControlButton> btnTwitter_, btnFacebook_, btnLine_;
    gv::RefPtr<gv::LabelTTF> shareText_;  // the caption over the sharing buttons
    // The game-service buttons, of either kind; this platform keeps them hidden.
    gv::RefPtr<gv::Node> btnRanking_, btnAchivement_, btnReload_, iconNew_;
};

using CB_SettingSceneLoader = ScreenLoader<CB_SettingScene>;

}  // namespace glintvale

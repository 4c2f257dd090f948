// The promotion: the player tweets about the current stage with the picture
// the home stage took on the way here, and for three hours more visitors come.
// Two promotions a day at most; declining ends the offers until tomorrow.
#pragma once

#include "app/Screen.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/ControlButton.h"

namespace glintvale {

class CB_PRScene : public Screen<CB_PRScene> {
public:
    static const LayoutBindings<CB_PRScene> kBindings;

    // 1 once the tweet was sent from the screen now shown; 0 when one is built.
    static int tweetFlgNum;
    // The screen shown now, if it is this one: the return from the background
    // goes through it.
    static CB_PRScene* liveInstance();

    ~CB_PRScene() override;
    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void onPause() {}
    void onResume();

    void btnTweetCallback(gv::Ref* sender);
    void btnYesCallback(gv::Ref* sender);
    void btnNoCallback(gv::Ref* sender);
    void gotoIndexFunction();

private:
    void showPictureFunction();

    gv::RefPtr<gv::Node> popupNode_, photoNode_;
    gv::RefPtr<gv::LabelTTF> popupTitleText_, popupText_;
    gv::RefPtr<gv::ControlButton> btnTweet_, btnYes_, btnNo_;
    std::string picturePath_;  // the screenshot shown, to let go of it on leaving
};

using CB_PRSceneLoader = ScreenLoader<CB_PRScene>;

}  // namespace glintvale

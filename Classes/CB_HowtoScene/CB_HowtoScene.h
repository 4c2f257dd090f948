// The pages of one how-to topic: a picture of the game and a few words each,
// turned with the next and previous buttons (or a tap on the picture), both
// of which go round from the last page to the first and back.
#pragma once

#include "CB_HowtoScene/HowtoPages.h"
#include "app/Screen.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/Menu.h"

namespace glintvale {

class CB_HowtoScene : public Screen<CB_HowtoScene> {
public:
    static const LayoutBindings<CB_HowtoScene> kBindings;

    bool init() override;
    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    void onExit() override;

    // Opens the topic at a page (from 0; the list opens every topic at 0).
    void initFunction(int topic, int firstPage);
    void pageChangeCallback();

    void btnNextCallback(gv::Ref* sender);
    void btnPrevCallback(gv::Ref* sender);
    void btnFullCallback(gv::Ref* sender);

    int topic() const { return topic_; }
    int page() const { return page_; }

private:
    int topic_ = 0;
    int pageCount_ = 1;
    int page_ = 0;  // from 0
    gv::RefPtr<gv::Sprite> picture_;
    gv::RefPtr<gv::MenuItemImage> btnNext_, btnPrev_, btnFull_;
    gv::RefPtr<gv::LabelBMFont> pageNumText_;
    gv::RefPtr<gv::Node> imgNode_;
    gv::RefPtr<gv::LabelTTF> pageDescriptionText_;
};

using CB_HowtoSceneLoader = ScreenLoader<CB_HowtoScene>;

}  // namespace glintvale

// The player's name entry: first-run mode on the first launch, settings mode
// from the settings screen.
#pragma once

#include "app/ScreenLayer.h"
#include "scene/Label.h"

namespace glintvale {

class CB_NameScene : public ScreenLayer {
public:
    static CB_NameScene* create() { return gv::createAutoreleased<CB_NameScene>(); }

    bool onAssignMember(gv::Ref* target, const std::string& memberName, gv::Node* node) override;
    // mode 1: first run; 0: from the settings.
    void initFunction(int mode);
    int mode() const { return mode_; }

private:
    int mode_ = 0;
    gv::RefPtr<gv::Node> popupNode_;
    gv::RefPtr<gv::LabelTTF> popupText_;
};

class CB_NameSceneLoader : public ScreenLoader<CB_NameScene> {};

}  // namespace glintvale

// The home stage: the current idol on its stage. This is the screen a
// returning player starts on.
#pragma once

#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "app/ScreenLayer.h"
#include "scene/Sprite.h"

namespace glintvale {

class CB_IndexScene : public ScreenLayer {
public:
    static CB_IndexScene* create() { return gv::createAutoreleased<CB_IndexScene>(); }
    bool init() override;

    bool onAssignMember(gv::Ref* target, const std::string& memberName, gv::Node* node) override;
    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    gv::RefPtr<gv::Sprite> backgroundSprite_;
    gv::RefPtr<CB_GlobalMenuNode> menuBar_;
    gv::RefPtr<CB_GlobalHeaderNode> header_;
};

class CB_IndexSceneLoader : public ScreenLoader<CB_IndexScene> {};

}  // namespace glintvale

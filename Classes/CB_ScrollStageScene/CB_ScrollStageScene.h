// The stage list of the current idol (or the group): the venues she can
// perform in, bought with coins as her level allows; the chosen one is where
// the home stage stands.
#pragma once

#include "app/list/CollectionList.h"

namespace glintvale {

class CB_ScrollStageScene : public Screen<CB_ScrollStageScene, CollectionList> {
public:
    static const LayoutBindings<CB_ScrollStageScene> kBindings;
    static const CollectionKind kCollection;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

protected:
    const CollectionKind& kind() const override { return kCollection; }
};

using CB_ScrollStageSceneLoader = ScreenLoader<CB_ScrollStageScene>;

}  // namespace glintvale

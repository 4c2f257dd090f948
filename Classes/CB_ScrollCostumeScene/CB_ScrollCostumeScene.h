// The costume list of an idol: her wardrobe, bought with coins as her level
// allows; the chosen costume is what she wears on the home stage. Opened for
// the group, it shows one tab per idol and starts with the first.
#pragma once

#include "app/list/CollectionList.h"

namespace glintvale {

class CB_ScrollCostumeScene : public Screen<CB_ScrollCostumeScene, CollectionList> {
public:
    static const LayoutBindings<CB_ScrollCostumeScene> kBindings;
    static const CollectionKind kCollection;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    // The idol whose wardrobe is shown; the group (100) or 0 shows idol 1's.
    void initFunction(int idol);

protected:
    const CollectionKind& kind() const override { return kCollection; }
    void openTab(int idol) override;
};

using CB_ScrollCostumeSceneLoader = ScreenLoader<CB_ScrollCostumeScene>;

}  // namespace glintvale

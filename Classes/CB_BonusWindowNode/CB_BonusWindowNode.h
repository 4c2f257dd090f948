// The daily bonus: a ten-day cycle of 300 coins a day, with 1 stone on the
// fifth day and 2 on the tenth, stamped one day at a time.
#pragma once

#include <array>

#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "app/ModalWindow.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

namespace glintvale {

inline constexpr int kBonusDays = 10;

struct BonusGrant {
    int coins = 0;
    int stones = 0;
};
// What day bonusId (0 … 9) of the cycle grants.
BonusGrant bonusGrant(int bonusId);
// The day after bonusId; the tenth day starts the cycle again.
int nextBonusId(int bonusId);

class CB_BonusWindowNode : public Screen<CB_BonusWindowNode, ModalWindow> {
public:
    static const LayoutBindings<CB_BonusWindowNode> kBindings;

    // Grants today's bonus from "bonusId", advances the cycle and starts the
    // stamp and pop-in animation, through the header's store operations;
    // header may be null when the screen has none yet: the grant then goes
    // to the store directly and the header shows it once it is built.
    void initFunction(CB_GlobalHeaderNode* header);
    void btnOkCallback(gv::Ref* sender) { closeFunction(sender); }

private:
    gv::RefPtr<gv::LabelBMFont> presentText_;
    gv::RefPtr<gv::MenuItemImage> btnOk_;
    gv::RefPtr<gv::Sprite> iconStone_, iconPoint_;
    std::array<gv::RefPtr<gv::Node>, kBonusDays> stamps_;
};

using CB_BonusWindowNodeLoader = ScreenLoader<CB_BonusWindowNode>;

}  // namespace glintvale

// The game's screen, bar and window classes: each is registered here once,
// under the name its type gives it.
#include "CB_AdWindowNode/CB_AdWindowNode.h"
#include "CB_BonusWindowNode/CB_BonusWindowNode.h"
#include "CB_CharacterInfoScene/CB_CharacterInfoScene.h"
#include "CB_CharacterListScene/CB_CharacterListScene.h"
#include "CB_ContactScene/CB_ContactScene.h"
#include "CB_GetItemWindowNode/CB_GetItemWindowNode.h"
#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "CB_GoodsScene/CB_GoodsScene.h"
#include "CB_HowtoListScene/CB_HowtoListScene.h"
#include "CB_HowtoScene/CB_HowtoScene.h"
#include "CB_IndexScene/CB_IndexScene.h"
#include "CB_NameScene/CB_NameScene.h"
#include "CB_OpeningScene/CB_OpeningScene.h"
#include "CB_PRScene/CB_PRScene.h"
#include "CB_ResetGoodsScene/CB_ResetGoodsScene.h"
#include "CB_ResetStoryScene/CB_ResetStoryScene.h"
#include "CB_ResumeScene/CB_ResumeScene.h"
#include "CB_ScrollCoinScene/CB_ScrollCoinScene.h"
#include "CB_ScrollCostumeScene/CB_ScrollCostumeScene.h"
#include "CB_ScrollGoodsScene/CB_ScrollGoodsScene.h"
#include "CB_ScrollMissionScene/CB_ScrollMissionScene.h"
#include "CB_ScrollPaidScene/CB_ScrollPaidScene.h"
#include "CB_ScrollPowerUpScene/CB_ScrollPowerUpScene.h"
#include "CB_ScrollScene/CB_ScrollScene.h"
#include "CB_ScrollSnsIconScene/CB_ScrollSnsIconScene.h"
#include "CB_ScrollStageScene/CB_ScrollStageScene.h"
#include "CB_ScrollStoryArchiveScene/CB_ScrollStoryArchiveScene.h"
#include "CB_ScrollWallpaperScene/CB_ScrollWallpaperScene.h"
#include "CB_SettingScene/CB_SettingScene.h"
#include "CB_ShopListScene/CB_ShopListScene.h"
#include "CB_StoneShopScene/CB_StoneShopScene.h"
#include "CB_StoryScene/CB_StoryScene.h"
#include "CB_StoryTopScene/CB_StoryTopScene.h"
#include "app/Navigation.h"

namespace glintvale {

namespace {
// The fold over the comma operator makes one ScreenCatalogue::add call per loader, left to right,
// so addAll<A, B>() runs add<A>() and then add<B>(). The loaders are types, not objects: the list
// is fixed when the program is compiled, and a misspelt name stops the build instead of failing at
// run time.
template <class... Loaders>
void addAll() {
    (ScreenCatalogue::add<Loaders>(), ...);
}
}  // namespace

// GameApp::init calls this, and the launch then asks for its first screen by class name, as in
// "CB_IndexScene". A new screen, bar or window needs two things here: the include of its header
// and its loader in this list. Each loader stands in the list once; naming one twice would call
// add for it twice. The three groups are for the reader only, as all the loaders go through the
// same call. The last entry takes no comma after it, because a template argument list allows none.
void registerGameClasses() {
    addAll<
        // screens
        CB_IndexSceneLoader, CB_ResumeSceneLoader, CB_OpeningSceneLoader, CB_NameSceneLoader,
        CB_CharacterListSceneLoader, CB_CharacterInfoSceneLoader, CB_ScrollSceneLoader,
        CB_ScrollStageSceneLoader, CB_ScrollCostumeSceneLoader, CB_SettingSceneLoader,
        CB_HowtoListSceneLoader, CB_HowtoSceneLoader, CB_ContactSceneLoader, CB_PRSceneLoader,
        CB_StorySceneLoader, CB_StoryTopSceneLoader, CB_ResetStorySceneLoader,
        CB_ScrollStoryArchiveSceneLoader, CB_ScrollPowerUpSceneLoader,
        CB_ScrollWallpaperSceneLoader, CB_ScrollSnsIconSceneLoader, CB_ShopListSceneLoader,
        CB_ScrollCoinSceneLoader, CB_StoneShopSceneLoader, CB_ScrollPaidSceneLoader,
        CB_GoodsSceneLoader, CB_ResetGoodsSceneLoader, CB_ScrollGoodsSceneLoader,
        CB_ScrollMissionSceneLoader,
        // bars
        CB_GlobalHeaderNodeLoader, CB_GlobalMenuNodeLoader, CB_GlobalTitleNodeLoader,
        // windows
        CB_AdWindowNodeLoader, CB_BonusWindowNodeLoader, CB_GetItemWindowNodeLoader>();
}

}  // namespace glintvale

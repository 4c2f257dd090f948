// The catalogue of the game's screen classes.
#include "CB_AdWindowNode/CB_AdWindowNode.h"
#include "CB_BonusWindowNode/CB_BonusWindowNode.h"
#include "CB_CharacterInfoScene/CB_CharacterInfoScene.h"
#include "CB_CharacterListScene/CB_CharacterListScene.h"
#include "CB_GetItemWindowNode/CB_GetItemWindowNode.h"
#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "CB_IndexScene/CB_IndexScene.h"
#include "CB_NameScene/CB_NameScene.h"
#include "CB_OpeningScene/CB_OpeningScene.h"
#include "CB_ResumeScene/CB_ResumeScene.h"
#include "app/Navigation.h"
#include "layout/NodeLoader.h"

namespace glintvale {

void registerGameClasses() {
    ScreenCatalogue::add("CB_IndexScene", CB_IndexSceneLoader::loader);
    ScreenCatalogue::add("CB_ResumeScene", CB_ResumeSceneLoader::loader);
    ScreenCatalogue::add("CB_OpeningScene", CB_OpeningSceneLoader::loader);
    ScreenCatalogue::add("CB_NameScene", CB_NameSceneLoader::loader);
    ScreenCatalogue::add("CB_CharacterListScene", CB_CharacterListSceneLoader::loader);
    ScreenCatalogue::add("CB_CharacterInfoScene", CB_CharacterInfoSceneLoader::loader);
    auto& shared = gv::NodeLoaderLibrary::shared();
    shared.registerNodeLoader("CB_GlobalHeaderNode", CB_GlobalHeaderNodeLoader::loader());
    shared.registerNodeLoader("CB_GlobalMenuNode", CB_GlobalMenuNodeLoader::loader());
    shared.registerNodeLoader("CB_GlobalTitleNode", CB_GlobalTitleNodeLoader::loader());
    shared.registerNodeLoader("CB_AdWindowNode", CB_AdWindowNodeLoader::loader());
    shared.registerNodeLoader("CB_BonusWindowNode", CB_BonusWindowNodeLoader::loader());
    shared.registerNodeLoader("CB_GetItemWindowNode", CB_GetItemWindowNodeLoader::loader());
}

}  // namespace glintvale

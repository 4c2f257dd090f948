// The catalogue of the game's screen classes.
#include "CB_IndexScene/CB_IndexScene.h"
#include "CB_NameScene/CB_NameScene.h"
#include "CB_OpeningScene/CB_OpeningScene.h"
#include "app/Navigation.h"

namespace glintvale {

void registerGameClasses() {
    ScreenCatalogue::add("CB_IndexScene", CB_IndexSceneLoader::loader);
    ScreenCatalogue::add("CB_OpeningScene", CB_OpeningSceneLoader::loader);
    ScreenCatalogue::add("CB_NameScene", CB_NameSceneLoader::loader);
}

}  // namespace glintvale

/*
 * Shows the archived chapters of the idols and replays the one tapped. onNodeLoaded turns the
 * stored archive pieces into rows_ with the help of each idol's story list, and the table is drawn
 * from those rows. A tap takes the chapter out of the stored archive and then replaces this scene
 * with the reader.
 */
#include "CB_ScrollStoryArchiveScene/CB_ScrollStoryArchiveScene.h"

#include <map>

#include "CB_StoryScene/CB_StoryScene.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Idols.h"
#include "app/Navigation.h"
#include "io/KeyValueStore.h"
#include "ui/MessageBox.h"

namespace glintvale {

namespace {

std::string faceIcon(int idol) {
    return "common_tab_icon_face_" + std::to_string(idol) + ".png";
}
}  // namespace

const LayoutBindings<CB_ScrollStoryArchiveScene> CB_ScrollStoryArchiveScene::kBindings{};

void CB_ScrollStoryArchiveScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kArchive));
    preparePanel();
    GameApp* app = GameApp::shared();
    const std::string lang = app->LocalizedCountry();
    // The lists are read up front because the archive mixes idols. The lookup returns references
    // into this map, which therefore has to outlive the archiveRows call; an idol without a list
    // would get an empty one from operator[].
    std::map<int, story::StoryList> lists;
    for (int idol : idols::kEntries) lists[idol] = story::StoryList::read(idol, lang);
    rows_ =
        story::archiveRows(story::archivePieces(gv::KeyValueStore::shared()),
                           [&lists](int idol) -> const story::StoryList& { return lists[idol]; });
    buildTable(false);
    addBars(app->LocalizedString("global_title_story_archive", ""), {255, 255, 255}, {85, 195, 220},
            TitleLeftMode::StoryTop);
    gv::message_box::show(app->LocalizedString("story_archive_alert", ""),
                          app->LocalizedString("story_archive_alert_title", ""));
}

void CB_ScrollStoryArchiveScene::fillRow(MyTableViewCell& cell, int row) {
    const story::ArchiveRow& entry = rows_.at(static_cast<std::size_t>(row));
    cell.setTextString(entry.chapter.name);
    cell.setImagePath(faceIcon(entry.idol), list::kNoUnderlay);
    cell.visibleLineFunction(false);
    cell.visibleDetail1Function(false);
    cell.visibleDetail2Function(false);
    cell.visibleDetailFunction(false);
    cell.visibleIcon9Function(false);
    cell.visibleInfoFunction(false);
}

void CB_ScrollStoryArchiveScene::rowTapped(MyTableViewCell&, int row) {
    // A copy, since the lambda below carries it over to the scene that replaces this one.
    const story::ArchiveRow entry = rows_.at(static_cast<std::size_t>(row));
    story::removeFromArchive(gv::KeyValueStore::shared(),
                             story::archiveEntry(entry.idol, entry.chapterKey));
    showScreenOf<CB_StoryScene>(
        "CB_StoryScene", ScreenMove::Replace, 0.5f,
        [entry](CB_StoryScene* scene) {
            // The replay key stands where the following chapter's key would, which makes
            // normalReading() false in the story scene.
            scene->initFunction(entry.idol, entry.chapterKey, kReplayNextKey);
        },
        this, false);
}

}  // namespace glintvale

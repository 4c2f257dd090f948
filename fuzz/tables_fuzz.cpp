// The game's data tables: the bytes are a table file, read as the game reads
// its tables (through the file system), then handed to every reader of one:
// experience, addresses, stages and costumes with their lists, speech
// bubbles and body picture numbers, goods and missions, the shops' power-ups,
// wallpapers, icons and coin packs, and a story list followed from chapter
// to chapter.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "CB_IndexScene/IndexParts.h"
#include "FuzzFolder.h"
#include "app/Addresses.h"
#include "app/Progress.h"
#include "app/goods/GoodsTables.h"
#include "app/list/ItemTable.h"
#include "app/shop/ShopTables.h"
#include "app/stage/StageTables.h"
#include "app/story/StoryList.h"
#include "core/Log.h"
#include "io/PropertyList.h"

namespace glintvale {
namespace {

const std::string& tablePath() {
    static const FuzzFolder dir("glintvale-tables-fuzz");
    static const std::string path = dir.path() + "table.plist";
    return path;
}

// Half the pictures are there, so both the found and the missing path run.
bool somePicturesExist(const std::string& path) {
    return path.size() % 2 == 0;
}

void readAsEveryTable(const gv::Value& table, const std::string& name) {
    constexpr const char* language = "ja";
    for (const auto& kind : {list::ItemTableKind{"thumbnail/stage", "max_visitor", false, false},
                             list::ItemTableKind{"thumbnail/costume", "charm", true, true}})
        (void)list::readItems(table, kind, language, name, somePicturesExist);
    (void)stage::readStageEntry(table, "0", language, name);
    (void)stage::readCostumeEntry(table, "0", name);
    for (const auto& [key, entry] : table.asMap()) {
        (void)stage::readStageEntry(table, key, language, name);
        (void)stage::readCostumeEntry(table, key, name);
        (void)index_stage::costumePicture("index_chara_body/character_1/" + key, "c_1", table);
    }
    for (const gv::Value& entry : table.asVector())
        (void)index_stage::bubbleLine(entry, language, "Hoshino", "Aoi");

    (void)goods::readGoodsTable(table, 1, language, name);
    (void)goods::readMissionTable(table, name);

    (void)shop::readPowerUps(table, language, name);
    (void)shop::readShopItems(table, language, name, shop::kWallpaperPicture, somePicturesExist);
    (void)shop::readIcons(table, language, name, somePicturesExist);

    const auto story = story::StoryList::fromTable(table, language, name);
    // A "next" that loops is the list's own fault; the walk stops anyway.
    const story::Chapter* chapter = story.find(story::kFirstChapter);
    for (int step = 0; chapter && step < 64; ++step) chapter = story.find(chapter->next);
}

}  // namespace
}  // namespace glintvale

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    const std::string& path = glintvale::tablePath();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    (void)glintvale::progress::readExpTable(path);
    (void)glintvale::Addresses(path).get(glintvale::Addresses::kFaqPage);
    if (auto table = gv::readPropertyList(path)) glintvale::readAsEveryTable(*table, path);
    return 0;
}

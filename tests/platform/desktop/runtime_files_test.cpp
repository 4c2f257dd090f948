// The game target builds everything the game reads. The files the game names
// are gathered from what it reads (its layouts, its tables through its own
// readers, its story lists and chapters through its own interpreter, its
// how-to pages) and from the file names written in its code; each must be in
// the built resource tree for both languages, and be made by building the
// `glintvale` target alone, which is what scripts/play.sh builds.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CB_HowtoScene/HowtoPages.h"
#include "CB_ScrollCostumeScene/CB_ScrollCostumeScene.h"
#include "CB_ScrollStageScene/CB_ScrollStageScene.h"
#include "Classes/app/story/StoryRecorder.h"
#include "app/Idols.h"
#include "app/StringsTable.h"
#include "app/goods/GoodsTables.h"
#include "app/list/ItemTable.h"
#include "app/shop/ShopTables.h"
#include "app/stage/StageTables.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "support/TempDir.h"

namespace glintvale::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kTree = GV_TEST_RESOURCES;
const fs::path kSources = fs::path(GV_TEST_SOURCE_DIR) / "..";
constexpr const char* kLanguages[] = {"ja", "en"};

// A name the game asks for, and where the name comes from (for the report).
using Named = std::map<std::string, std::string>;

void searchIn(const std::string& language) {
    auto& files = gv::FileUtils::instance();
    files.reset();
    files.setResourceRoot(kTree.string());
    files.setSearchPaths({"hd", language + ".lproj"});
}

// Resource file names written in a text: quoted, ending in a resource kind.
std::vector<std::string> quotedFileNames(const std::string& text) {
    static const std::regex name("\"([A-Za-z0-9_./%-]+\\.(png|jpg|fnt|ttf|mp3|sam|ccbi|plist))\"");
    std::vector<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it)
        out.push_back((*it)[1]);
    return out;
}

void fromLayouts(Named& named) {
    for (const auto& entry : fs::directory_iterator(kTree / "hd"))
        if (entry.path().extension() == ".ccbi")
            for (const std::string& file :
                 quotedFileNames(gv::testing::readBytes(entry.path().string())))
                named.emplace(file, "layout " + entry.path().filename().string());
}

// Whole names in the game's code. Forms with a "%" are filled from data and
// gathered below; a bare ending (".png") is not a name.
void fromCode(Named& named) {
    for (const auto& entry : fs::recursive_directory_iterator(kSources / "Classes")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        for (const std::string& file :
             quotedFileNames(gv::testing::readBytes(entry.path().string()))) {
            if (file.find('%') != std::string::npos || file[0] == '.' || file[0] == '_') continue;
            if (file == "screenshot.jpg") continue;  // written by the game, not read
            named.emplace(file, fs::relative(entry.path(), kSources).string());
        }
    }
}

void fromHowto(Named& named) {
    const std::string file = "ja.lproj/Localizable.strings";
    const StringsTable strings =
        StringsTable::parse(gv::testing::readBytes((kTree / file).string()), file);
    int topics = 0;
    for (int topic = 1; !strings.lookup(howto::titleKey(topic), "").empty(); ++topic) {
        ++topics;
        for (int page = 0; page < howto::pageCount(topic); ++page)
            named.emplace(howto::pictureName(topic, page), "how-to topic " + std::to_string(topic));
    }
    EXPECT_GE(topics, 4);
}

// The tables, read by the game's own readers; each picture they look for is
// noted (and said to be there, so nothing is logged for it here).
void fromTables(Named& named, const std::string& language) {
    searchIn(language);
    for (int table : idols::kEntries)
        for (const goods::GoodsItem& item :
             goods::readGoodsTable(stage::readDataTable(goods::goodsTableName(table)), table,
                                   language, goods::goodsTableName(table))
                 .items)
            named.emplace(goods::goodsPicture(table, item.file), goods::goodsTableName(table));
    const auto note = [&named](const std::string& table) {
        return [&named, table](const std::string& path) {
            named.emplace(path, table);
            return true;
        };
    };
    for (const CollectionKind* kind :
         {&CB_ScrollStageScene::kCollection, &CB_ScrollCostumeScene::kCollection})
        for (int idol : idols::kEntries) {
            const std::string table = kind->tableName(idol);
            if (!fs::exists(kTree / "hd" / table)) continue;  // the group wears the five's
            list::readItems(stage::readDataTable(table), kind->table, language, table, note(table));
        }
    using shop::readShopItems;
    readShopItems(stage::readDataTable(shop::kWallpaperTable), language, shop::kWallpaperTable,
                  shop::kWallpaperPicture, note(shop::kWallpaperTable));
    readShopItems(stage::readDataTable(shop::kWallpaperTable), language, shop::kWallpaperTable,
                  shop::kPaidWallpaperPicture, note(shop::kWallpaperTable));
    readShopItems(stage::readDataTable(shop::kCoinTable), language, shop::kCoinTable,
                  shop::kCoinPackPicture, note(shop::kCoinTable));
    shop::readIcons(stage::readDataTable(shop::kIconTable), language, shop::kIconTable,
                    note(shop::kIconTable));
    gv::clearLoggedLines();
}

// A view that notes every file a reading loads, shows or plays.
class FileRecorder : public StoryRecorder {
public:
    explicit FileRecorder(std::set<std::string>& files) : files_(files) {}
    void loadSlot(int slot, const std::string& animFile) override {
        files_.insert(animFile);
        StoryRecorder::loadSlot(slot, animFile);
    }
    void showPicture(StoryPicture which, const std::string& path) override {
        files_.insert(path);
        StoryRecorder::showPicture(which, path);
    }
    void playMusic(const std::string& path) override { files_.insert(path); }
    void playSound(const std::string& path) override { files_.insert(path); }

private:
    std::set<std::string>& files_;
};

// Every path through a script, one reading per choice.
std::set<std::string> filesOf(const gv::Value& script, const StoryOptions& options) {
    std::set<std::string> files;
    for (int choice = 1; choice <= 3; ++choice) {
        gv::KeyValueStore store;
        store.open(":memory:");
        FileRecorder view(files);
        StoryInterpreter reader(script, options, store, view);
        readToTheEnd(reader, view, choice);
    }
    return files;
}

void fromStory(Named& named, const std::string& language) {
    searchIn(language);
    for (const std::string& file :
         filesOf(stage::readDataTable("plist/story_op.plist"), StoryOptions::opening()))
        named.emplace(file, "plist/story_op.plist");
    for (int idol : idols::kEntries) {
        const std::string list = "plist/story_list_" + std::to_string(idol) + ".plist";
        named.emplace(list, "the story top");
        const gv::Value chapters = stage::readDataTable(list);
        for (const auto& [key, entry] : chapters.asMap()) {
            const std::string chapter =
                "plist/story/" + std::to_string(idol) + "/" + key + ".plist";
            named.emplace(chapter, list);
            for (const std::string& file :
                 filesOf(stage::readDataTable(chapter), StoryOptions::replay(idol, key)))
                named.emplace(file, chapter);
        }
    }
    gv::clearLoggedLines();
}

// What building the game target makes, relative to the build tree: every
// file node of Ninja's graph under `glintvale` (the labels of its dot form).
std::set<std::string> builtByTheGame() {
    std::set<std::string> out;
    const std::string cmd =
        std::string(GV_TEST_NINJA) + " -C " + GV_TEST_BUILD_DIR + " -t graph glintvale";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    if (!pipe) return out;
    static const std::regex label("\\[label=\"([^\"]+)\"");
    char line[4096];
    while (std::fgets(line, sizeof line, pipe.get())) {
        std::cmatch m;
        if (std::regex_search(line, m, label)) out.insert(m[1]);
    }
    return out;
}

TEST(RuntimeFiles, EveryFileTheGameNamesIsBuiltByTheGameTarget) {
    gv::setLogEcho(false);
    Named named;
    fromLayouts(named);
    fromCode(named);
    fromHowto(named);
    for (const char* language : kLanguages) {
        fromTables(named, language);
        fromStory(named, language);
    }
    // Sanity: each source gave what it should.
    for (const char* sample :
         {"window/common_cover.png", "CB_GlobalHeaderNode.ccbi", "howto_img_1_1_ja.png",
          "thumbnail/goods/1/1.png", "thumbnail/stage/c_1.png", "download/sns/sns_1_1.png",
          "story/character/momoka/momoka.sam", "plist/story/1/0.plist"}) {
        EXPECT_TRUE(named.count(sample)) << sample;
    }

    const bool ninja = std::string(GV_TEST_GENERATOR).find("Ninja") != std::string::npos;
    const std::set<std::string> built = ninja ? builtByTheGame() : std::set<std::string>{};
    if (ninja) {
        EXPECT_GT(built.size(), named.size());
    }
    const fs::path build = GV_TEST_BUILD_DIR;
    const fs::path tree = fs::relative(kTree, build);
    for (const auto& [file, from] : named) {
        for (const char* language : kLanguages) {
            // Found as the game finds it: in hd/ first, then the language's folder.
            fs::path found = tree / "hd" / file;
            if (!fs::is_regular_file(build / found))
                found = tree / (std::string(language) + ".lproj") / file;
            EXPECT_TRUE(fs::is_regular_file(build / found))
                << file << " (" << language << "), named by " << from << ", is not built";
            if (ninja) {
                EXPECT_TRUE(built.count(found.string()))
                    << found.string() << ", named by " << from
                    << ", is not built by the glintvale target";
            }
        }
    }
}

}  // namespace
}  // namespace glintvale::testing

// The list screens on a running scene with the game's classes, a fresh store
// and small tables of the test's own, found before the game's: rows whose
// numbers the tests choose.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/list/ListScreen.h"
#include "io/FileUtils.h"
#include "support/WindowFixture.h"

namespace glintvale::testing {

// One row of a fixture table.
struct Row {
    int level = 1;
    int coin = 0;
    bool open = false;
    std::string file = "c_1";  // a picture the build makes
};

// What a row shows at the right (ListFixture::right).
enum class Right { Price, Caption, Nothing, Mixed };

class ListFixture : public WindowFixture {
protected:
    void SetUp() override {
        gv::Application::setCurrentLanguage(gv::Language::English);
        WindowFixture::SetUp();
        tables_ = dir_ / "tables";
        std::filesystem::create_directories(tables_ / "plist");
        auto& files = gv::FileUtils::instance();
        files.setSearchPaths(
            {std::filesystem::relative(tables_, files.resourceRoot()).string(), "hd"});
        store().setInt("hintStageFlg", 1);
        store().setInt("hintCostumeFlg", 1);
    }

    // "plist/<name>_<idol>.plist" with rows "1", "2", … (ids 0, 1, … for costumes).
    void writeTable(const std::string& name, int idol, const std::vector<Row>& rows,
                    const std::string& extra = "") {
        std::string entries;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            const std::string n = std::to_string(i + 1);
            entries += "<key>" + n + "</key><dict>" + names("Item " + n, "品 " + n, "About " + n) +
                       field("coin", r.coin) + field("level", r.level) + field("file", r.file) +
                       "<key>open</key><" + (r.open ? "true" : "false") + "/>" +
                       field("max_visitor", 30 + static_cast<int>(i)) +
                       field("charm", 5 * static_cast<int>(i)) + "<key>id</key><integer>" +
                       std::to_string(i) + "</integer></dict>\n";
        }
        writePlist("plist/" + name + "_" + std::to_string(idol) + ".plist", entries + extra);
    }
    // A table file of the test's own under that name ("plist/shop_sns.plist"),
    // the dictionary's entries given as they are written.
    void writePlist(const std::string& fileName, const std::string& entries) {
        std::ofstream out(tables_ / fileName);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
            << entries << "</dict></plist>\n";
    }
    // Entry fields as a table file writes them.
    static std::string field(const std::string& key, const std::string& text) {
        return "<key>" + key + "</key><string>" + text + "</string>";
    }
    static std::string field(const std::string& key, int number) {
        return field(key, std::to_string(number));
    }
    // The name in both languages, and the English description.
    static std::string names(const std::string& en, const std::string& ja,
                             const std::string& about) {
        return "<key>name</key><dict><key>en</key><string>" + en +
               "</string><key>ja</key><string>" + ja +
               "</string></dict><key>description</key><dict><key>en</key><string>" + about +
               "</string><key>ja</key><string>説明</string></dict>";
    }

    // A new running scene in place of the last one (the last screen leaves).
    void freshScene() {
        scene_ = gv::Scene::create();
        gv::Director::instance().replaceScene(scene_);
        frames();
    }

    // The screen as navigation shows it, on the running scene.
    template <class T>
    T* show(const std::string& className, const std::function<void(T*)>& init = {}) {
        auto* screen = dynamic_cast<T*>(readScreen(className, nullptr));
        EXPECT_TRUE(screen) << className;
        if (!screen) return nullptr;
        if (init) init(screen);
        screen->setPosition(screen->position() + centringOffset());
        scene_->addChild(screen);
        frames();
        return screen;
    }

    // Rows are tapped in their middle: keep to rows wholly in view.
    static void tapRow(ListScreen& list, int row) {
        MyTableViewCell* cell = list.cellAtRow(row);
        ASSERT_NE(cell, nullptr) << "row " << row << " is not in view";
        tap(centreOf(cell));
    }
    // What a row shows at the right: its price frame (line picture, level and
    // price), the caption on its button, nothing, or a mix that no state has.
    static Right right(const MyTableViewCell& cell) {
        const bool line = cell.getLineSprite()->isVisible(),
                   level = cell.getDetail1Label()->isVisible(),
                   price = cell.getDetail2Label()->isVisible(),
                   caption = cell.getDetailLabel()->isVisible(),
                   button = cell.getIcon9Sprite()->isVisible();
        if (line && level && price && !caption && !button) return Right::Price;
        if (!line && !level && !price && caption && button) return Right::Caption;
        if (!line && !level && !price && !caption && !button) return Right::Nothing;
        return Right::Mixed;
    }
    static gv::Texture2D* picture(const std::string& name) {
        return gv::TextureCache::instance().addImage(name);
    }

    std::filesystem::path tables_;
};

}  // namespace glintvale::testing

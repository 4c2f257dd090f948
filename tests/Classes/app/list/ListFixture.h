// The list screens on a running scene with the game's classes, a fresh store
// and small stage and costume tables of the test's own, found before the
// game's: rows whose numbers the tests choose.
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
        std::ofstream out(tables_ / "plist" / (name + "_" + std::to_string(idol) + ".plist"));
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            out << "<key>" << i + 1 << "</key><dict>"
                << "<key>name</key><dict><key>en</key><string>Item " << i + 1
                << "</string><key>ja</key><string>品 " << i + 1 << "</string></dict>"
                << "<key>description</key><dict><key>en</key><string>About " << i + 1
                << "</string><key>ja</key><string>説明</string></dict>"
                << "<key>coin</key><string>" << r.coin << "</string>"
                << "<key>level</key><string>" << r.level << "</string>"
                << "<key>file</key><string>" << r.file << "</string>"
                << "<key>open</key><" << (r.open ? "true" : "false") << "/>"
                << "<key>max_visitor</key><string>" << 30 + i << "</string>"
                << "<key>charm</key><string>" << 5 * i << "</string>"
                << "<key>id</key><integer>" << i << "</integer></dict>\n";
        }
        out << extra << "</dict></plist>\n";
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

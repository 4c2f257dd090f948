// The goods catalogue and the missions on a running scene, with goods and
// mission tables of the test's own for idol 1.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "support/ListFixture.h"

namespace glintvale::testing {

// Writes goods and mission tables from short row structs as plist files into the test's own
// folder, which the base fixture puts ahead of the game's tables in the search path. A test first
// lets SetUp open the store and create that folder, then writes its tables, then shows a screen
// that reads them. The two static helpers look nodes up by name to tell what the screen shows.
struct GoodsRow {
    int level = 1;
    int coin = 0;
    int coinMake = 40;
    int coinSell = 90;
    bool open = false;
    // Kept as text and written unchanged, so a row can also hold a value that is no number.
    const char* timeMake = "600";
};

struct MissionRow {
    const char* item;
    int target;
    int coin;
    int stone;
};

class GoodsListFixture : public ListFixture {
protected:
    // The base goes first: it opens the store and creates the plist folder that the writers below
    // need.
    void SetUp() override {
        ListFixture::SetUp();
        store().setInt("hintGoodsFlg", 1);
        store().setInt("hintMissionFlg", 1);
        store().setInt("howtoGoodsFlg", 1);
        store().setInt("goodsShelf", 2);
    }
    // "plist/goods_<table>.plist": items "1", "2", … whose pictures are the game's.
    void writeGoods(int table, const std::vector<GoodsRow>& rows) {
        // Opening truncates, so a second call for the same table replaces its rows.
        std::ofstream out(tables_ / "plist" / ("goods_" + std::to_string(table) + ".plist"));
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const GoodsRow& r = rows[i];
            // Keys count from 1: rows[0] becomes entry "1", named "Goods 1" with file "1".
            out << "<key>" << i + 1 << "</key><dict>"
                << "<key>name</key><dict><key>en</key><string>Goods " << i + 1
                << "</string><key>ja</key><string>グッズ " << i + 1 << "</string></dict>"
                << "<key>file</key><string>" << i + 1 << "</string>"
                << "<key>time_make</key><string>" << r.timeMake << "</string>"
                << "<key>time_sell</key><string>300</string>"
                << "<key>coin_make</key><string>" << r.coinMake << "</string>"
                << "<key>coin_sell</key><string>" << r.coinSell << "</string>"
                << "<key>coin</key><string>" << r.coin << "</string>"
                << "<key>level</key><string>" << r.level << "</string>"
                << "<key>open</key><" << (r.open ? "true" : "false") << "/></dict>\n";
        }
        // No rows still give a well-formed, empty dictionary.
        out << "</dict></plist>\n";
    }
    void writeMissions(int table, const std::vector<MissionRow>& rows) {
        std::ofstream out(tables_ / "plist" / ("mission_" + std::to_string(table) + ".plist"));
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
        for (std::size_t i = 0; i < rows.size(); ++i)
            out << "<key>" << i + 1 << "</key><dict><key>file</key><string>" << rows[i].item
                << "</string><key>mission</key><string>" << rows[i].target
                << "</string><key>coin</key><string>" << rows[i].coin
                << "</string><key>stone</key><string>" << rows[i].stone << "</string></dict>\n";
        out << "</dict></plist>\n";
    }
    // A missing node counts as not shown; root itself must not be null.
    static bool shown(gv::Node* root, const std::string& name) {
        gv::Node* node = find(root, name);
        return node && node->isVisibleInTree();
    }
    static std::string text(gv::Node* root, const std::string& name) {
        auto* label = dynamic_cast<gv::Label*>(find(root, name));
        return label ? label->string() : "<none>";
    }
};

}  // namespace glintvale::testing

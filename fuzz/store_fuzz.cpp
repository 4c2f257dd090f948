// The store's file and the values in it: the bytes are a store file left
// beside the game. It is opened (set aside when damaged), every key in it is
// read as each kind, the goods floor repairs and evaluates the shelf records
// in it, one more key is written, and it is closed and opened again.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "app/goods/GoodsTables.h"
#include "app/goods/Shelves.h"
#include "app/stage/StageClock.h"
#include "app/stage/StageTables.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "io/KeyValueStore.h"

namespace {

const std::string& folder() {
    static const FuzzFolder dir("glintvale-store-fuzz");
    return dir.path();
}

// The keys in the file, read past the store, so that the store reads each.
std::vector<std::string> keysIn(const std::string& path) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key FROM kv LIMIT 200", -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                if (auto text = sqlite3_column_text(s, 0))
                    keys.emplace_back(reinterpret_cast<const char*>(text));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return keys;
}

// The game's goods tables, read once.
const glintvale::goods::GoodsTables& goodsTables() {
    static const glintvale::goods::GoodsTables tables = [] {
        auto& files = gv::FileUtils::instance();
        files.setResourceRoot(GV_FUZZ_RESOURCES);
        files.setSearchPaths({"hd"});
        return glintvale::goods::readGoodsTables("en", glintvale::stage::readDataTable);
    }();
    return tables;
}

// As the goods floor does on arrival and at each second.
void playGoodsFloor(gv::KeyValueStore& store) {
    namespace goods = glintvale::goods;
    const auto& tables = goodsTables();
    // The goods seed's last sale started at this second.
    const glintvale::stage::StageClock clock{1'768'111'208, 0};
    (void)goods::prepareShelves(store, tables, clock.now);
    const goods::PowerUps powerUps = goods::readPowerUps(store, clock.now);
    for (int shelf = 0; shelf <= goods::highestOwnedShelf(store); ++shelf)
        (void)goods::evaluateShelf(store, shelf, tables, clock, powerUps,
                                   [](const goods::Sale&) { return 0; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    const std::string path = folder() + "glintvale.sqlite";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto keys = keysIn(path);
    gv::KeyValueStore store;
    store.setBusyTimeout(0);
    store.open(path);
    for (const auto& key : keys) {
        (void)store.lookup(key);
        (void)store.getInt(key, -1);
        (void)store.getString(key, "absent");
        (void)store.getBool(key, true);
    }
    playGoodsFloor(store);
    store.setInt("totalPoint", store.getInt("totalPoint") + 1);
    store.close();
    store.open(path);
    (void)store.getInt("totalPoint");
    store.close();
    return 0;
}

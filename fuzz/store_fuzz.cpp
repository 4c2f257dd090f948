// The store's file and the values in it: the bytes are a store file left
// beside the game. It is opened (set aside when damaged), every key in it is
// read as each kind, one more is written, and it is closed and opened again.
#include <sqlite3.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Log.h"
#include "io/KeyValueStore.h"

namespace {

const std::string& folder() {
    static const std::string dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "glintvale-store-fuzz-XXXXXX").string();
        return std::string(mkdtemp(pattern.data())) + "/";
    }();
    return dir;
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
    store.setInt("totalPoint", store.getInt("totalPoint") + 1);
    store.close();
    store.open(path);
    (void)store.getInt("totalPoint");
    store.close();
    return 0;
}

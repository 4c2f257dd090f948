// A fresh in-memory store and small goods tables written out in the tests,
// for the goods rules.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/StoreKeys.h"
#include "app/goods/GoodsTables.h"
#include "core/Log.h"
#include "io/KeyValueStore.h"

namespace glintvale::goods::testing {

inline constexpr int kNow = 1'800'000'000;

// An item entry as the property lists hold it: every leaf is text.
struct ItemText {
    const char* timeMake = "600";
    const char* timeSell = "300";
    const char* coinMake = "20";
    const char* coinSell = "45";
    const char* coin = "100";
    const char* level = "1";
    const char* open = "false";
};

inline gv::Value itemEntry(const std::string& file, const ItemText& t = {}) {
    gv::ValueMap entry{{"file", file},
                       {"name", gv::ValueMap{{"ja", file + " (ja)"}, {"en", file + " (en)"}}},
                       {"open", t.open}};
    const std::pair<const char*, const char*> numbers[] = {
        {"time_make", t.timeMake}, {"time_sell", t.timeSell}, {"coin_make", t.coinMake},
        {"coin_sell", t.coinSell}, {"coin", t.coin},          {"level", t.level}};
    for (const auto& [key, text] : numbers)
        if (text) entry[key] = text;
    return entry;
}

class GoodsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        gv::setLogEcho(false);
        gv::clearLoggedLines();
        store.open(":memory:");
        ASSERT_TRUE(store.isOpen());
        store.setInt(keys::kGoodsShelf, 2);
    }
    // Table `table` with the given entries, as the floor holds it.
    void setTable(int table, gv::ValueMap entries) {
        tables[table] =
            readGoodsTable(gv::Value(std::move(entries)), table, "en", goodsTableName(table));
    }
    static bool logged(const std::string& fragment) {
        for (const auto& line : gv::loggedLines())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    gv::KeyValueStore store;
    GoodsTables tables;
};

}  // namespace glintvale::goods::testing

/*
 * Turns the stage and costume property lists into bounded plain values and works out from them
 * what the home stage shows. readLineUp takes the chosen entry ids from the store, gets each table
 * through the reader it is given and gathers the results in a LineUp, from which audienceSize
 * computes the visitors. Values are bounded while an entry is read, so the later sums use them
 * without checks of their own. Nothing is kept between calls.
 */
#include "app/stage/StageTables.h"

#include <algorithm>
#include <numeric>

#include "app/Idols.h"
#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "app/stage/Audience.h"
#include "app/stage/LiveSections.h"
#include "core/Log.h"
#include "io/PropertyList.h"

namespace glintvale::stage {

namespace {
// Only a dictionary counts as an entry: a string or number stored under the id is logged and
// treated as missing.
bool hasEntry(const gv::Value& table, const std::string& id, const std::string& tableName) {
    if (table[id].type() == gv::Value::Type::Map) return true;
    gv::logLine(tableName + ": no entry \"" + id + "\"");
    return false;
}

// Keeps a field within [low, high], saying so when it had to move it.
int bounded(int value, int low, int high, const std::string& what, const std::string& tableName,
            const std::string& id) {
    // std::clamp needs low ≤ high, so a caller that passes a computed limit must bound that limit
    // first.
    const int kept = std::clamp(value, low, high);
    if (kept != value)
        gv::logLine(tableName + ": entry \"" + id + "\" has " + what + " " + std::to_string(value) +
                    ", using " + std::to_string(kept));
    return kept;
}
}  // namespace

std::string stageTableName(int idol) {
    return "plist/stage_" + std::to_string(idol) + ".plist";
}
std::string costumeTableName(int idol) {
    return "plist/costume_" + std::to_string(idol) + ".plist";
}

StageEntry readStageEntry(const gv::Value& table, const std::string& id,
                          const std::string& language, const std::string& tableName) {
    StageEntry stage;
    if (!hasEntry(table, id, tableName)) return stage;
    const gv::Value& e = table[id];
    stage.file = e["file"].asString();
    stage.name = e["name"][language].asString();
    stage.hasOverlay = e["sub"].asBool();
    stage.hasInstruments = e["gakki"].asBool();
    // The maximum is read first because it is the upper limit of the minimum: with a maximum of
    // 30, a minimum of 50 is logged and becomes 30.
    stage.maxVisitor =
        bounded(e["max_visitor"].asInt(), 1, kMostVisitors, "max_visitor", tableName, id);
    stage.minVisitor = bounded(e["minimum_visitor"].asInt(), 0, stage.maxVisitor, "minimum_visitor",
                               tableName, id);
    stage.maxCharm = bounded(e["max_charm"].asInt(), 1, 1'000'000, "max_charm", tableName, id);
    stage.twitterCharm =
        bounded(e["twitter_charm"].asInt(), 0, 1'000'000, "twitter_charm", tableName, id);
    return stage;
}

CostumeEntry readCostumeEntry(const gv::Value& table, const std::string& id,
                              const std::string& tableName) {
    if (!hasEntry(table, id, tableName)) return {};
    const gv::Value& e = table[id];
    return {e["file"].asString(),
            bounded(e["charm"].asInt(), 0, 1'000'000, "charm", tableName, id)};
}

gv::Value readDataTable(const std::string& fileName) {
    return gv::readPropertyList(fileName).value_or(gv::Value{});
}

LineUp readLineUp(const gv::KeyValueStore& store, int idol, const std::string& language,
                  const TableReader& readTable) {
    LineUp lineUp;
    const std::string stageTable = stageTableName(idol);
    // The group has a stage choice and a stage table under its own number, while its costumes come
    // from the single idols' tables below.
    lineUp.stage = readStageEntry(
        readTable(stageTable), store.getString(keys::characterStage(idol)), language, stageTable);
    const auto costumeOf = [&](int n) {
        const std::string table = costumeTableName(n);
        return readCostumeEntry(readTable(table), store.getString(keys::characterCostume(n)),
                                table);
    };
    if (idol == idols::kGroup) {
        std::array<int, idols::kCount> charms{};
        for (int n = 1; n <= idols::kCount; ++n) {
            lineUp.costumes.push_back(costumeOf(n));
            charms[n - 1] = lineUp.costumes.back().charm;
        }
        lineUp.charm = groupCharm(charms);
    } else {
        lineUp.costumes.push_back(costumeOf(idol));
        lineUp.charm = lineUp.costumes.back().charm;
    }
    // Stored zero-based; a store at the largest int shows no less.
    lineUp.shownLevel = progress::addSaturated(store.getInt(keys::characterLevel(idol)), 1);
    return lineUp;
}

int audienceSize(const LineUp& lineUp, bool promotionCharmCounts) {
    const StageEntry& s = lineUp.stage;
    const int promotion = promotionCharmCounts ? s.twitterCharm : 0;
    // Both additions saturate, so a level already at the largest int cannot wrap to a negative
    // charm. Charm 120, level 5 and a promotion of 30 give 155.
    return visitorCount(
        s.minVisitor, s.maxVisitor, s.maxCharm,
        progress::addSaturated(lineUp.charm, progress::addSaturated(lineUp.shownLevel, promotion)));
}

int groupCharm(const std::array<int, idols::kCount>& charms) {
    // The division drops the fraction: 10, 10, 10, 10 and 13 sum to 53 and give 10. Charms bounded
    // to a million each keep the sum well within an int.
    return std::accumulate(charms.begin(), charms.end(), 0) / idols::kCount;
}

float idolScale(const std::string& stageFile, bool group) {
    static const char* const kNearStages[] = {"c_1", "c_2", "c_3", "c_4", "c_5", "c_11", "c_12"};
    // The name must match exactly; one not listed, including the empty name of a missing entry,
    // gets the smaller scale.
    const bool near = std::find(std::begin(kNearStages), std::end(kNearStages), stageFile) !=
                      std::end(kNearStages);
    if (group) return near ? 0.9f : 0.7f;
    return near ? 1.0f : 0.8f;
}

}  // namespace glintvale::stage

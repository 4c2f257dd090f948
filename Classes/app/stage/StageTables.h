// The entries of the stage and costume tables the home stage reads, checked
// once so the rules never meet a value they cannot use.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/Idols.h"
#include "core/Value.h"
#include "io/KeyValueStore.h"

namespace glintvale::stage {

struct StageEntry {
    std::string file;  // background name, e.g. "c_3"
    std::string name;  // in the device language
    bool hasOverlay = false;
    bool hasInstruments = false;
    int maxVisitor = 1;
    int minVisitor = 0;
    int maxCharm = 1;
    int twitterCharm = 0;
};

struct CostumeEntry {
    std::string file;
    int charm = 0;
};

// Most visitors the picture batches hold.
inline constexpr int kMostVisitors = 1024;

// "plist/stage_%d.plist" and "plist/costume_%d.plist" of an idol.
std::string stageTableName(int idol);
std::string costumeTableName(int idol);

// Entry `id` of a table; a missing entry or a value the rules cannot use gets
// one log line naming tableName and is replaced by the nearest usable value
// (visitors within 1 … kMostVisitors, minimum ≤ maximum, charm cap ≥ 1).
StageEntry readStageEntry(const gv::Value& table, const std::string& id,
                          const std::string& language, const std::string& tableName);
CostumeEntry readCostumeEntry(const gv::Value& table, const std::string& id,
                              const std::string& tableName);

// What the home stage shows for the selected idol (1 … 5, or 100 for the
// group): the chosen stage, the chosen costumes (idol 1 … 5 for the group),
// their charm and the idol's level as shown.
struct LineUp {
    StageEntry stage;
    std::vector<CostumeEntry> costumes;
    int charm = 0;
    int shownLevel = 1;

    // The costume file worn at stage position 1 … 5; empty when none.
    std::string costumeFile(int position) const {
        const auto index = static_cast<std::size_t>(position - 1);
        return index < costumes.size() ? costumes[index].file : std::string();
    }
};
// Reads a data table by file name; the screen passes readDataTable.
using TableReader = std::function<gv::Value(const std::string& fileName)>;
gv::Value readDataTable(const std::string& fileName);
LineUp readLineUp(const gv::KeyValueStore& store, int idol, const std::string& language,
                  const TableReader& readTable);

// The visitors of the line-up, with the promotion's charm while one counts.
int audienceSize(const LineUp& lineUp, bool promotionCharmCounts);

// The group's charm: the five costume charms summed and divided by 5.
int groupCharm(const std::array<int, idols::kCount>& charms);

// Scale of the idol nodes: the stages whose floor is drawn nearer show the
// idols larger.
float idolScale(const std::string& stageFile, bool group);

}  // namespace glintvale::stage

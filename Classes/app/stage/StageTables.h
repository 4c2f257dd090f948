// The entries of the stage and costume tables the home stage reads, checked
// once so the rules never meet a value they cannot use.
#pragma once

#include <array>
#include <string>

#include "core/Value.h"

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

// The group's charm: the five costume charms summed and divided by 5.
int groupCharm(const std::array<int, 5>& charms);

// Scale of the idol nodes: the stages whose floor is drawn nearer show the
// idols larger.
float idolScale(const std::string& stageFile, bool group);

}  // namespace glintvale::stage

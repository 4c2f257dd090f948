// The generated stage backdrops, loaded from the build's resource tree the way
// the home stage loads them: every stage the stage tables name has its
// backdrop and, exactly when the table says "sub", its overlay, each reading
// cleanly with every picture there and the two sections the stage plays.
#include <string>
#include <vector>

#include "anim/AnimationCache.h"
#include "io/FileUtils.h"
#include "io/PropertyList.h"
#include "support/EngineFixture.h"
#include "support/LoadClean.h"

namespace gv::testing {
namespace {

class BackdropsTest : public EngineFixture {
protected:
    void TearDown() override {
        AnimationCache::instance().unloadAll();
        EngineFixture::TearDown();
    }
};

TEST_F(BackdropsTest, EveryStageInTheTablesHasItsBackdropAndItsOverlayWhenTheTableSaysSo) {
    for (int idol : {1, 2, 3, 4, 5, 100}) {
        const std::string name = "plist/stage_" + std::to_string(idol) + ".plist";
        auto table = readPropertyList(name);
        ASSERT_TRUE(table && table->type() == Value::Type::Map) << name;
        for (const auto& [key, entry] : table->asMap()) {
            const std::string file = entry["file"].asString();
            SCOPED_TRACE(name + " " + key + ": " + file);
            const std::string backdrop = "index_bg/" + file + "/" + file;
            std::vector<std::string> animations = {backdrop + ".sam"};
            if (entry["sub"].asBool())
                animations.push_back(backdrop + "_sub.sam");
            else
                EXPECT_FALSE(FileUtils::instance().isFileExist(backdrop + "_sub.sam"));
            for (const std::string& path : animations) {
                AnimationData* data = loadClean(path);
                ASSERT_TRUE(data);
                // The stage plays "loop" while waiting and "live" during a live.
                for (const char* section : {"loop", "live"})
                    EXPECT_TRUE(data->section(section)) << path << " lacks " << section;
            }
        }
    }
}

}  // namespace
}  // namespace gv::testing

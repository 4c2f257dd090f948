// The generated idol animations, loaded from the build's resource tree the way
// the home stage and the story load them: every file reads cleanly, every
// picture is there in every costume, and the sections line up between faces
// and bodies.
#include <set>
#include <string>
#include <vector>

#include "anim/AnimationCache.h"
#include "io/PropertyList.h"
#include "support/EngineFixture.h"
#include "support/LoadClean.h"

namespace gv::testing {
namespace {

// The story's figures: each idol in her first look, and in her second.
constexpr const char* kStoryNames[] = {"momoka",  "mio",  "rin",  "yuzuha",  "sumire",
                                       "momoka2", "mio2", "rin2", "yuzuha2", "sumire2"};

std::string bodyFile(int n) {
    const std::string s = std::to_string(n);
    return "index_chara_body/character_" + s + "/body_" + s + ".sam";
}

std::string faceFile(int n, int look) {
    const std::string s = std::to_string(n) + "_" + std::to_string(look);
    return "index_chara_face/" + s + "/" + s + ".sam";
}

// Every section the home stage plays on an idol, by name.
std::vector<std::string> homeSections() {
    std::vector<std::string> names;
    for (int i = 1; i <= 9; ++i) names.push_back("wait_" + std::to_string(i) + "_loop");
    for (int i = 1; i <= 5; ++i) names.push_back("live_mic_" + std::to_string(i));
    for (int i = 1; i <= 19; ++i) names.push_back("live_dance_" + std::to_string(i));
    for (int i = 1; i <= 5; ++i) names.push_back("live_gakki_" + std::to_string(i) + "_1");
    // The gestures the speech bubbles may name.
    for (const char* g : {"wave", "jump", "laugh", "nod", "shy", "surprise", "cheer", "think",
                          "bow", "pout", "sad"})
        names.emplace_back(g);
    return names;
}

class FiguresTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto table = readPropertyList("plist/png_name.plist");
        ASSERT_TRUE(table && table->type() == Value::Type::Map);
        pictureNumbers = table->asMap();
    }
    void TearDown() override {
        AnimationCache::instance().unloadAll();
        EngineFixture::TearDown();
    }

    // The home stage's costume rule.
    PictureResolver costume(const std::string& name) const {
        return [this, name](const std::string& picture) {
            const std::string key = picture.substr(picture.rfind('/') + 1);
            const auto it = pictureNumbers.find(key);
            if (it == pictureNumbers.end()) return picture;
            const int n = it->second.asInt();
            if (n <= 23) return "index_chara_body/common/" + std::to_string(n) + ".png";
            return "index_chara_body/" + name + "/" + name + "_" + std::to_string(n) + ".png";
        };
    }

    ValueMap pictureNumbers;
};

TEST_F(FiguresTest, EveryCostumeOfEveryIdolDressesTheBody) {
    for (int idol = 1; idol <= 5; ++idol) {
        auto table = readPropertyList("plist/costume_" + std::to_string(idol) + ".plist");
        ASSERT_TRUE(table && table->type() == Value::Type::Map);
        for (const auto& [key, entry] : table->asMap()) {
            const std::string file = entry["file"].asString();
            // The five bodies name the same pictures (the faces test loads them all).
            SCOPED_TRACE(file);
            AnimationData* data = loadClean(bodyFile(1), costume(file));
            ASSERT_TRUE(data);
            for (const AnimationPicture& picture : data->pictures()) {
                // Three pieces, the third a key of the picture table.
                const auto first = picture.name.find('/');
                const auto second = picture.name.find('/', first + 1);
                ASSERT_NE(second, std::string::npos) << picture.name;
                EXPECT_EQ(picture.name.find('/', second + 1), std::string::npos) << picture.name;
                EXPECT_TRUE(pictureNumbers.count(picture.name.substr(second + 1))) << picture.name;
            }
            AnimationCache::instance().unload(bodyFile(1));
        }
    }
}

TEST_F(FiguresTest, FacesAndBodiesShareEverySectionAndItsLength) {
    std::vector<AnimationData*> bodies;
    for (int n = 1; n <= 5; ++n) bodies.push_back(loadClean(bodyFile(n), costume("costume_1_1")));
    // Comparing every face with every body also makes the dances of one
    // number last the same on every idol, as the group needs.
    for (AnimationData* body : bodies) ASSERT_TRUE(body);
    for (int n = 1; n <= 5; ++n) {
        for (int look = 1; look <= 2; ++look) {
            AnimationData* face = loadClean(faceFile(n, look));
            ASSERT_TRUE(face);
            for (AnimationData* body : bodies) {
                ASSERT_EQ(face->sections().size(), body->sections().size()) << face->path();
                for (const AnimationSection& section : body->sections()) {
                    const AnimationSection* other = face->section(section.name);
                    ASSERT_TRUE(other) << face->path() << " lacks " << section.name;
                    EXPECT_FLOAT_EQ(other->length, section.length) << section.name;
                    EXPECT_EQ(other->loop, section.loop) << section.name;
                }
            }
        }
    }
    // Every section the stage plays is there, and only the waiting ones loop
    // by themselves; the stage replays the live sections when they end.
    for (const std::string& name : homeSections()) {
        const AnimationSection* section = bodies[0]->section(name);
        ASSERT_TRUE(section) << name;
        EXPECT_GT(section->length, 0) << name;
        EXPECT_EQ(section->loop, name.ends_with("_loop")) << name;
    }
}

TEST_F(FiguresTest, SpeechBubbleGesturesExistOnEveryIdol) {
    AnimationData* body = loadClean(bodyFile(1), costume("costume_1_1"));
    ASSERT_TRUE(body);
    for (int n = 1; n <= 5; ++n) {
        auto lines = readPropertyList("plist/fukidashi_" + std::to_string(n) + ".plist");
        // The lines are written apart from the figures and may not be there yet.
        if (!lines || lines->type() != Value::Type::Vector) continue;
        for (const Value& line : lines->asVector()) {
            const std::string gesture = line["animation"].asString();
            if (gesture.empty()) continue;
            EXPECT_TRUE(body->section(gesture)) << "fukidashi_" << n << " names " << gesture;
        }
    }
}

TEST_F(FiguresTest, StoryCharactersHaveEveryExpressionNamedWithoutUnderscore) {
    for (const char* name : kStoryNames) {
        const std::string path = std::string("story/character/") + name + "/" + name + ".sam";
        AnimationData* data = loadClean(path);
        ASSERT_TRUE(data) << path;
        std::set<std::string> names;
        for (const AnimationSection& section : data->sections()) {
            names.insert(section.name);
            EXPECT_EQ(section.name.find('_'), std::string::npos) << path << ": " << section.name;
            EXPECT_GT(section.length, 0) << section.name;
        }
        for (const char* expected : {"normal", "smile", "laugh", "surprised", "sad", "angry", "shy",
                                     "think", "wave", "nod"})
            EXPECT_TRUE(names.count(expected)) << path << " lacks " << expected;
    }
}

}  // namespace
}  // namespace gv::testing

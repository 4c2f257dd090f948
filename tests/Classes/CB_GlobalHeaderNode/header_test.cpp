#include <gtest/gtest.h>

#include <filesystem>

#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "app/GameApp.h"
#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "io/KeyValueStore.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "support/EngineFixture.h"

namespace glintvale {
namespace {

class BarsTest : public gv::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("glintvale-bars-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        store().open((dir_ / "store.sqlite").string());
        gv::LabelTTF::setDefaultFontFile(std::string(GV_TEST_RESOURCES) + "/fonts/ipagp.ttf");
        gv::AudioEngine::instance().setBackend(std::make_unique<gv::RecordingBackend>());
        gv::Application::setCurrentLanguage(gv::Language::English);
        app_ = GameApp::create();
        screen_ = gv::Layer::create();
        auto* scene = gv::Scene::create();
        scene->addChild(screen_.get());
        gv::Director::instance().runWithScene(scene);
        frames();
    }
    void TearDown() override {
        screen_ = nullptr;
        app_ = nullptr;
        store().close();
        std::filesystem::remove_all(dir_);
        EngineFixture::TearDown();
    }
    gv::KeyValueStore& store() { return gv::KeyValueStore::shared(); }
    template <class T>
    T* find(gv::Node* node, const std::string& name) {
        if (node->name() == name) return dynamic_cast<T*>(node);
        for (const auto& c : node->children())
            if (T* found = find<T>(c.get(), name)) return found;
        return nullptr;
    }

    std::filesystem::path dir_;
    gv::RefPtr<GameApp> app_;
    gv::RefPtr<gv::Layer> screen_;
};

TEST_F(BarsTest, TheHeaderShowsTheStoredProgressOfTheSelectedIdol) {
    store().setInt(keys::kSelectCharacter, 2);
    store().setInt(keys::characterLevel(2), 4);
    store().setInt(keys::characterExp(2), 7);
    store().setInt(keys::kTotalPoint, 350);
    store().setInt(keys::kTotalStone, 12);
    auto* header = CB_GlobalHeaderNode::addTo(screen_.get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->position(), gv::Vec2(0, 480));
    int need = progress::neededExp(progress::expTable(), 4);
    EXPECT_EQ(header->getNeedExpFunction(), need);
    EXPECT_EQ(find<gv::LabelTTF>(header, "levelText")->string(), "5");
    EXPECT_EQ(find<gv::LabelTTF>(header, "pointText")->string(), "350");
    EXPECT_EQ(find<gv::LabelTTF>(header, "stoneText")->string(), "12");
    EXPECT_EQ(find<gv::LabelTTF>(header, "expText")->string(), "7/" + std::to_string(need));
    EXPECT_EQ(find<gv::LabelTTF>(header, "nameText")->string(), "Mio Minase");
    EXPECT_FLOAT_EQ(find<gv::Node>(header, "expBar")->scaleX(), 7.f / need);
}

TEST_F(BarsTest, BarsMeetTheEdgesOfWiderAndTallerPhones) {
    gv::Director::instance().setDesignResolution(360, 568);
    auto* header = CB_GlobalHeaderNode::addTo(screen_.get());
    auto* bar = CB_GlobalMenuNode::addTo(screen_.get());
    ASSERT_NE(header, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(header->position(), gv::Vec2(0, 524));
    EXPECT_EQ(bar->position(), gv::Vec2(0, -44));
    EXPECT_FLOAT_EQ(find<gv::Node>(header, "statusNode")->position().x, -20);
}

TEST_F(BarsTest, ARefusedPaymentLeavesStoreAndDisplayAlone) {
    store().setInt(keys::kTotalPoint, 99);
    auto* header = CB_GlobalHeaderNode::addTo(screen_.get());
    ASSERT_NE(header, nullptr);
    header->usePointFunction(100);
    EXPECT_EQ(store().getInt(keys::kTotalPoint), 99);
    EXPECT_EQ(header->shownPoint(), 99);
    header->usePointFunction(40);
    EXPECT_EQ(store().getInt(keys::kTotalPoint), 59);
    EXPECT_EQ(find<gv::LabelTTF>(header, "pointText")->string(), "59");
    header->useStoneFunction(1);
    EXPECT_EQ(header->shownStone(), 0);
    EXPECT_EQ(store().getInt(keys::kTotalStone), 0);
}

TEST_F(BarsTest, ShownExperienceRunsAheadAndLevelsUpOnScreenOnly) {
    auto* header = CB_GlobalHeaderNode::addTo(screen_.get());
    ASSERT_NE(header, nullptr);
    const auto& table = progress::expTable();
    header->setExpFunction(table[0] + table[1] + 3);
    EXPECT_EQ(header->shownLevel(), 2);
    EXPECT_EQ(header->shownExp(), 3);
    EXPECT_EQ(header->getNeedExpFunction(), table[2]);
    EXPECT_EQ(find<gv::LabelTTF>(header, "levelText")->string(), "3");
    EXPECT_EQ(header->getLevelFunction(), 0);  // nothing stored yet
    // The heart icon pulses from 1.3 and settles within 0.1 s.
    EXPECT_FLOAT_EQ(find<gv::Node>(header, "iconHeart")->scale(), 1.3f);
    frames(10);
    EXPECT_FLOAT_EQ(find<gv::Node>(header, "iconHeart")->scale(), 1.f);
}

TEST_F(BarsTest, AWideCountShrinksToStayInItsSlot) {
    store().setInt(keys::kTotalPoint, 12);
    auto* header = CB_GlobalHeaderNode::addTo(screen_.get());
    ASSERT_NE(header, nullptr);
    auto* points = find<gv::LabelTTF>(header, "pointText");
    EXPECT_FLOAT_EQ(points->scale(), 0.32f);
    header->setPointFunction(1999999988);
    ASSERT_GT(points->contentSize().width, 145);
    EXPECT_NEAR(points->contentSize().width * points->scale(), 145 * 0.32f, 0.01f);
    header->resetPointFunction();
    EXPECT_EQ(points->string(), "12");
    EXPECT_FLOAT_EQ(points->scale(), 0.32f);
}

TEST_F(BarsTest, TheMenuBarMarksItsSectionByDisablingIt) {
    auto* bar = CB_GlobalMenuNode::addTo(screen_.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->position(), gv::Vec2(0, 0));
    const char* buttons[] = {"btnLive", "btnGoods", "btnStory", "btnShop", "btnSetting"};
    for (int section : {0, 1, 2, 3, 4, 5, 7}) {
        bar->enableButtonFunction(section);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(find<gv::MenuItem>(bar, buttons[i])->isEnabled(), i + 1 != section)
                << "section " << section << ", " << buttons[i];
    }
}

TEST_F(BarsTest, ASectionWhoseScreenIsMissingKeepsItsButton) {
    auto* bar = CB_GlobalMenuNode::addTo(screen_.get());
    ASSERT_NE(bar, nullptr);
    auto* story = find<gv::MenuItem>(bar, "btnStory");
    bar->btnStoryCallback(story);
    EXPECT_TRUE(story->isEnabled());
    EXPECT_TRUE(logged("CB_StoryTopScene"));
    EXPECT_EQ(gv::Director::instance().runningScene(), screen_->parent());
}

}  // namespace
}  // namespace glintvale

// The home stage at its busiest, for the benchmarks: the group on the largest
// stage in live mode with a heart over every visitor, on a fresh store in the
// temporary folder. GV_BENCH_RESOURCES names the resource tree.
#pragma once

#include <filesystem>
#include <memory>

#include "CB_IndexScene/CB_IndexScene.h"
#include "app/GameApp.h"
#include "app/StoreKeys.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "core/Application.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "io/KeyValueStore.h"
#include "platform/RenderSurface.h"
#include "scene/Label.h"
#include "ui/MessageBox.h"

struct HomeStage {
    // The group's largest stage in its table.
    static constexpr const char* kLargestGroupStage = "7";

    // Draws on `surface`: offscreen, or a window to see the frame as a player
    // does.
    explicit HomeStage(std::unique_ptr<gv::RenderSurface> surface) {
        gv::setLogEcho(false);
        dir = std::filesystem::temp_directory_path() / "glintvale-home-stage-bench";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto& files = gv::FileUtils::instance();
        files.setResourceRoot(GV_BENCH_RESOURCES);
        files.setSearchPaths({"hd"});
        files.setWritablePath(dir.string() + "/");
        gv::LabelTTF::setDefaultFontFile(std::string(GV_BENCH_RESOURCES) + "/fonts/ipagp.ttf");
        gv::AudioEngine::instance().setBackend(std::make_unique<gv::RecordingBackend>());
        gv::Application::setCurrentLanguage(gv::Language::Japanese);
        auto& director = gv::Director::instance();
        director.setSurface(std::move(surface));

        auto& store = gv::KeyValueStore::shared();
        store.open((dir / "bench.sqlite").string());
        namespace keys = glintvale::keys;
        store.setInt(keys::kFirstFlg, 1);
        store.setInt(keys::kHowtoIndexFlg, 1);
        store.setInt(keys::kFirstBonusFlg, 1);
        store.setInt(keys::kHintIndexFlg, 1);
        store.setInt(keys::kPreviousTime, static_cast<int>(gv::Clock::nowSeconds()));
        store.setInt(keys::kSelectCharacter, 100);
        store.setString(keys::characterStage(100), kLargestGroupStage);
        // Charm to spare: the whole audience comes.
        store.setInt(keys::characterLevel(100), 1000);
        for (int idol = 1; idol <= 5; ++idol) store.setString(keys::characterCostume(idol), "1");
        store.flush();

        app = glintvale::GameApp::create();
        app->applicationDidFinishLaunching();
        gv::message_box::dismissAll();
        frames(90);  // the first screen's fade
        stage = dynamic_cast<glintvale::CB_IndexScene*>(
            gv::Director::screenOf(director.runningScene()));
        if (!stage) return;
        stage->btnStartCallback(nullptr);
        gv::message_box::dismissAll();
        frames(60);  // the hearts have grown
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) gv::Director::instance().tick(1.f / 60);
    }
    ~HomeStage() {
        gv::message_box::dismissAll();
        gv::Director::instance().reset();
        gv::KeyValueStore::shared().close();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    gv::RefPtr<glintvale::GameApp> app;
    glintvale::CB_IndexScene* stage = nullptr;
};

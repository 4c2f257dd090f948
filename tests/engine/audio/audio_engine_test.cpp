/*
 * Checks how AudioEngine turns requests into backend calls, and then how the SDL_mixer backend
 * behaves on SDL's dummy driver. The engine tests place small files below a temporary root, let
 * FileUtils find them, and compare the recorded calls with expected text. The recorded calls hold
 * resolved paths, while the engine's own history holds the names as they were asked for. The file
 * search and the log are shared by the whole process, so each test sets them up afresh before it
 * uses them.
 */
#include "audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "support/TempDir.h"
#include "audio/RecordingBackend.h"
#include "audio/SdlMixerBackend.h"
#include "core/Log.h"
#include "io/FileUtils.h"

namespace {

using gv::AudioEngine;
using gv::RecordingBackend;
using gv::testing::loggedWith;
using gv::testing::TempDir;
using Calls = std::vector<std::string>;

// Puts a fresh engine on top of a recording backend, so nothing is decoded and the word "fake" is
// enough content for a sound file.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        gv::setLogEcho(false);
        gv::clearLoggedLines();
        root.write("se/tap.mp3", "fake");
        root.write("bgm/home.mp3", "fake");
        auto& files = gv::FileUtils::instance();
        files.reset();
        files.setResourceRoot(root.path());
        // Lets the tests use bare names: "tap.mp3" is found in se and "home.mp3" in bgm.
        files.setSearchPaths({"se", "bgm"});
        auto backend = std::make_unique<RecordingBackend>();
        // The pointer is taken before the move because the engine owns the backend afterwards. It
        // is good only as long as the engine keeps this backend; a test that sets another one must
        // read that one instead.
        recorder = backend.get();
        audio.setBackend(std::move(backend));
    }
    void TearDown() override {
        gv::FileUtils::instance().reset();
        gv::setLogEcho(true);
    }

    TempDir root;
    AudioEngine audio;
    RecordingBackend* recorder = nullptr;
};

TEST_F(AudioEngineTest, PlaysResolvedPathsAndRemembersWhatWasAsked) {
    audio.playBackgroundMusic("home.mp3");
    int tap = audio.playEffect("tap.mp3");
    int again = audio.playEffect("tap.mp3", true);
    // A file that can't be found still enters the history but never reaches the backend.
    audio.playEffect("missing.mp3");
    audio.stopEffect(tap);
    EXPECT_GT(tap, 0);
    // Every playback has its own id, even for the same file, so stopEffect can end one and leave
    // the other.
    EXPECT_NE(again, tap);
    // The two volume calls come from setBackend in SetUp. Without a second argument music loops
    // and an effect plays once.
    EXPECT_EQ(recorder->calls(), (Calls{"setMusicVolume 1.00", "setEffectsVolume 1.00",
                                        "playMusic " + root.path() + "bgm/home.mp3 loop",
                                        "playEffect " + root.path() + "se/tap.mp3 once",
                                        "playEffect " + root.path() + "se/tap.mp3 loop",
                                        "stopEffect " + std::to_string(tap)}));
    EXPECT_EQ(audio.playedPaths(), (Calls{"home.mp3", "tap.mp3", "tap.mp3", "missing.mp3"}));
    audio.clearHistory();
    EXPECT_TRUE(audio.playedPaths().empty());
}

TEST_F(AudioEngineTest, AMissingFileIsSkippedAndLoggedOncePerPath) {
    // 0 is the id for "nothing is playing"; real ids are above it.
    EXPECT_EQ(audio.playEffect("gone.mp3"), 0);
    EXPECT_EQ(audio.playEffect("gone.mp3"), 0);
    audio.playBackgroundMusic("nothing.mp3");
    audio.preloadEffect("gone.mp3");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Four requests but two lines: a path is logged the first time only, whether it was asked for
    // as an effect or for preloading.
    EXPECT_EQ(gv::loggedLines().size(), 2u);
    EXPECT_TRUE(loggedWith({"gone.mp3"}));
    EXPECT_TRUE(loggedWith({"nothing.mp3"}));
    EXPECT_EQ(recorder->calls().size(), 2u) << "only the two volume calls of setBackend";
    // Three entries for four requests, since preloading is not playing and leaves no trace in the
    // history.
    EXPECT_EQ(audio.playedPaths(), (Calls{"gone.mp3", "gone.mp3", "nothing.mp3"}));
}

TEST_F(AudioEngineTest, MusicStateFollowsPauseResumeAndStop) {
    audio.playBackgroundMusic("home.mp3", false);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "nothing to resume after a stop";
    // The engine passes the resume on even with nothing to resume; only the reported state stays
    // off.
    EXPECT_EQ(recorder->calls().back(), "resumeMusic");
}

TEST_F(AudioEngineTest, VolumesAreClampedAndCarriedToANewBackend) {
    // Volumes are held between 0 and 1: 1.5 becomes 1.0, and -0.2 below becomes 0.0.
    audio.setBackgroundMusicVolume(1.5f);
    EXPECT_EQ(audio.backgroundMusicVolume(), 1.0f);
    audio.setBackgroundMusicVolume(0.3f);
    audio.setEffectsVolume(-0.2f);
    EXPECT_EQ(audio.effectsVolume(), 0.0f);

    auto next = std::make_unique<RecordingBackend>();
    RecordingBackend* second = next.get();
    audio.setBackend(std::move(next));
    // A new backend is told both volumes straight away, in their clamped form, so changing it
    // doesn't bring back the full volume.
    EXPECT_EQ(second->calls(), (Calls{"setMusicVolume 0.30", "setEffectsVolume 0.00"}));
}

// Stands outside the fixture because that one always sets a backend. Here the engine must keep the
// music state with nothing set.
TEST(AudioEngineDefaultTest, RecordsSilentlyWhenNoBackendWasSet) {
    TempDir root;
    root.write("song.mp3", "fake");
    gv::FileUtils::instance().reset();
    gv::FileUtils::instance().setResourceRoot(root.path());
    AudioEngine audio;
    audio.playBackgroundMusic("song.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    gv::FileUtils::instance().reset();
}

// A short mono 16-bit WAV of silence (SDL_mixer decodes WAV without extra
// libraries, so the smoke test does not depend on the MP3 decoder).
std::string silentWav(int samples) {
    // Writes the lowest byte first, as WAV needs, whatever the machine's own order. For example
    // le(44100, 4) gives the bytes 44 AC 00 00, since 44100 is 0xAC44.
    auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    // Two bytes per sample: 22050 samples take 44100 bytes, one second of sound.
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples) * 2;
    // The RIFF size leaves out its own first 8 bytes, so a header of 44 bytes counts as 36 plus
    // the data. The format part says PCM, one channel, 22050 samples and 22050 × 2 = 44100 bytes
    // per second, 2 bytes per sample step and 16 bits. These fields must agree with each other and
    // with the data's length.
    return "RIFF" + le(36 + dataBytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
           le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le(dataBytes, 4) +
           std::string(dataBytes, '\0');
}

TEST(SdlMixerBackendTest, PlaysOnTheDummyDriverAndReportsUndecodableFiles) {
    // Has to be set before the mixer opens the device, because SDL picks its driver then. The
    // dummy driver needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    TempDir dir;
    std::string wav = dir.write("beep.wav", silentWav(22050));
    std::string broken = dir.write("broken.mp3", "not audio at all");
    {
        // The block ends the mixer before the log is counted, so a line written while it closes
        // would be counted too.
        gv::SdlMixerBackend mixer;
        mixer.setMusicVolume(0.5f);  // before the device opens
        mixer.playMusic(wav, true);
        EXPECT_TRUE(mixer.isMusicPlaying());
        mixer.pauseMusic();
        EXPECT_FALSE(mixer.isMusicPlaying());
        mixer.resumeMusic();
        EXPECT_TRUE(mixer.isMusicPlaying());
        mixer.stopMusic(true);
        EXPECT_FALSE(mixer.isMusicPlaying());

        int id = mixer.playEffect(wav, false);
        EXPECT_GT(id, 0);
        mixer.stopEffect(id);
        mixer.unloadEffect(wav);

        // The broken file is tried three times, once as an effect and twice as music. Each try
        // fails quietly, and all of them together leave the one log line counted below.
        EXPECT_EQ(mixer.playEffect(broken, false), 0);
        mixer.playMusic(broken, false);
        mixer.playMusic(broken, false);
        EXPECT_FALSE(mixer.isMusicPlaying());
    }
    EXPECT_EQ(gv::loggedLines().size(), 1u) << "one line for the broken file, none for the rest";
    EXPECT_TRUE(loggedWith({broken}));
    gv::setLogEcho(true);
}

}  // namespace

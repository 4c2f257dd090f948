// The silent backend: plays nothing, keeps a line per call (such as
// "playMusic /res/bgm.mp3 loop") and the music state, for headless runs and
// tests.
#pragma once

#include <string>
#include <vector>

#include "audio/AudioEngine.h"

namespace gv {

class RecordingBackend : public AudioBackend {
public:
    void playMusic(const std::string& fullPath, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return musicStarted_ && !musicPaused_; }
    void setMusicVolume(float volume) override;
    int playEffect(const std::string& fullPath, bool loop) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void preloadEffect(const std::string& fullPath) override;
    void unloadEffect(const std::string& fullPath) override;

    const std::vector<std::string>& calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
    bool musicStarted_ = false;
    bool musicPaused_ = false;
    int lastEffectId_ = 0;
};

}  // namespace gv

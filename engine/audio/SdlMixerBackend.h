// The audible backend, through SDL_mixer. The audio device is opened on the
// first sound; without a device (or without MP3 support) the failure is
// logged once and the backend stays silent.
#pragma once

#include <map>
#include <set>
#include <string>

#include "audio/AudioEngine.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace gv {

class SdlMixerBackend : public AudioBackend {
public:
    SdlMixerBackend() = default;
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    void playMusic(const std::string& fullPath, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    int playEffect(const std::string& fullPath, bool loop) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void preloadEffect(const std::string& fullPath) override;
    void unloadEffect(const std::string& fullPath) override;

private:
    enum class Device { Unopened, Open, Unavailable };
    bool ensureDevice();
    Mix_Chunk* chunkFor(const std::string& fullPath);
    void reportLoadFailure(const std::string& fullPath);
    void releaseMusic();

    Device device_ = Device::Unopened;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    _Mix_Music* music_ = nullptr;
    std::string musicPath_;
    std::map<std::string, Mix_Chunk*> chunks_;
    // Mixer channels are reused, so an id stands for one play on a channel.
    std::map<int, int> channelOfEffect_;
    int lastEffectId_ = 0;
    std::set<std::string> reportedFailures_;
};

}  // namespace gv

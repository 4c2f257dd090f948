// Background music and sound effects. The engine resolves paths through
// FileUtils, keeps the volumes and the history of what was asked for, and
// hands the sounds to a backend: SDL_mixer in the game, a silent recorder
// headless and in tests (the default until another is set).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gv {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Paths are full paths to existing files.
    virtual void playMusic(const std::string& fullPath, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Started, not paused, not stopped, not finished.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;  // 0..1
    // An id for stopEffect, or 0 when nothing plays.
    virtual int playEffect(const std::string& fullPath, bool loop) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;  // 0..1
    virtual void preloadEffect(const std::string& fullPath) = 0;
    virtual void unloadEffect(const std::string& fullPath) = 0;
};

class AudioEngine {
public:
    static AudioEngine& instance();

    // The new backend gets the current volumes.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    void playBackgroundMusic(const std::string& path, bool loop = true);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);  // clamped to 0..1
    float backgroundMusicVolume() const { return musicVolume_; }

    // 0 when the file is missing.
    int playEffect(const std::string& path, bool loop = false);
    void stopEffect(int id);
    void stopAllEffects();
    void setEffectsVolume(float volume);  // clamped to 0..1
    float effectsVolume() const { return effectsVolume_; }
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);

    // Every music and effect asked to play, as the caller named it, in
    // order, whether or not its file was found.
    const std::vector<std::string>& playedPaths() const { return played_; }
    void clearHistory() { played_.clear(); }

private:
    AudioBackend& backend() const;
    // The full path, or "" (logged once per path) when the file is missing.
    std::string resolve(const std::string& path);

    mutable std::unique_ptr<AudioBackend> backend_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::vector<std::string> played_;
    std::set<std::string> reportedMissing_;
};

}  // namespace gv

/*
 * Puts one process-wide object between callers and whichever backend makes the sound. Calls that
 * take a path turn it into a full path first and go no further when none is found; the rest pass
 * straight on. The backend is reached through backend(), which creates a RecordingBackend on
 * demand, so callers need no setup. Volumes are clamped and stored here as well as sent on, which
 * lets a later backend start at the same levels.
 */
#include "audio/AudioEngine.h"

#include <algorithm>

#include "audio/RecordingBackend.h"
#include "core/Log.h"
#include "io/FileUtils.h"

namespace gv {

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

AudioBackend& AudioEngine::backend() const {
    // Created on first use, even from const methods, which is why backend_ is mutable.
    if (!backend_) backend_ = std::make_unique<RecordingBackend>();
    return *backend_;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    // Passing null is allowed: this call then creates the default recorder.
    this->backend().setMusicVolume(musicVolume_);
    this->backend().setEffectsVolume(effectsVolume_);
}

std::string AudioEngine::resolve(const std::string& path) {
    std::string full = FileUtils::instance().fullPathForFilename(path);
    // insert().second is true only the first time a path is added, which limits the log to one
    // line per path.
    if (full.empty() && reportedMissing_.insert(path).second)
        logLine("sound file not found: " + path);
    return full;
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    // Recorded before the lookup so that a missing file still shows in the history.
    played_.push_back(path);
    std::string full = resolve(path);
    if (!full.empty()) backend().playMusic(full, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    backend().stopMusic(releaseData);
}
void AudioEngine::pauseBackgroundMusic() {
    backend().pauseMusic();
}
void AudioEngine::resumeBackgroundMusic() {
    backend().resumeMusic();
}
bool AudioEngine::isBackgroundMusicPlaying() const {
    return backend().isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend().setMusicVolume(musicVolume_);
}

int AudioEngine::playEffect(const std::string& path, bool loop) {
    played_.push_back(path);
    std::string full = resolve(path);
    return full.empty() ? 0 : backend().playEffect(full, loop);
}

void AudioEngine::stopEffect(int id) {
    backend().stopEffect(id);
}
void AudioEngine::stopAllEffects() {
    backend().stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend().setEffectsVolume(effectsVolume_);
}

void AudioEngine::preloadEffect(const std::string& path) {
    std::string full = resolve(path);
    if (!full.empty()) backend().preloadEffect(full);
}

void AudioEngine::unloadEffect(const std::string& path) {
    // Looks the path up directly instead of through resolve(), so unloading a missing file logs
    // nothing.
    std::string full = FileUtils::instance().fullPathForFilename(path);
    if (!full.empty()) backend().unloadEffect(full);
}

}  // namespace gv

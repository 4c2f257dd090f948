/*
 * Stands in for a real mixer by turning each call into a line of text and tracking just enough
 * state to answer isMusicPlaying(). The lines stay in call order in calls_, including the volume
 * calls the engine makes when a backend is set. Effects are not tracked after they start.
 */
#include "audio/RecordingBackend.h"

#include <cstdio>

namespace gv {

namespace {
std::string volumeText(float volume) {
    // Volumes in 0..1 need five bytes with the terminator: 0.5 becomes "0.50".
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", volume);
    return text;
}
}  // namespace

void RecordingBackend::playMusic(const std::string& fullPath, bool loop) {
    calls_.push_back("playMusic " + fullPath + (loop ? " loop" : " once"));
    musicStarted_ = true;
    musicPaused_ = false;
}

void RecordingBackend::stopMusic(bool releaseData) {
    calls_.push_back(releaseData ? "stopMusic release" : "stopMusic");
    musicStarted_ = false;
    musicPaused_ = false;
}

void RecordingBackend::pauseMusic() {
    calls_.push_back("pauseMusic");
    // Pausing with no music started leaves the flag false.
    musicPaused_ = musicStarted_;
}

void RecordingBackend::resumeMusic() {
    calls_.push_back("resumeMusic");
    musicPaused_ = false;
}

void RecordingBackend::setMusicVolume(float volume) {
    calls_.push_back("setMusicVolume " + volumeText(volume));
}

int RecordingBackend::playEffect(const std::string& fullPath, bool loop) {
    calls_.push_back("playEffect " + fullPath + (loop ? " loop" : " once"));
    // Incremented before returning, so the first id is 1 and 0 keeps its meaning of nothing
    // playing.
    return ++lastEffectId_;
}

void RecordingBackend::stopEffect(int id) {
    calls_.push_back("stopEffect " + std::to_string(id));
}

void RecordingBackend::stopAllEffects() {
    calls_.push_back("stopAllEffects");
}

void RecordingBackend::setEffectsVolume(float volume) {
    calls_.push_back("setEffectsVolume " + volumeText(volume));
}

void RecordingBackend::preloadEffect(const std::string& fullPath) {
    calls_.push_back("preloadEffect " + fullPath);
}

void RecordingBackend::unloadEffect(const std::string& fullPath) {
    calls_.push_back("unloadEffect " + fullPath);
}

}  // namespace gv

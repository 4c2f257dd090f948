/*
 * Plays music and effects through SDL_mixer, opening the device only when a sound is first played
 * or preloaded. ensureDevice() guards the loading paths, while the other calls check device_ and
 * leave the mixer alone if it is not open. One music track is kept loaded at a time; effect chunks
 * stay cached by full path until they are unloaded or the backend is destroyed. Effect ids map to
 * mixer channels, and that map must be kept in step as channels are reused.
 */
#include "audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "core/Log.h"

namespace gv {

namespace {
int mixerVolume(float volume) {
    // Scales 0..1 to SDL_mixer's integer range, rounding to nearest: with a maximum of 128, 0.3
    // gives 38.4 and so 38.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

SdlMixerBackend::~SdlMixerBackend() {
    // Music and chunks are loaded only once the device is open, so otherwise there is nothing to
    // free.
    if (device_ != Device::Open) return;
    // Channels stop before their chunks are freed, and everything is freed before the mixer
    // closes.
    Mix_HaltChannel(-1);
    releaseMusic();
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::ensureDevice() {
    if (device_ != Device::Unopened) return device_ == Device::Open;
    // Set before trying, so each early return below leaves the device marked unavailable and later
    // calls do not try again.
    device_ = Device::Unavailable;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine(std::string("no audio device, playing silently: ") + SDL_GetError());
        return false;
    }
    // Not fatal: the device still opens and other formats can play.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        logLine(std::string("SDL_mixer cannot decode MP3 here: ") + Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logLine(std::string("cannot open the audio device, playing silently: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_ = Device::Open;
    Mix_AllocateChannels(16);
    // Volumes set before the device opened were only stored; they take effect here.
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    Mix_Volume(-1, mixerVolume(effectsVolume_));
    return true;
}

void SdlMixerBackend::reportLoadFailure(const std::string& fullPath) {
    if (reportedFailures_.insert(fullPath).second)
        logLine("cannot decode sound " + fullPath + ": " + Mix_GetError());
}

void SdlMixerBackend::releaseMusic() {
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
}

void SdlMixerBackend::playMusic(const std::string& fullPath, bool loop) {
    if (!ensureDevice()) return;
    // Playing the loaded track again skips the disk and restarts it; a different path frees the
    // old track first.
    if (!music_ || musicPath_ != fullPath) {
        releaseMusic();
        music_ = Mix_LoadMUS(fullPath.c_str());
        if (!music_) {
            reportLoadFailure(fullPath);
            return;
        }
        // Remembered only after a successful load. After a failure music_ stays null, so the next
        // request tries the file again.
        musicPath_ = fullPath;
    }
    Mix_PlayMusic(music_, loop ? -1 : 0);
}

void SdlMixerBackend::stopMusic(bool releaseData) {
    if (device_ != Device::Open) return;
    Mix_HaltMusic();
    // Without a release the track stays loaded, and playing the same path again needs no reload.
    if (releaseData) releaseMusic();
}

void SdlMixerBackend::pauseMusic() {
    if (device_ == Device::Open) Mix_PauseMusic();
}

void SdlMixerBackend::resumeMusic() {
    if (device_ == Device::Open) Mix_ResumeMusic();
}

bool SdlMixerBackend::isMusicPlaying() const {
    return device_ == Device::Open && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerBackend::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (device_ == Device::Open) Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* SdlMixerBackend::chunkFor(const std::string& fullPath) {
    if (!ensureDevice()) return nullptr;
    auto found = chunks_.find(fullPath);
    if (found != chunks_.end()) return found->second;
    // A failed load is not cached, so a later call tries again, though the failure is logged just
    // once per path.
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    if (!chunk) {
        reportLoadFailure(fullPath);
        return nullptr;
    }
    chunks_.emplace(fullPath, chunk);
    return chunk;
}

int SdlMixerBackend::playEffect(const std::string& fullPath, bool loop) {
    Mix_Chunk* chunk = chunkFor(fullPath);
    if (!chunk) return 0;
    // Channel -1 asks for any free one. The last argument counts extra repeats: 0 plays once, -1
    // repeats until stopped.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;  // every channel busy: the effect is dropped
    // The channel now belongs to this play; forget its earlier ones.
    std::erase_if(channelOfEffect_, [&](const auto& entry) { return entry.second == channel; });
    channelOfEffect_[++lastEffectId_] = channel;
    return lastEffectId_;
}

void SdlMixerBackend::stopEffect(int id) {
    // An id whose channel was reused is gone from the map. If effect 1 ended on channel 3 and
    // effect 2 started there, stopping 1 does nothing instead of cutting off 2.
    auto found = channelOfEffect_.find(id);
    if (found == channelOfEffect_.end()) return;
    Mix_HaltChannel(found->second);
    channelOfEffect_.erase(found);
}

void SdlMixerBackend::stopAllEffects() {
    if (device_ == Device::Open) Mix_HaltChannel(-1);
    channelOfEffect_.clear();
}

void SdlMixerBackend::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (device_ == Device::Open) Mix_Volume(-1, mixerVolume(volume));
}

void SdlMixerBackend::preloadEffect(const std::string& fullPath) {
    chunkFor(fullPath);
}

void SdlMixerBackend::unloadEffect(const std::string& fullPath) {
    // Needs no device check: chunks_ has entries only after the device opened.
    auto found = chunks_.find(fullPath);
    if (found == chunks_.end()) return;
    // A chunk must not be freed while a channel still plays it.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_GetChunk(channel) == found->second) Mix_HaltChannel(channel);
    Mix_FreeChunk(found->second);
    // The entry must go with the chunk, or chunkFor() would hand out a freed pointer.
    chunks_.erase(found);
}

}  // namespace gv

// Loaded ".sam" files by path: read and their pictures resolved at first
// use, kept until unloaded.
#pragma once

#include <map>
#include <string>

#include "anim/AnimationData.h"

namespace gv {

class AnimationCache {
public:
    static AnimationCache& instance();

    // The file's data, loaded on first use with `resolver` finding its
    // pictures (a file already loaded keeps the pictures it was loaded with).
    // Null when the file cannot be loaded: one log line naming the file and
    // what is wrong, and an error message box naming the file.
    AnimationData* load(const std::string& path, const PictureResolver& resolver = {});
    bool isLoaded(const std::string& path) const { return files_.count(path) != 0; }
    // Forgets the file and drops from the texture cache every picture file
    // that no other loaded animation shows. Nodes playing it keep working.
    void unload(const std::string& path);
    void unloadAll();

private:
    std::map<std::string, RefPtr<AnimationData>> files_;
};

}  // namespace gv

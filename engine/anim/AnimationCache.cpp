/*
 * Keeps parsed animation files in one map shared by the whole program. A first load reads the
 * text, parses it, resolves the pictures and only then enters the data in the map; later loads
 * return that same object. Unloading takes the entry out first and then compares its textures with
 * those of the remaining entries.
 */
#include "anim/AnimationCache.h"

#include "core/Log.h"
#include "io/FileUtils.h"
#include "ui/MessageBox.h"

namespace gv {

AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

AnimationData* AnimationCache::load(const std::string& path, const PictureResolver& resolver) {
    if (auto it = files_.find(path); it != files_.end()) return it->second.get();
    std::string error;
    AnimationData* data = nullptr;
    if (auto text = FileUtils::instance().readFile(path))
        data = AnimationData::parse(path, *text, error);
    else
        error = "file missing or unreadable";
    if (!data) {
        logLine("animation " + path + ": cannot be loaded: " + error);
        message_box::show("The animation file " + path + " could not be loaded: " + error, "Error");
        return nullptr;
    }
    data->loadPictures(resolver);
    // Only a successful load reaches the map, so a path that failed is read and reported again on
    // the next call.
    files_[path] = data;
    return data;
}

void AnimationCache::unload(const std::string& path) {
    auto it = files_.find(path);
    if (it == files_.end()) return;
    // This reference keeps the pictures readable below once the map has let go. The path argument
    // may be the map's own key, as it is from unloadAll, so it must not be read after the erase.
    RefPtr<AnimationData> data = it->second;
    files_.erase(it);
    auto shownElsewhere = [&](const Texture2D* texture) {
        for (const auto& [other, otherData] : files_)
            for (const AnimationPicture& picture : otherData->pictures())
                if (picture.texture.get() == texture) return true;
        return false;
    };
    for (const AnimationPicture& picture : data->pictures())
        if (!picture.textureKey.empty() && !shownElsewhere(picture.texture.get()))
            TextureCache::instance().removeTextureForKey(picture.textureKey);
}

void AnimationCache::unloadAll() {
    while (!files_.empty()) unload(files_.begin()->first);
}

}  // namespace gv

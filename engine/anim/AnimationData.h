// The contents of one ".sam" animation file (docs/animation-format.md):
// pictures, a hierarchy of parts and named sections of key frames. Read once
// per file and shared by every node that plays it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"
#include "scene/Texture.h"

namespace gv {

// Maps a picture name of a file to the picture file to load instead (the
// costume rule); asked only for names that are not loaded sheet frames.
using PictureResolver = std::function<std::string(const std::string& pictureName)>;

enum class AnimationEasing { Linear, In, Out, InOut };

struct AnimationPicture {
    std::string name;          // as written in the file
    std::optional<Rect> rect;  // points, top-left origin; whole texture when absent
    // Filled when the file is loaded; null when the picture is missing.
    RefPtr<Texture2D> texture;
    Rect shownRect;
    // The texture cache key of a picture loaded as a file (empty for a sheet
    // frame), so unloading can let it go.
    std::string textureKey;
};

// What a part shows at one moment.
struct PartPose {
    Vec2 position;
    float rotation = 0;  // degrees, clockwise
    Vec2 scale{1, 1};
    float opacity = 255;
    int picture = -1;  // index into pictures; -1 shows nothing
};

struct AnimationPart {
    std::string name;
    int parent = -1;  // index of an earlier part; -1 is the file's origin
    Vec2 anchor{0.5f, 0.5f};
    int z = 0;
    PartPose rest;
};

// One animated property of one part. Keys are sorted by time; a key's easing
// shapes the way from the key before it.
struct AnimationKey {
    float time = 0;
    float a = 0, b = 0;  // x/y, or the single value in a
    AnimationEasing easing = AnimationEasing::Linear;
};
using AnimationTrack = std::vector<AnimationKey>;

struct PartTracks {
    AnimationTrack position, rotation, scale, opacity, picture;
};

struct AnimationSection {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    // The parts this section moves, by part index (ascending), with their
    // tracks; the others keep their rest pose. Kept apart from the parts so
    // that a file's size, not parts × sections, sets what it costs.
    std::vector<std::pair<std::size_t, PartTracks>> moved;
    // The tracks of part `index`, or null when this section leaves it still.
    const PartTracks* tracksOf(std::size_t index) const;
};

class AnimationData : public Ref {
public:
    // Reads a file's text. Faults that spoil only a piece (an unknown part,
    // a key frame past the end, a bad value) get one log line each naming
    // `path` and the piece is left out. A file that cannot be used at all
    // gives null and its reason in `error`; nothing is logged for it here.
    static AnimationData* parse(const std::string& path, const std::string& text,
                                std::string& error);
    bool init() { return true; }

    // Finds every picture's texture: a loaded sheet frame of that name, or
    // else the file the resolver names (the name itself without one). A
    // missing picture file gets one log line naming `path`.
    void loadPictures(const PictureResolver& resolver);

    const std::string& path() const { return path_; }
    const std::vector<AnimationPicture>& pictures() const { return pictures_; }
    const std::vector<AnimationPart>& parts() const { return parts_; }
    // Null for an unknown name.
    const AnimationSection* section(const std::string& name) const;
    const std::vector<AnimationSection>& sections() const { return sections_; }

    // The pose of part `index` at `time` seconds into `section`: its rest
    // pose with every keyed property sampled.
    PartPose pose(const AnimationSection& section, std::size_t index, float time) const;

private:
    friend class AnimationFileReader;
    std::string path_;
    std::vector<AnimationPicture> pictures_;
    std::vector<AnimationPart> parts_;
    std::vector<AnimationSection> sections_;
};

}  // namespace gv

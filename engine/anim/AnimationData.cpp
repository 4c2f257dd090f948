/*
 * Turns animation JSON into parts, pictures and sections of sorted key tracks, and samples those
 * tracks into poses. The parser hands the document to a reader object that fills the data in a
 * fixed order: frame rate, pictures, parts, then sections, since each step looks up what earlier
 * ones stored. A faulty piece is logged and skipped, while a missing top-level list ends the read
 * with an error. Textures are resolved in a separate pass, and sampling a pose changes nothing in
 * the data, so many nodes can share it.
 */
#include "anim/AnimationData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "io/FileUtils.h"

namespace gv {

namespace {

using json = nlohmann::json;

constexpr float kDefaultFrameRate = 30;
// Float time sums land a hair off whole key times; a key this close to the
// end still counts as inside the section.
constexpr float kTimeSlack = 1e-4f;
// Parts nested deeper than this are left out: the nodes that show them are
// drawn by recursion.
constexpr int kMaxPartDepth = 64;

// Tells the callback of readPose which value it receives, so that parts and key frames can share
// one set of checks and store the result differently.
enum class Property { Position, Rotation, Scale, Opacity, Picture };

// This and the next two helpers answer with nothing on a wrong type instead of letting the JSON
// library throw, which leaves the warning to the caller, who knows the place in the file.
std::optional<float> numberOf(const json& v) {
    if (!v.is_number()) return std::nullopt;
    return v.get<float>();
}

std::optional<Vec2> pairOf(const json& v) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        return std::nullopt;
    return Vec2(v[0].get<float>(), v[1].get<float>());
}

std::optional<AnimationEasing> easingOf(const json& v) {
    if (!v.is_string()) return std::nullopt;
    static const std::map<std::string, AnimationEasing> names = {
        {"linear", AnimationEasing::Linear},
        {"in", AnimationEasing::In},
        {"out", AnimationEasing::Out},
        {"inout", AnimationEasing::InOut}};
    auto it = names.find(v.get<std::string>());
    if (it == names.end()) return std::nullopt;
    return it->second;
}

// The same curves (rate 2) as the easing actions of the same names.
float eased(AnimationEasing easing, float u) {
    // At u = 0.5 In gives 0.25 and Out about 0.71. InOut joins two half curves: u = 0.25 gives
    // 0.125, u = 0.75 gives 0.875, and both halves meet at 0.5. Each curve maps 0 to 0 and 1 to 1,
    // so keyed values are met exactly at their keys.
    switch (easing) {
        case AnimationEasing::In:
            return u * u;
        case AnimationEasing::Out:
            return std::sqrt(u);
        case AnimationEasing::InOut:
            u *= 2;
            return u < 1 ? 0.5f * u * u : 1 - 0.5f * (2 - u) * (2 - u);
        case AnimationEasing::Linear:
            break;
    }
    return u;
}

// A value for a log line: texts and numbers as written, containers by kind
// only (writing out a deeply nested one would be a recursion too).
std::string brief(const json& v) {
    if (v.is_array()) return "(a list)";
    if (v.is_object()) return "(an object)";
    return v.dump();
}

// Before the first key a track holds the first key's value, after the last
// the last's; in between it interpolates (or, stepping, keeps the earlier).
void sample(const AnimationTrack& track, float time, bool step, float& a, float& b) {
    // Finds the first key strictly later than the time. Of several keys at the same time the last
    // one therefore takes over as soon as that time is reached.
    auto next = std::upper_bound(track.begin(), track.end(), time,
                                 [](float t, const AnimationKey& key) { return t < key.time; });
    // The track must not be empty, because this branch would then read through the end iterator;
    // pose checks that before each call.
    if (next == track.begin() || next == track.end() || step) {
        const AnimationKey& key = next == track.begin() ? *next : *(next - 1);
        a = key.a, b = key.b;
        return;
    }
    const AnimationKey& from = *(next - 1);
    float span = next->time - from.time;
    // The easing comes from the later key. With linear keys 10 at 0 s and 20 at 2 s, time 0.5
    // gives u = 0.25 and the value 12.5. The test on span keeps a zero length from being divided
    // by.
    float u = span > 0 ? eased(next->easing, (time - from.time) / span) : 1;
    a = from.a + (next->a - from.a) * u;
    b = from.b + (next->b - from.b) * u;
}

}  // namespace

// Turns a parsed document into AnimationData, logging the pieces it leaves out.
class AnimationFileReader {
public:
    explicit AnimationFileReader(AnimationData& data) : data_(data) {}

    bool read(const json& doc, std::string& error) {
        // The comma expression stores the reason in the caller's string and then returns false.
        if (!doc.is_object()) return error = "the file is not a JSON object", false;
        if (!doc.contains("parts") || !doc["parts"].is_array())
            return error = "no \"parts\" list", false;
        if (!doc.contains("sections") || !doc["sections"].is_object())
            return error = "no \"sections\" object", false;
        // The rate has to be settled before any section is read, because frame numbers are turned
        // into seconds on the spot.
        if (doc.contains("frameRate")) {
            auto rate = numberOf(doc["frameRate"]);
            if (rate && *rate > 0)
                frameRate_ = *rate;
            else
                warn("\"frameRate\" must be a positive number; using 30");
        }
        // Pictures come before parts and sections, whose poses name them, and parts come before
        // sections, whose keys name parts. In another order these lookups would find nothing.
        if (doc.contains("pictures")) readPictures(doc["pictures"]);
        for (const json& part : doc["parts"]) readPart(part);
        for (const auto& [name, section] : doc["sections"].items()) readSection(name, section);
        return true;
    }

private:
    void warn(const std::string& what) const { logLine("animation " + data_.path_ + ": " + what); }

    void readPictures(const json& pictures) {
        if (!pictures.is_object()) return warn("\"pictures\" must be an object");
        for (const auto& [id, v] : pictures.items()) {
            AnimationPicture picture;
            if (v.is_string()) {
                picture.name = v.get<std::string>();
            } else if (v.is_object() && v.contains("file") && v["file"].is_string()) {
                picture.name = v["file"].get<std::string>();
                if (v.contains("rect")) {
                    const json& r = v["rect"];
                    if (r.is_array() && r.size() == 4 &&
                        std::all_of(r.begin(), r.end(),
                                    [](const json& n) { return n.is_number(); }))
                        picture.rect = Rect(r[0].get<float>(), r[1].get<float>(), r[2].get<float>(),
                                            r[3].get<float>());
                    else
                        warn("picture '" + id + "': \"rect\" must be [x, y, width, height]");
                }
            } else {
                warn("picture '" + id +
                     "': expected a file name or {\"file\": ..., \"rect\": ...}");
                continue;
            }
            // The index is taken just before the push, so skipped entries leave no gaps and the
            // number matches the place in the data's picture list.
            pictureIndex_[id] = static_cast<int>(data_.pictures_.size());
            data_.pictures_.push_back(std::move(picture));
        }
    }

    // Calls set(property, a, b) for every pose property present in `object`.
    template <class Set>
    void readPose(const json& object, const std::string& where, Set&& set) const {
        // Reports a bad value without calling set, so a part keeps its default for that property
        // and a key frame adds nothing to that track.
        auto bad = [&](const char* key, const char* expected) {
            warn(where + ": \"" + key + "\" must be " + expected);
        };
        if (object.contains("position")) {
            if (auto p = pairOf(object["position"]))
                set(Property::Position, p->x, p->y);
            else
                bad("position", "[x, y]");
        }
        if (object.contains("rotation")) {
            if (auto r = numberOf(object["rotation"]))
                set(Property::Rotation, *r, 0.f);
            else
                bad("rotation", "a number of degrees");
        }
        if (object.contains("scale")) {
            const json& s = object["scale"];
            // A single number scales both axes: 2 is stored as (2, 2).
            if (auto n = numberOf(s))
                set(Property::Scale, *n, *n);
            else if (auto p = pairOf(s))
                set(Property::Scale, p->x, p->y);
            else
                bad("scale", "a number or [x, y]");
        }
        if (object.contains("opacity")) {
            auto o = numberOf(object["opacity"]);
            // The range is checked here because the node later narrows the opacity to eight bits.
            // The easing curves stay within 0 and 1, so blending two keys does not leave the range
            // either.
            if (o && *o >= 0 && *o <= 255)
                set(Property::Opacity, *o, 0.f);
            else
                bad("opacity", "0 ... 255");
        }
        if (object.contains("picture")) {
            // Null or an empty name is a valid value meaning no picture, stored as -1, whereas an
            // unknown name is only logged. The index travels as a float to fit the common
            // callback, and is cast back where it is used.
            const json& p = object["picture"];
            if (p.is_null() || (p.is_string() && p.get<std::string>().empty())) {
                set(Property::Picture, -1.f, 0.f);
            } else if (!p.is_string()) {
                bad("picture", "a picture name");
            } else if (auto it = pictureIndex_.find(p.get<std::string>());
                       it != pictureIndex_.end()) {
                set(Property::Picture, static_cast<float>(it->second), 0.f);
            } else {
                warn(where + ": unknown picture '" + p.get<std::string>() + "'");
            }
        }
    }

    void readPart(const json& v) {
        // The tests run left to right, so the name is read only once the value is known to be an
        // object with a string under that key.
        if (!v.is_object() || !v.contains("name") || !v["name"].is_string() ||
            v["name"].get<std::string>().empty())
            return warn("a part without a \"name\" is left out");
        AnimationPart part;
        part.name = v["name"].get<std::string>();
        // The first part of a name stays; a second one is dropped whole, since keys and parents
        // find parts by name alone.
        if (partIndex_.count(part.name)) return warn("part '" + part.name + "' is named twice");
        std::string where = "part '" + part.name + "'";
        if (v.contains("parent") && !v["parent"].is_null()) {
            // Only parts already read are in the index, so a parent's number is always lower than
            // its child's. That rules out cycles and lets the node build its joints in one pass.
            auto it = v["parent"].is_string() ? partIndex_.find(v["parent"].get<std::string>())
                                              : partIndex_.end();
            if (it != partIndex_.end())
                part.parent = it->second;
            else
                warn(where + ": unknown parent part " + brief(v["parent"]) +
                     " (a parent comes earlier in the list); placed at the origin");
        }
        // Depth counts from 1 at the origin: a part at depth 64 is kept, its child at 65 is not. A
        // dropped part never enters the index, so parts that name it as parent get the unknown
        // parent warning and start from the origin again.
        int depth = part.parent < 0 ? 1 : depths_[part.parent] + 1;
        if (depth > kMaxPartDepth)
            return warn(where + " is nested deeper than " + std::to_string(kMaxPartDepth) +
                        " parts; left out");
        if (v.contains("anchor")) {
            if (auto a = pairOf(v["anchor"]))
                part.anchor = *a;
            else
                warn(where + ": \"anchor\" must be [x, y]");
        }
        if (v.contains("z")) {
            if (v["z"].is_number_integer())
                part.z = v["z"].get<int>();
            else
                warn(where + ": \"z\" must be a whole number");
        }
        readPose(v, where, [&](Property property, float a, float b) {
            PartPose& rest = part.rest;
            switch (property) {
                case Property::Position:
                    rest.position = {a, b};
                    break;
                case Property::Rotation:
                    rest.rotation = a;
                    break;
                case Property::Scale:
                    rest.scale = {a, b};
                    break;
                case Property::Opacity:
                    rest.opacity = a;
                    break;
                case Property::Picture:
                    rest.picture = static_cast<int>(a);
                    break;
            }
        });
        // The name index, the depths and the part list must grow together, as one number addresses
        // both lists. The name is used here before the part is moved from.
        partIndex_[part.name] = static_cast<int>(data_.parts_.size());
        depths_.push_back(depth);
        data_.parts_.push_back(std::move(part));
    }

    // Seconds from "<seconds>" or "<frames>" at the file's frame rate.
    std::optional<float> timeOf(const json& v, const char* seconds, const char* frames) const {
        // Seconds win when both forms are present, and a malformed seconds value gives nothing
        // even if frames are given too. At 30 frames per second, frame 15 becomes 0.5 s.
        if (v.contains(seconds)) return numberOf(v[seconds]);
        if (v.contains(frames)) {
            if (auto n = numberOf(v[frames])) return *n / frameRate_;
        }
        return std::nullopt;
    }

    void readSection(const std::string& name, const json& v) {
        std::string where = "section '" + name + "'";
        if (!v.is_object()) return warn(where + " must be an object; left out");
        AnimationSection section;
        section.name = name;
        auto length = timeOf(v, "length", "frames");
        if (!length || *length < 0)
            return warn(where + ": needs a \"length\" in seconds or \"frames\"; left out");
        section.length = *length;
        constexpr std::string_view kLoopSuffix = "_loop";
        // A name such as "walk_loop" makes the section loop by default. A boolean "loop" entry
        // overrides that either way, and a malformed one leaves the default from the name.
        section.loop =
            name.size() >= kLoopSuffix.size() &&
            name.compare(name.size() - kLoopSuffix.size(), kLoopSuffix.size(), kLoopSuffix) == 0;
        if (v.contains("loop")) {
            if (v["loop"].is_boolean())
                section.loop = v["loop"].get<bool>();
            else
                warn(where + ": \"loop\" must be true or false");
        }
        // An ordered map keyed by part index, so that copying it out below yields the ascending
        // order that the binary search in tracksOf depends on.
        std::map<std::size_t, PartTracks> moved;
        if (v.contains("keys")) {
            const json& keys = v["keys"];
            if (!keys.is_object()) {
                warn(where + ": \"keys\" must be an object of part names");
            } else {
                for (const auto& [partName, list] : keys.items())
                    readPartKeys(moved, where, partName, list, section.length);
            }
        }
        for (auto& [index, tracks] : moved) {
            // Key frames may stand in any order in the file, but sampling needs them by time. The
            // stable sort keeps file order among equal times, which allows a jump: values 10 and
            // then 20, both at 1 s, lead up to 10 and continue from 20.
            for (AnimationTrack* track : {&tracks.position, &tracks.rotation, &tracks.scale,
                                          &tracks.opacity, &tracks.picture})
                std::stable_sort(
                    track->begin(), track->end(),
                    [](const AnimationKey& l, const AnimationKey& r) { return l.time < r.time; });
            section.moved.emplace_back(index, std::move(tracks));
        }
        data_.sections_.push_back(std::move(section));
    }

    void readPartKeys(std::map<std::size_t, PartTracks>& moved, const std::string& sectionWhere,
                      const std::string& partName, const json& list, float length) {
        auto part = partIndex_.find(partName);
        if (part == partIndex_.end())
            return warn(sectionWhere + ": key frames for unknown part '" + partName + "'");
        std::string partWhere = sectionWhere + ", part '" + partName + "'";
        if (!list.is_array()) return warn(partWhere + ": key frames must be a list");
        // This creates the entry even if every key frame below is rejected. Its tracks are then
        // empty, and pose treats an empty track as not keyed.
        PartTracks& tracks = moved[static_cast<std::size_t>(part->second)];
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& key = list[i];
            std::string where = partWhere + ", key frame " + std::to_string(i + 1);
            if (!key.is_object()) {
                warn(where + " must be an object");
                continue;
            }
            auto time = timeOf(key, "time", "frame");
            if (!time) {
                warn(where + " needs a \"time\" or \"frame\"");
                continue;
            }
            // A key a hair past the end is accepted with its time unchanged: for a length of 1 s,
            // 1.00005 passes and 1.001 is refused.
            if (*time < 0 || *time > length + kTimeSlack) {
                warn(where + " at " + json(*time).dump() + " s lies outside the section (length " +
                     json(length).dump() + " s)");
                continue;
            }
            AnimationEasing easing = AnimationEasing::Linear;
            if (key.contains("easing")) {
                if (auto e = easingOf(key["easing"]))
                    easing = *e;
                else
                    warn(where + ": unknown easing " + brief(key["easing"]) + "; linear used");
            }
            // One key frame is split into a separate key for each property it holds. A property it
            // leaves out gets no key, so that track runs on undisturbed between its neighbouring
            // keys.
            readPose(key, where, [&](Property property, float a, float b) {
                AnimationTrack* track = nullptr;
                switch (property) {
                    case Property::Position:
                        track = &tracks.position;
                        break;
                    case Property::Rotation:
                        track = &tracks.rotation;
                        break;
                    case Property::Scale:
                        track = &tracks.scale;
                        break;
                    case Property::Opacity:
                        track = &tracks.opacity;
                        break;
                    case Property::Picture:
                        track = &tracks.picture;
                        break;
                }
                track->push_back({*time, a, b, easing});
            });
        }
    }

    AnimationData& data_;
    float frameRate_ = kDefaultFrameRate;
    std::map<std::string, int> pictureIndex_;
    // Maps each accepted part name to its place in the data's part list; parents and key frames
    // are both resolved through it.
    std::map<std::string, int> partIndex_;
    std::vector<int> depths_;  // of each part read, the origin's children being 1
};

AnimationData* AnimationData::parse(const std::string& path, const std::string& text,
                                    std::string& error) {
    json doc;
    // Only the parse is guarded. The reader tests types before it converts values, so wrong types
    // end in warnings, not exceptions.
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        error = std::string("malformed JSON (") + e.what() + ")";
        return nullptr;
    }
    RefPtr<AnimationData> data = createAutoreleased<AnimationData>();
    data->path_ = path;
    // A failed read gives up the object even if parts of it were already filled, so callers see
    // either complete data or null.
    if (!AnimationFileReader(*data).read(doc, error)) return nullptr;
    return data.get();
}

const PartTracks* AnimationSection::tracksOf(std::size_t index) const {
    // The binary search finds the first entry whose part index is not below the wanted one; the
    // equality test then tells a moved part from one that lies between two entries.
    auto it = std::lower_bound(moved.begin(), moved.end(), index,
                               [](const auto& entry, std::size_t i) { return entry.first < i; });
    return it != moved.end() && it->first == index ? &it->second : nullptr;
}

const AnimationSection* AnimationData::section(const std::string& name) const {
    // The pointer returned leads into this object's own list, so whoever keeps it must keep the
    // data alive as well.
    for (const AnimationSection& s : sections_)
        if (s.name == name) return &s;
    return nullptr;
}

void AnimationData::loadPictures(const PictureResolver& resolver) {
    for (AnimationPicture& picture : pictures_) {
        // Old results are cleared first, so a picture that cannot be found ends with a null
        // texture and an empty key.
        picture.texture = nullptr;
        picture.textureKey.clear();
        // A sheet frame takes precedence over the resolver and brings its own rectangle, so one
        // written in the file is ignored. The key stays empty, which keeps the cache's unload from
        // removing the sheet's texture.
        if (SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(picture.name)) {
            picture.texture = frame->texture();
            picture.shownRect = frame->rect();
            continue;
        }
        std::string file = resolver ? resolver(picture.name) : picture.name;
        if (!FileUtils::instance().isFileExist(file)) {
            logLine("animation " + path_ + ": picture '" + picture.name + "' not found" +
                    (file == picture.name ? std::string() : " (looked for " + file + ")"));
            continue;
        }
        Texture2D* texture = TextureCache::instance().addImage(file);
        if (!texture) continue;  // the texture cache logged why
        picture.texture = texture;
        // The key is the resolved file name, not the name in the animation, because that is what
        // the texture was added under.
        picture.textureKey = file;
        picture.shownRect = picture.rect.value_or(
            Rect(0, 0, texture->contentSize().width, texture->contentSize().height));
    }
}

PartPose AnimationData::pose(const AnimationSection& section, std::size_t index, float time) const {
    // Starting from the rest pose means a property without keys keeps its rest value, even in a
    // section that moves the part. The index must be within the part list, as it is not checked
    // here.
    PartPose pose = parts_[index].rest;
    const PartTracks* moved = section.tracksOf(index);
    if (!moved) return pose;
    const PartTracks& tracks = *moved;
    if (!tracks.position.empty())
        sample(tracks.position, time, false, pose.position.x, pose.position.y);
    if (!tracks.scale.empty()) sample(tracks.scale, time, false, pose.scale.x, pose.scale.y);
    float unused = 0;
    if (!tracks.rotation.empty()) sample(tracks.rotation, time, false, pose.rotation, unused);
    if (!tracks.opacity.empty()) sample(tracks.opacity, time, false, pose.opacity, unused);
    // Pictures are sampled stepping, because a blend of two indices would name some unrelated
    // picture. Index 2 keyed at 0 s and 5 at 1 s shows 2 until 1 s is reached.
    if (!tracks.picture.empty()) {
        float picture = 0;
        sample(tracks.picture, time, true, picture, unused);
        pose.picture = static_cast<int>(picture);
    }
    return pose;
}

}  // namespace gv

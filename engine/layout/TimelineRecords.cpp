/*
 * Turns the "sequences" and "timelines" parts of a layout document into sequences and tracks of an
 * animation manager. readSequences has to run before readTimelines: a timeline is accepted only
 * when the manager already knows its sequence, and that sequence's length limits the keyframe
 * times. Bad entries are complained about through the record reader and skipped one at a time, so
 * a bad keyframe costs neither the rest of its track nor the other tracks.
 */
#include "layout/TimelineRecords.h"

#include <algorithm>
#include <map>

namespace gv::layout {

namespace {

// Keys are matched exactly, case included. A key that is not here makes readTimelines drop that
// track.
const std::map<std::string, TimelineProperty> kProperties = {
    {"position", TimelineProperty::Position}, {"scale", TimelineProperty::Scale},
    {"rotation", TimelineProperty::Rotation}, {"opacity", TimelineProperty::Opacity},
    {"visible", TimelineProperty::Visible},   {"color", TimelineProperty::Color}};

// Unlike an unknown property, an unknown easing does not drop anything; the keyframe stays.
const std::map<std::string, TimelineEasing> kEasings = {
    {"linear", TimelineEasing::Linear},   {"in", TimelineEasing::In},
    {"out", TimelineEasing::Out},         {"inout", TimelineEasing::InOut},
    {"backout", TimelineEasing::BackOut}, {"elasticout", TimelineEasing::ElasticOut},
    {"instant", TimelineEasing::Instant}};

// Packs a value of whatever kind into three floats, so that all tracks share one keyframe type;
// slots a property does not use are 0. A position of 10, 20 becomes {10, 20, 0}. Nullopt means the
// JSON is not of the property's kind.
std::optional<std::array<float, 3>> keyValue(TimelineProperty property, const Json& v) {
    switch (property) {
        case TimelineProperty::Position:
            if (auto p = parsePoint(v)) return std::array<float, 3>{p->x, p->y, 0};
            break;
        case TimelineProperty::Scale:
            if (auto s = parseScale(v)) return std::array<float, 3>{s->x, s->y, 0};
            break;
        case TimelineProperty::Rotation:
            if (auto n = parseNumber(v)) return std::array<float, 3>{*n, 0, 0};
            break;
        case TimelineProperty::Opacity:
            // Only whole numbers pass: 255 is taken, while 300 and 127.5 are refused.
            if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() <= 255)
                return std::array<float, 3>{v.get<float>(), 0, 0};
            break;
        case TimelineProperty::Visible:
            // Only JSON true and false count; the numbers 0 and 1 are refused although the result
            // is stored as such.
            if (v.is_boolean()) return std::array<float, 3>{v.get<bool>() ? 1.0f : 0.0f, 0, 0};
            break;
        case TimelineProperty::Color:
            if (auto c = parseColor(v))
                return std::array<float, 3>{float(c->r), float(c->g), float(c->b)};
            break;
    }
    return std::nullopt;
}

// Checks each entry on its own and returns the good ones in time order. `where` is the path of the
// list, used in messages. The result is empty when the list is no array or holds no good entry.
std::vector<TimelineKeyframe> readKeyframes(const RecordReader& r, TimelineProperty property,
                                            const Json& list, float length,
                                            const std::string& where) {
    std::vector<TimelineKeyframe> keyframes;
    if (!list.is_array()) {
        r.complain(where + " should be a list of keyframes; skipped");
        return keyframes;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& k = list[i];
        std::string at = where + "[" + std::to_string(i) + "]";
        std::optional<float> time;
        // The lists are const, and a const Json must not be indexed with a key it lacks, so
        // contains() comes first.
        if (k.is_object() && k.contains("time")) time = parseNumber(k["time"]);
        auto value =
            k.is_object() && k.contains("value") ? keyValue(property, k["value"]) : std::nullopt;
        // Both ends are allowed: in a sequence of length 2, times 0 and 2 pass and 2.5 is skipped.
        if (!time || *time < 0 || *time > length || !value) {
            r.complain(at + " needs a 'time' within the sequence's length and a 'value' of the " +
                       "property's kind; skipped");
            continue;
        }
        TimelineKeyframe keyframe{*time, *value, TimelineEasing::Linear};
        // Visibility cannot be in between: it always switches at the keyframe.
        if (property == TimelineProperty::Visible) keyframe.easing = TimelineEasing::Instant;
        // An unknown or non-string easing leaves the keyframe with the one set above. For
        // visibility a known name is accepted without complaint but has no effect.
        if (k.contains("easing")) {
            auto name = k["easing"].is_string() ? k["easing"].get<std::string>() : "";
            auto e = kEasings.find(name);
            if (e == kEasings.end())
                r.complain(at + " has an unknown 'easing'; linear instead");
            else if (property != TimelineProperty::Visible)
                keyframe.easing = e->second;
        }
        keyframes.push_back(keyframe);
    }
    // The document may list keyframes in any order; those with equal times keep their document
    // order.
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return keyframes;
}

}  // namespace

void readSequences(const RecordReader& document, LayoutAnimationManager& manager) {
    if (!document.has("sequences")) return;
    const Json& list = document.raw()["sequences"];
    if (!list.is_array()) {
        document.complain("'sequences' should be a list; skipped");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_object()) {
            document.complain("sequences[" + std::to_string(i) + "] should be an object; skipped");
            continue;
        }
        RecordReader s = document.nested(list[i], "sequences[" + std::to_string(i) + "]");
        auto name = s.text("name");
        auto length = s.number("length");
        // A length of 0 is valid; such a sequence then takes keyframes at time 0 only.
        if (!name || !length || *length < 0) {
            s.complain("a sequence needs a 'name' and a 'length' of 0 or more; skipped");
            continue;
        }
        manager.addSequence(*name, *length, s.flag("loop").value_or(false));
    }
}

// Adds to `node` one track for each known property that has at least one good keyframe, in
// sequences the manager already has.
void readTimelines(const RecordReader& r, Node* node, LayoutAnimationManager& manager) {
    if (!r.has("timelines")) return;
    const Json& timelines = r.raw()["timelines"];
    if (!timelines.is_object()) {
        r.complain("'timelines' should be an object; skipped");
        return;
    }
    for (const auto& [sequence, tracks] : timelines.items()) {
        if (!manager.hasSequence(sequence)) {
            r.complain("timelines for an unknown sequence '" + sequence + "'; skipped");
            continue;
        }
        if (!tracks.is_object()) {
            r.complain("timelines." + sequence + " should be an object; skipped");
            continue;
        }
        for (const auto& [key, list] : tracks.items()) {
            auto property = kProperties.find(key);
            if (property == kProperties.end()) {
                r.complain("timelines." + sequence + " has an unknown property '" + key +
                           "'; skipped");
                continue;
            }
            auto keyframes =
                readKeyframes(r, property->second, list, manager.sequenceLength(sequence),
                              "timelines." + sequence + "." + key);
            // The manager gets no empty track from here.
            if (!keyframes.empty())
                manager.addTrack(sequence, node, property->second, std::move(keyframes));
        }
    }
}

}  // namespace gv::layout

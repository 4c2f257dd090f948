// What the idols perform during a live: a song, a dance or, on stages with
// instruments, the band, and how each section leads to the next one. Also
// the idle cycle of the waiting idols, which shares the section-ended event.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/Idols.h"
#include "core/Geometry.h"

namespace glintvale::stage {

// Waiting spots of positions 1 … 5 in the group (a single idol uses the first).
inline constexpr idols::PerPosition<gv::Vec2> kWaitSpots{
    {{{40, 177}, {100, 177}, {160, 177}, {220, 177}, {280, 177}}}};
// The band: drums at the back right, guitar and bass left, the mic centre.
inline constexpr idols::PerPosition<gv::Vec2> kBandSpots{
    {{{220, 201}, {40, 177}, {100, 201}, {160, 177}, {280, 177}}}};

struct LivePlan {
    // Section of position 1 … 5 (body and face alike); a single idol uses [1].
    idols::PerPosition<std::string> sections;
    bool band = false;  // the idols move to kBandSpots
};
// Draws the opening sections of a live for selectedIdol (1 … 5, or the group).
LivePlan chooseLiveSections(int selectedIdol, bool hasInstruments);

// The section that follows when one ends on idol `position` (1 … 5) of the
// stage; nullopt when nothing is to change.
struct SectionChange {
    bool wholeGroup = false;  // every idol of the group takes the section
    std::string section;
};
std::optional<SectionChange> nextSection(int position, const std::string& endedSection, bool group);

}  // namespace glintvale::stage

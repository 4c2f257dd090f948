#include "app/stage/LiveSections.h"

#include <vector>

#include "app/TextFormat.h"
#include "core/Random48.h"

namespace glintvale::stage {

namespace {
constexpr int kSongs = 5;
constexpr int kDances = 19;
constexpr int kWaits = 9;
constexpr const char* kWaitLoop = "wait_1_loop";

std::string song() {
    return "live_mic_" + std::to_string(gv::randomChoice(kSongs) + 1);
}
std::string dance(int n) {
    return "live_dance_" + std::to_string(n);
}
std::string instrument(int part) {
    return "live_gakki_" + std::to_string(part) + "_1";
}
std::string idleWait() {
    return "wait_" + std::to_string(gv::randomChoice(kWaits) + 1) + "_loop";
}

// The second piece of a section name: "mic", "dance", "gakki", or a wait number.
std::string kindOf(const std::string& section) {
    const std::vector<std::string> pieces = splitStrFunction(section, "_");
    return pieces.size() > 1 ? pieces[1] : "";
}
bool keepsPlaying(const std::string& kind) {
    return kind == "mic" || kind == "gakki";
}

// Picks among n kinds; the first draw is thrown away where the game always did.
int drawKind(int n, bool discardFirst) {
    if (discardFirst) gv::lrand48();
    return gv::randomChoice(n);
}
}  // namespace

LivePlan chooseLiveSections(int selectedIdol, bool hasInstruments) {
    LivePlan plan;
    if (selectedIdol == idols::kGroup) {
        const int kind = hasInstruments ? drawKind(3, true) : drawKind(2, false);
        if (kind == 0) {
            plan.sections.fill(song());
        } else if (kind == 1) {
            plan.sections.fill(dance(1));
        } else {
            plan.sections = {{instrument(5), instrument(2), instrument(4), song(), instrument(1)}};
            plan.band = true;
        }
        return plan;
    }
    // Momoka is still learning the guitar and never plays it on her own.
    const int kind = selectedIdol == 1 ? drawKind(2, true) : drawKind(3, false);
    plan.sections[1] = kind == 0 ? song() : kind == 1 ? dance(1) : instrument(3);
    return plan;
}

std::optional<SectionChange> nextSection(int position, const std::string& endedSection,
                                         bool group) {
    const std::string kind = kindOf(endedSection);
    if (keepsPlaying(kind)) return SectionChange{false, endedSection};
    if (kind == "dance") {
        // Idol 1 leads: her dance's end starts the next dance for everyone, so
        // the others' ends must not pull them out of it.
        if (position != 1) return std::nullopt;
        return SectionChange{group, dance(gv::randomChoice(kDances) + 1)};
    }
    if (endedSection == kWaitLoop) return SectionChange{false, idleWait()};
    return SectionChange{false, kWaitLoop};
}

}  // namespace glintvale::stage

// ".sam" animations: read, then every part posed through every section at
// its start, middle and end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "anim/AnimationData.h"
#include "core/Log.h"
#include "core/Ref.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    gv::RefPtr<gv::AnimationData> animation(gv::AnimationData::parse("fuzz.sam", text, error));
    if (animation) {
        // A section of length 1.5 is posed at 0, 0.75 and 1.5; two sections and three parts make
        // 18 poses. Without sections or parts nothing is posed.
        for (const auto& section : animation->sections())
            for (std::size_t part = 0; part < animation->parts().size(); ++part)
                for (float at : {0.f, section.length / 2, section.length})
                    (void)animation->pose(section, part, at);
    }
    // Runs after a failed parse too, so what that left in the pool does not reach the next input.
    gv::ReleasePool::instance().drain();
    return 0;
}

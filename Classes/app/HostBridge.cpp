/*
 * Keeps the host's command function and its banner flag in function-local statics, so both exist
 * from their first use, whichever code asks first.
 */
#include "app/HostBridge.h"

namespace glintvale {

NativeCodeLauncher::HostCall& NativeCodeLauncher::hostCall() {
    static HostCall call;
    return call;
}

// A later call replaces the earlier function; an empty one makes commands go nowhere.
void NativeCodeLauncher::setHostCall(HostCall call) {
    hostCall() = std::move(call);
}

bool& NativeCodeLauncher::showsBanner() {
    static bool shows = false;
    return shows;
}

void NativeCodeLauncher::setHostShowsBanner(bool shows) {
    showsBanner() = shows;
}

bool NativeCodeLauncher::hostShowsBanner() {
    return showsBanner();
}

void NativeCodeLauncher::nativeCommand(const char* command, const char* kind) {
    // A null argument reaches the host as the empty text.
    if (auto& call = hostCall()) call(command ? command : "", kind ? kind : "");
}

}  // namespace glintvale

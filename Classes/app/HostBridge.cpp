#include "app/HostBridge.h"

namespace glintvale {

NativeCodeLauncher::HostCall& NativeCodeLauncher::hostCall() {
    static HostCall call;
    return call;
}

void NativeCodeLauncher::setHostCall(HostCall call) {
    hostCall() = std::move(call);
}

void NativeCodeLauncher::nativeCommand(const char* command, const char* kind) {
    // A null argument reaches the host as the empty text.
    if (auto& call = hostCall()) call(command ? command : "", kind ? kind : "");
}

}  // namespace glintvale

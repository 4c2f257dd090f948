// The one way commands reach the host layer: a text command and its kind,
// no reply. The host (desktop or Android) installs the function that carries
// them; with none installed every command is dropped. Beside it the host says
// whether it shows a banner advertisement in the strip above the menu bar
// (after "admobAd@1"); a host that says nothing shows none.
#pragma once

#include <functional>
#include <string>

namespace glintvale {

class NativeCodeLauncher {
public:
    using HostCall = std::function<void(const std::string& command, const std::string& kind)>;
    // Forwards to the host call, synchronously.
    static void nativeCommand(const char* command, const char* kind);
    static void setHostCall(HostCall call);
    static void setHostShowsBanner(bool shows);
    static bool hostShowsBanner();

private:
    static HostCall& hostCall();
    static bool& showsBanner();
};

}  // namespace glintvale

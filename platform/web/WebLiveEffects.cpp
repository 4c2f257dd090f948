/*
 * Hands each effect to the page's gvHost object through small JavaScript bridges and turns the
 * number that comes back into a result or a log line. The strings cross as pointers into the
 * program's memory, and UTF8ToString copies them before gvHost sees them, so they need to live
 * only for the call.
 */
#include "WebLiveEffects.h"

#include <emscripten.h>

#include "core/Log.h"

namespace glintvale::web {

namespace {
// The page (page/glintvale.js) does the work; these return 1 when done.
EM_JS(int, gv_web_open, (const char* address),
      { return Module.gvHost.open(UTF8ToString(address)); });
EM_JS(int, gv_web_notify, (const char* summary, const char* body),
      { return Module.gvHost.notify(UTF8ToString(summary), UTF8ToString(body)); });
// The body text alone tells the page which notification is meant, and no result comes back to log.
EM_JS(void, gv_web_withdraw, (const char* body), { Module.gvHost.withdraw(UTF8ToString(body)); });
EM_JS(int, gv_web_download, (const char* path, const char* name),
      { return Module.gvHost.download(UTF8ToString(path), UTF8ToString(name)); });
}  // namespace

bool WebLiveEffects::open(const std::string& address, const std::string&) {
    if (gv_web_open(address.c_str())) return true;
    gv::logLine("host: the browser did not open a tab (pop-ups blocked?) for " + address);
    return false;
}

void WebLiveEffects::notify(const std::string& summary, const std::string& body) {
    if (!gv_web_notify(summary.c_str(), body.c_str()))
        gv::logLine("host: notifications are not allowed in this browser; not shown: " + summary +
                    ": " + body);
}

void WebLiveEffects::withdraw(const std::string& body) {
    gv_web_withdraw(body.c_str());
}

std::optional<std::filesystem::path> WebLiveEffects::savePicture(
    const std::filesystem::path& source, const std::string& name, desktop::IfPresent) {
    // The browser keeps its own downloads folder and names a second copy itself.
    if (!gv_web_download(source.c_str(), name.c_str())) {
        gv::logLine("host: could not offer " + source.string() + " as a download");
        return std::nullopt;
    }
    gv::logLine("host: picture offered as the download " + name);
    // This is the requested name, not a path in the memory file system; a copy the browser renamed
    // is still reported under it.
    return std::filesystem::path(name);
}

}  // namespace glintvale::web

/*
 * Asks the page to copy the store's file after each commit or on demand; the page answers through
 * gv_web_store_copied, which logs a failure and raises a notice.
 */
#include "LastingStorage.h"

#include <emscripten.h>

#include "core/Log.h"
#include "io/KeyValueStore.h"

namespace glintvale::web {

namespace {
bool faultTold = false;

// A null title stays null: UTF8ToString would turn it into an empty string, and the page could not
// tell the two apart.
EM_JS(void, gv_web_persist, (const char* title),
      { Module.gvPersist(title ? UTF8ToString(title) : null); });
}  // namespace

void keepStoreInBrowser() {
    gv::KeyValueStore::shared().setCommitListener([] { gv_web_persist(nullptr); });
}

void copyStoreNow(const char* titleWhenDone) {
    gv_web_persist(titleWhenDone);
}

}  // namespace glintvale::web

// The page calls this when a copy to IndexedDB ended: ok, or why not (quota
// full or another failure).
extern "C" EMSCRIPTEN_KEEPALIVE void gv_web_store_copied(int ok, int quotaFull) {
    using glintvale::web::faultTold;
    if (ok) {
        if (faultTold) gv::logLine("store: the browser keeps the save again");
        faultTold = false;
        return;
    }
    // Of the answers fail, fail, ok, fail, only the first and the last raise a notice.
    if (faultTold) return;
    faultTold = true;
    gv::logLine(std::string("store: the browser did not keep the save (") +
                (quotaFull ? "its storage quota is full" : "a storage error") +
                "); the game keeps it and tries again at the next save");
    gv::KeyValueStore::shared().raise(
        {gv::StoreNotice::Kind::NotSavedYet,
         quotaFull ? gv::StoreFault::DiskFull : gv::StoreFault::Failed});
}

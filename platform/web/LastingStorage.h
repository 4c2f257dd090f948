// The store's file lives in the browser's memory file system, mounted at the
// data folder over IndexedDB (IDBFS): every flush that reaches the file is
// copied to IndexedDB at once, so a reload or a closed tab keeps everything
// flushed. A copy that fails (the profile's quota is full, the storage went
// away) is told to the player as a failed save on a desktop is, once until a
// copy works again; the file keeps the writes, and the next copy takes them.
#pragma once

namespace glintvale::web {

// Copies the data folder to IndexedDB after every flush from now on.
void keepStoreInBrowser();
// Copies it now; the page's title becomes `title` once the copy ended (a
// play script's result, so a reader of the title knows the store is kept).
void copyStoreNow(const char* titleWhenDone = nullptr);

}  // namespace glintvale::web

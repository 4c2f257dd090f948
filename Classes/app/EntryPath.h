// How the player reached the name entry, the character list or the profile:
// on the very first run, which goes on to the home stage, or from the
// settings, which the screens return to.
#pragma once

namespace glintvale {

enum class EntryPath { FirstRun, Settings };

}  // namespace glintvale

// An idol's progress through her story, as plain rules over the store: love
// and the ending it chooses, the gates in front of a chapter, a clear and
// its one-time rewards, the bookkeeping when a chapter has been read to its
// end, the archive of recently finished chapters, and the reset.
//
// The story top and the story scene call these; currencies still change only
// through the header, so a purchase here is the decision and the unlock, and
// the screen pays.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/list/ListRules.h"
#include "app/story/StoryList.h"
#include "io/KeyValueStore.h"

namespace glintvale::story {

// --- love and the ending ---------------------------------------------------------
// The love points that count as 100 percent for the idol (0 for no idol).
int fullLove(int idol);
// The whole percent of full love, counted in single precision; at most 100,
// below 0 for negative love.
int lovePercent(int love, int idol);
// The ending read at that percent: below 75 the one for lower love.
inline constexpr int kHighLoveFrom = 75;
std::string endingKey(int percent);

// The chapter the story top offers for a stored progress key: for "ed" and
// "clear" the ending already begun (`begun`, from begunEnding) or, when none
// is, the one love chooses; any other key is itself.
std::string chapterToOffer(const std::string& storedKey, const std::string& begun, int percent);

// The ending the reader has begun and not yet read to its end ("21" or
// "22"), or nothing. A stored value that is neither is logged and ignored.
std::string begunEnding(const gv::KeyValueStore& store, int idol);

// --- the gates -----------------------------------------------------------------------
enum class Gate {
    Read,     // open, or already paid for: the chapter starts at once
    Buy,      // the purchase window asks; Yes pays the price
    Refused,  // the window explains (list::refusalText); nothing can be paid
};
struct GateCheck {
    Gate gate = Gate::Refused;
    list::PurchaseCheck purchase;  // what is short, when it is refused
};
// storedLevel is the store's (zero-based); the chapter's level is as shown.
GateCheck checkGate(const Chapter& chapter, bool bought, int coins, int storedLevel);

// The chapter is paid for (or open) and about to be read: the payment flag,
// and for an ending the ending begun, so that love gained inside it cannot
// swap it for the other one half-way.
void unlockChapter(gv::KeyValueStore& store, int idol, const std::string& chapterKey);

// --- progress keys -------------------------------------------------------------------
// The stored key; a story never started is written as "0" first.
std::string startProgress(gv::KeyValueStore& store, int idol);

// What counting a clear did. Only the first counted clear of an idol gives
// the stones and the achievement; a restart allows one more count.
struct ClearCount {
    bool counted = false;       // the clear count grew
    bool firstClear = false;    // the reward window with kClearStones
    bool clearMessage = false;  // the once-per-installation message box
    bool achievement = false;   // report the idol's story achievement
};
inline constexpr int kClearStones = 5;
// For a stored key of "clear": counts the clear unless it was counted, sets
// the second look and the flags (flush). percent decides the message.
ClearCount countClear(gv::KeyValueStore& store, int idol, int percent);

// A chapter read to its end in normal reading: the next key becomes the
// idol's, the payment flag, saved place and ending begun are cleared and the chapter goes
// to the front of the archive; flush.
void finishChapter(gv::KeyValueStore& store, int idol, const std::string& chapterKey,
                   const std::string& nextKey);

// Restart: love, progress, payment, saved place, ending begun and the counted-clear flag
// go back; the clear count, the second look, the archive and the
// achievements stay. Flush.
void resetStory(gv::KeyValueStore& store, int idol);

// --- the archive -------------------------------------------------------------------------
inline constexpr std::size_t kArchiveSize = 10;
// "<idol>_<chapter key>", the form of the archive's pieces.
std::string archiveEntry(int idol, const std::string& chapterKey);
// The pieces of "story_archive", newest first.
std::vector<std::string> archivePieces(const gv::KeyValueStore& store);
// Puts the entry in front and keeps ten; an entry already there leaves the
// list as it is. Flush when it changes.
void saveArchive(gv::KeyValueStore& store, const std::string& entry);
// Takes every piece equal to entry out; flush.
void removeFromArchive(gv::KeyValueStore& store, const std::string& entry);

// One row of the archive list.
struct ArchiveRow {
    int idol = 0;
    std::string chapterKey;
    Chapter chapter;
};
// Reads the pieces against the idols' story lists (by idol, 1 … 5 and 100);
// a piece whose idol or chapter is unknown is logged and left out.
using StoryListOf = std::function<const StoryList&(int idol)>;
std::vector<ArchiveRow> archiveRows(const std::vector<std::string>& pieces,
                                    const StoryListOf& listOf);

}  // namespace glintvale::story

/*
 * Keeps an idol's story state in the key-value store and decides from it what may be read next. A
 * chapter passes through chapterToOffer, checkGate and unlockChapter before it is read, and
 * through finishChapter afterwards, which moves the progress key on and files the chapter in the
 * archive. countClear and resetStory share the counted-clear flag, so a restarted story can be
 * counted again. The archive is one comma-separated string that is split, changed and written back
 * whole.
 */
#include "app/story/StoryProgress.h"

#include <algorithm>
#include <cstdlib>

#include "app/Idols.h"
#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "core/Log.h"

namespace glintvale::story {

// The 0 for an unknown idol is also what keeps lovePercent from dividing by zero.
int fullLove(int idol) {
    switch (idol) {
        case 1:
            return 51;
        case 2:
            return 42;
        case 3:
            return 48;
        case 4:
            return 36;
        case 5:
            return 45;
        case idols::kGroup:
            return 3;
        default:
            return 0;
    }
}

int lovePercent(int love, int idol) {
    const int full = fullLove(idol);
    if (full == 0) return 0;
    const float percent = static_cast<float>(love) / static_cast<float>(full) * 100.0f;
    // The cast drops the fraction: for idol 3, 35 of 48 points is 72.9 and gives 72, while 36
    // gives exactly 75 and so the ending for higher love.
    return std::min(static_cast<int>(percent), 100);
}

std::string endingKey(int percent) {
    return percent < kHighLoveFrom ? kLowLoveEnding : kHighLoveEnding;
}

namespace {
bool isEnding(const std::string& key) {
    return key == kLowLoveEnding || key == kHighLoveEnding;
}
}  // namespace

std::string chapterToOffer(const std::string& storedKey, const std::string& begun, int percent) {
    if (storedKey != kEndingNext && storedKey != kClearedNext) return storedKey;
    // An ending begun at 60 percent stays "21" even if love has since reached 80; percent counts
    // only when begun is empty or no ending.
    return isEnding(begun) ? begun : endingKey(percent);
}

std::string begunEnding(const gv::KeyValueStore& store, int idol) {
    const std::string key = keys::characterStoryEnding(idol);
    std::string begun = store.getString(key);
    if (begun.empty() || isEnding(begun)) return begun;
    gv::logLine("store: " + key + " is \"" + begun + "\", no ending; love chooses it");
    return {};
}

GateCheck checkGate(const Chapter& chapter, bool bought, int coins, int storedLevel) {
    // An open or paid chapter skips the purchase check, so neither coins nor level can hold it
    // back and the returned purchase keeps its defaults.
    if (chapter.open || bought) return {Gate::Read, {}};
    const list::PurchaseCheck purchase =
        list::checkPurchase(coins, chapter.coin, storedLevel, chapter.level);
    return {purchase.possible() ? Gate::Buy : Gate::Refused, purchase};
}

void unlockChapter(gv::KeyValueStore& store, int idol, const std::string& chapterKey) {
    // The flag stays set until finishChapter or resetStory clears it, so a reader who leaves
    // half-way need not pay again. No coins are taken here.
    store.setInt(keys::characterStoryBought(idol), 1);
    if (isEnding(chapterKey)) store.setString(keys::characterStoryEnding(idol), chapterKey);
    store.flush();
}

std::string startProgress(gv::KeyValueStore& store, int idol) {
    const std::string key = keys::characterStory(idol);
    if (store.getString(key).empty()) {
        store.setString(key, kFirstChapter);
        store.flush();
    }
    return store.getString(key);
}

// A first clear at 80 percent can set all four results. After resetStory the next clear still
// grows the count, but firstClear and achievement stay false because the old count was kept.
ClearCount countClear(gv::KeyValueStore& store, int idol, int percent) {
    ClearCount count;
    // Already counted since the last reset: everything in the result stays false and nothing is
    // written.
    if (store.getInt(keys::characterStoryClearCheck(idol)) == 1) return count;
    // Read before the increment, since firstClear below depends on the old count being 0.
    const int before = store.getInt(keys::characterClear(idol));
    store.setInt(keys::characterClear(idol), progress::addSaturated(before, 1));
    store.setInt(keys::characterFace(idol), 1);
    store.setInt(keys::characterStoryClearCheck(idol), 1);
    store.flush();
    count.counted = true;
    count.firstClear = before == 0;
    // This key carries no idol, so a message shown for one idol is not shown for another. A clear
    // below 75 percent leaves it unset for a later one.
    if (percent >= kHighLoveFrom && store.getInt(keys::kStoryClearMessage) != 1) {
        store.setInt(keys::kStoryClearMessage, 1);
        store.flush();
        count.clearMessage = true;
    }
    const std::string achievement = keys::achievementClearStory(idol);
    if (count.firstClear && store.getInt(achievement) != 1) {
        store.setInt(achievement, 1);
        store.flush();
        count.achievement = true;
    }
    return count;
}

void finishChapter(gv::KeyValueStore& store, int idol, const std::string& chapterKey,
                   const std::string& nextKey) {
    store.setString(keys::characterStory(idol), nextKey);
    // The payment covered the finished chapter alone; left at 1, it would open the next one for
    // free.
    store.setInt(keys::characterStoryBought(idol), 0);
    store.setInt(keys::characterStorySave(idol), 0);
    store.setString(keys::characterStorySaveDisplay(idol), "");
    store.setString(keys::characterStoryEnding(idol), "");
    saveArchive(store, archiveEntry(idol, chapterKey));
    // saveArchive returns without a flush when the entry is already there, so the keys above need
    // this one.
    store.flush();
}

void resetStory(gv::KeyValueStore& store, int idol) {
    store.setInt(keys::characterLove(idol), 0);
    store.setString(keys::characterStory(idol), kFirstChapter);
    store.setInt(keys::characterStoryBought(idol), 0);
    store.setInt(keys::characterStorySave(idol), 0);
    store.setString(keys::characterStorySaveDisplay(idol), "");
    store.setString(keys::characterStoryEnding(idol), "");
    // Lets countClear run once more; the clear count itself is left alone, so the first-clear
    // reward does not come back.
    store.setInt(keys::characterStoryClearCheck(idol), 0);
    store.flush();
}

std::string archiveEntry(int idol, const std::string& chapterKey) {
    return std::to_string(idol) + "_" + chapterKey;
}

std::vector<std::string> archivePieces(const gv::KeyValueStore& store) {
    return splitStrFunction(store.getString(keys::kStoryArchive), ",");
}

namespace {
void writeArchive(gv::KeyValueStore& store, const std::vector<std::string>& pieces) {
    std::string text;
    // The comma goes in front of a piece once there is text, so {"1_0", "2_3"} becomes "1_0,2_3"
    // and empty pieces at the start vanish.
    for (const std::string& piece : pieces) text += (text.empty() ? "" : ",") + piece;
    store.setString(keys::kStoryArchive, text);
    store.flush();
}
}  // namespace

void saveArchive(gv::KeyValueStore& store, const std::string& entry) {
    std::vector<std::string> pieces = archivePieces(store);
    if (std::find(pieces.begin(), pieces.end(), entry) != pieces.end()) return;
    pieces.insert(pieces.begin(), entry);
    // With ten pieces stored, the new one in front makes eleven and the oldest at the back is
    // dropped.
    if (pieces.size() > kArchiveSize) pieces.resize(kArchiveSize);
    writeArchive(store, pieces);
}

void removeFromArchive(gv::KeyValueStore& store, const std::string& entry) {
    std::vector<std::string> pieces = archivePieces(store);
    std::erase(pieces, entry);
    writeArchive(store, pieces);
}

std::vector<ArchiveRow> archiveRows(const std::vector<std::string>& pieces,
                                    const StoryListOf& listOf) {
    std::vector<ArchiveRow> rows;
    for (const std::string& piece : pieces) {
        const auto cut = piece.find('_');
        // "3_12" gives idol 3 and key "12". A piece without "_" or without leading digits gives 0,
        // which is meant to fail the idol test below.
        const int idol = cut == std::string::npos ? 0 : std::atoi(piece.substr(0, cut).c_str());
        if (!idols::isEntry(idol)) {
            gv::logLine(std::string(keys::kStoryArchive) + ": \"" + piece +
                        "\" names no idol; left out of the archive");
            continue;
        }
        const std::string chapterKey = piece.substr(cut + 1);
        const StoryList& list = listOf(idol);
        const Chapter* chapter = list.find(chapterKey);
        if (!chapter) {
            gv::logLine(std::string(keys::kStoryArchive) + ": \"" + piece + "\" has no entry in " +
                        list.fileName() + "; left out of the archive");
            continue;
        }
        // The chapter is copied into the row, so rows do not depend on the lists that listOf
        // returned.
        rows.push_back({idol, chapterKey, *chapter});
    }
    return rows;
}

}  // namespace glintvale::story

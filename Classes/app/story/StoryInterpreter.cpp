/*
 * Plays a story script one step at a time. The constructor checks the script and picks the
 * starting step; nextScriptFunction then sends that step's changes to the view and moves the index
 * on, except at a choice, where selectFunction makes the jump. Each presentation locks touches
 * until the view reports the end of the text fade through nextScriptEndFunction. A step names only
 * what changes, so the slots and the current picture, music and zoom values remember the rest, and
 * in normal reading they are saved with the index so that a chapter can reopen as it looked.
 */
#include "app/story/StoryInterpreter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "core/Log.h"

namespace glintvale {

namespace {

constexpr const char* kLevelUpSound = "sound/se/se_index_levelup_1.mp3";
constexpr const char* kLineBreak = "\xC2\xA5n";  // the yen sign, then n
// Stand for the names kept in the store. Inside the script text they may appear anywhere, but a
// step's name must equal one of them exactly to be replaced.
constexpr const char* kFamilyName = "@name1";
constexpr const char* kGivenName = "@name2";
// Empties a character slot or removes a picture. Music is ended by "stop" instead.
constexpr const char* kDelete = "delete";

// Every step carries these; "zoom" and the love keys may be left out.
constexpr std::array<const char*, 16> kStepKeys{
    "status",      "name",        "script",          "script_format",   "character_1",
    "character_2", "character_3", "background",      "extra",           "effect",
    "bgm",         "se",          "select_1_script", "select_2_script", "select_3_script",
    "zoom"};
// Leaves out the last key, so "zoom" has to stay at the end of the list; a key added after it
// would make "zoom" required.
constexpr std::size_t kRequiredStepKeys = kStepKeys.size() - 1;

std::string characterKey(int slot) {
    return "character_" + std::to_string(slot);
}

// A character value is "name_section"; neither part may hold "_".
std::optional<std::pair<std::string, std::string>> splitCharacter(const std::string& value) {
    // "anna_wave" gives "anna" and "wave", while "anna", "_wave", "anna_" and "anna_wave_2" give
    // nullopt.
    auto cut = value.find('_');
    if (cut == std::string::npos || cut == 0 || cut + 1 == value.size() ||
        value.find('_', cut + 1) != std::string::npos)
        return std::nullopt;
    return std::pair{value.substr(0, cut), value.substr(cut + 1)};
}

std::string characterFile(const std::string& name) {
    return "story/character/" + name + "/" + name + ".sam";
}

std::string picturePath(StoryPicture which, const std::string& file) {
    return (which == StoryPicture::Background ? "story/background/" : "story/extra/") + file;
}

// A zoom of 0 or below would hide the idol; such a step keeps the zoom.
bool validZoom(const std::string& zoom) {
    // strtod yields 0 for text that does not begin with a number, so such text fails the test just
    // as "0" does.
    return std::strtod(zoom.c_str(), nullptr) > 0;
}

// "1" is left out on purpose of the test in advance: reading straight on into a "1" step is
// allowed, while reaching one of these means that the branch before it is over.
bool isBranchStart(const std::string& status) {
    return status == "2" || status == "3" || status == "4";
}

// A plate grows 16 points for every 3 bytes of the name as written.
float namePlateWidth(const std::string& writtenName) {
    // The product is taken before the integer division. 12 bytes give 64 + 48 = 112 points; up to
    // 9 bytes stay at the minimum of 96.
    return static_cast<float>(std::max<std::size_t>(96, 16 * writtenName.size() / 3 + 48));
}

}  // namespace

StoryOptions StoryOptions::chapter(int idol, const std::string& chapterName) {
    // Built on replay so that both read the same file; normalReading alone makes the difference
    // between them.
    StoryOptions options = replay(idol, chapterName);
    options.normalReading = true;
    return options;
}

StoryOptions StoryOptions::replay(int idol, const std::string& chapterName) {
    StoryOptions options;
    options.scriptFile = "plist/story/" + std::to_string(idol) + "/" + chapterName + ".plist";
    options.idol = idol;
    return options;
}

// The idol stays 0, which is harmless because the idol's store keys are used in normal reading
// only.
StoryOptions StoryOptions::opening() {
    StoryOptions options;
    options.scriptFile = "plist/story_op.plist";
    options.readsZoom = false;
    options.pairLeftX = 68;
    options.pairRightX = 252;
    options.textFadeSeconds = 1.0;
    return options;
}

StoryInterpreter::StoryInterpreter(gv::Value script, StoryOptions options, gv::KeyValueStore& store,
                                   StoryView& view)
    : script_(std::move(script)), options_(std::move(options)), store_(store), view_(view) {
    // Only logs. The reading code copes with the same faults by itself, so a faulty script still
    // plays as far as it can.
    checkScript();
    if (options_.normalReading) {
        const int saved = store_.getInt(keys::characterStorySave(options_.idol));
        // A place no step has (a damaged store, or a chapter an update made
        // shorter) would end the chapter unread: it is read from the start,
        // with the first step's looks rather than those saved for the place.
        if (saved < 0 || static_cast<std::size_t>(saved) >= std::max<std::size_t>(stepCount(), 1)) {
            gv::logLine("store: " + keys::characterStorySave(options_.idol) + " is " +
                        std::to_string(saved) + ", not a step of " + options_.scriptFile +
                        "; reading it from the start");
            // scriptIndex_ keeps its initial 0, and the flag stops the first presentation from
            // applying a display saved for another step. The next savePlace overwrites the bad
            // number.
            savedPlaceLost_ = true;
        } else {
            scriptIndex_ = static_cast<std::size_t>(saved);
        }
    }
}

void StoryInterpreter::checkScript() const {
    const std::string& file = options_.scriptFile;
    if (script_.type() != gv::Value::Type::Vector) {
        gv::logLine("story script " + file +
                    ": the root is not an array of steps; nothing to read");
        return;
    }
    if (stepCount() == 0) {
        gv::logLine("story script " + file + ": no steps; it ends at once");
        return;
    }
    for (std::size_t i = 0; i < stepCount(); ++i) {
        const gv::Value& s = step(i);
        std::string where = "story script " + file + ", step " + std::to_string(i) + ": ";
        if (s.type() != gv::Value::Type::Map) {
            gv::logLine(where + "not a dictionary; read as an empty step");
            continue;
        }
        std::string missing;
        // Tests presence only: a key that is there with an empty value is not reported, since
        // empty is the normal way to say "no change".
        for (std::size_t k = 0; k < kRequiredStepKeys; ++k)
            if (!s.has(kStepKeys[k]))
                missing += std::string(missing.empty() ? "" : ", ") + kStepKeys[k];
        if (!missing.empty()) gv::logLine(where + "no " + missing + "; read as empty");
        for (int slot = 1; slot <= 3; ++slot) {
            std::string value = s[characterKey(slot)].asString();
            if (!value.empty() && value != kDelete && !splitCharacter(value))
                gv::logLine(where + characterKey(slot) + " \"" + value +
                            "\" is not name_section; the slot is left as it is");
        }
        const std::string zoom = stepText(i, "zoom");
        if (!zoom.empty() && !validZoom(zoom))
            gv::logLine(where + "zoom \"" + zoom +
                        "\" is not a positive number; the zoom stays as it was");
        const std::string status = stepText(i, "status");
        if (isBranchStart(status) && !nextStepWithStatus(i, "normal"))
            gv::logLine(where + "branch " + status +
                        " starts here, but no \"normal\" step follows for the branch before "
                        "it to join; reading runs on into this branch");
        // A choice without text is skipped because its button is hidden.
        if (status == "select")
            for (int k = 1; k <= 3; ++k)
                if (!stepText(i, "select_" + std::to_string(k) + "_script").empty() &&
                    !nextStepWithStatus(i, std::to_string(k)))
                    gv::logLine(where + "choice " + std::to_string(k) +
                                " has no step with status \"" + std::to_string(k) +
                                "\" after it; taking it offers the same choices again");
    }
}

std::optional<std::size_t> StoryInterpreter::nextStepWithStatus(std::size_t from,
                                                                const std::string& status) const {
    // The search includes `from` itself and only goes forward, so a branch or joining step placed
    // before it is not found.
    for (std::size_t i = from; i < stepCount(); ++i)
        if (stepText(i, "status") == status) return i;
    return std::nullopt;
}

const gv::Value& StoryInterpreter::step(std::size_t index) const {
    // There is no range check: callers must make sure that index is below stepCount first.
    return script_.asVector()[index];
}

std::string StoryInterpreter::stepText(std::size_t index, const std::string& key) const {
    return step(index)[key].asString();
}

void StoryInterpreter::nextScriptFunction(bool first) {
    // Locked before anything is shown, so a tap during the fade cannot skip the step. Past the
    // last step the lock stays, because nextScriptEndFunction no longer releases it.
    touchLock_ = true;
    if (scriptIndex_ >= stepCount()) {
        if (!ended_) {
            ended_ = true;
            view_.endOfScript();
        }
        return;
    }
    const std::size_t index = scriptIndex_;
    // The values are collected before any is applied, so that a saved record can replace them as a
    // whole. Text, effect, sound and choices are not part of the record and always come from the
    // step.
    Display display;
    for (int slot = 1; slot <= 3; ++slot)
        display.characters[slot - 1] = stepText(index, characterKey(slot));
    display.background = stepText(index, "background");
    display.extra = stepText(index, "extra");
    display.bgm = stepText(index, "bgm");
    display.zoom = stepText(index, "zoom");
    if (first && options_.normalReading && !savedPlaceLost_) restoreDisplay(display);

    // Slots and zoom must be up to date before arrangeSlots, which places the idols by how many
    // slots are filled.
    for (int slot = 1; slot <= 3; ++slot) updateSlot(slot, display.characters[slot - 1]);
    if (options_.readsZoom) {
        // The zoom carries over from step to step: after "1.5", a step without a valid zoom stays
        // at 1.5. "1" is used only while none has been set.
        if (!display.zoom.empty() && validZoom(display.zoom))
            currentZoom_ = display.zoom;
        else if (currentZoom_.empty())
            currentZoom_ = "1";
    }
    arrangeSlots();
    updatePicture(StoryPicture::Background, display.background);
    updatePicture(StoryPicture::Extra, display.extra);
    showText(index);
    if (step(index)["effect"].asInt() == 1) view_.shake();
    updateMusic(display.bgm);
    std::string se = stepText(index, "se");
    if (!se.empty()) view_.playSound("sound/bgm/se_story_" + se + ".mp3");
    // Saved after the changes are applied but before advance, so the stored index is the step now
    // on screen and the record matches it. Saving after advance would make a reopened chapter skip
    // this step.
    if (options_.normalReading) savePlace();

    if (stepText(index, "status") == "select") {
        // The index stays on this step, because selectFunction reads the love points from it and
        // searches for the branch from here.
        view_.showChoices({stepText(index, "select_1_script"), stepText(index, "select_2_script"),
                           stepText(index, "select_3_script")});
    } else {
        advance();
    }
}

void StoryInterpreter::restoreDisplay(Display& display) const {
    const std::string key = keys::characterStorySaveDisplay(options_.idol);
    std::string record = store_.getString(key);
    if (record.empty()) return;
    std::vector<std::string> pieces = splitStrFunction(record, ",");
    // Six pieces are a record without the zoom, which then keeps the step's own value.
    if (pieces.size() != 6 && pieces.size() != 7) {
        gv::logLine("store: " + key + " has " + std::to_string(pieces.size()) +
                    " pieces, not 6 or 7; showing the step of " + options_.scriptFile +
                    " as written");
        return;
    }
    // Removes the marker that displayRecord puts before each value.
    for (auto& piece : pieces) piece = strReplaceFunction(piece, "@", "");
    std::array<std::string*, 7> fields{
        &display.characters[0], &display.characters[1], &display.characters[2], &display.background,
        &display.extra,         &display.bgm,           &display.zoom};
    // Empty pieces overwrite too. The record was taken after this step's changes, so an empty
    // piece means that nothing was there, even where the step itself says "delete".
    for (std::size_t i = 0; i < pieces.size(); ++i) *fields[i] = pieces[i];
}

void StoryInterpreter::updateSlot(int slot, const std::string& value) {
    Slot& s = slots_[slot - 1];
    if (value.empty()) return;
    if (value == kDelete) {
        // An empty slot is left alone, so clearSlot is called only for a slot that was loaded.
        if (s.animFile.empty()) return;
        view_.clearSlot(slot);
        s = Slot{};
        return;
    }
    auto parts = splitCharacter(value);
    if (!parts) return;  // logged when the script was checked
    std::string file = characterFile(parts->first);
    // Going from "anna_wave" to "anna_smile" keeps the loaded animation and just plays the other
    // section. A new file has to be loaded before its section can play.
    if (s.animFile != file) {
        view_.loadSlot(slot, file);
        s.animFile = file;
    }
    // Kept for sectionEnded, which repeats the section, and for the saved display record.
    s.charaValue = value;
    view_.playSection(slot, parts->second);
}

void StoryInterpreter::sectionEnded(int slot) {
    if (slot < 1 || slot > 3) return;
    // A cleared slot has an empty value, which does not split, so an end reported late for it
    // starts nothing.
    if (auto parts = splitCharacter(slots_[slot - 1].charaValue))
        view_.playSection(slot, parts->second);
}

void StoryInterpreter::arrangeSlots() {
    const bool one = !slots_[0].animFile.empty();
    const bool two = !slots_[1].animFile.empty();
    const bool three = !slots_[2].animFile.empty();
    constexpr float kRowY = 264, kRowScale = 0.8f;
    // Only slot 1, slots 1 and 2, or all three are laid out. Any other filling, such as slot 2
    // alone, leaves every slot where it was.
    if (one && !two && !three) {
        double zoom = options_.readsZoom ? std::strtod(currentZoom_.c_str(), nullptr) : 1.0;
        // A larger idol is placed lower: zoom 1 stands at y 240, zoom 1.5 at 240 - 60 = 180.
        view_.placeSlot(1, gv::Vec2{160, static_cast<float>(240 - (zoom - 1) * 120)},
                        static_cast<float>(zoom));
        view_.placeSlot(2, std::nullopt, 1.0f);
        view_.placeSlot(3, std::nullopt, 1.0f);
    } else if (one && two && !three) {
        view_.placeSlot(1, gv::Vec2{options_.pairLeftX, kRowY}, kRowScale);
        view_.placeSlot(2, gv::Vec2{options_.pairRightX, kRowY}, kRowScale);
    } else if (one && two && three) {
        view_.placeSlot(1, gv::Vec2{54, kRowY}, kRowScale);
        view_.placeSlot(2, gv::Vec2{160, kRowY}, kRowScale);
        view_.placeSlot(3, gv::Vec2{266, kRowY}, kRowScale);
    }
}

void StoryInterpreter::updatePicture(StoryPicture which, const std::string& value) {
    std::string& current = which == StoryPicture::Background ? currentBackground_ : currentExtra_;
    if (value.empty()) return;
    if (value == kDelete) {
        view_.removePicture(which);
        current.clear();
        return;
    }
    view_.showPicture(which, picturePath(which, value));
    // Holds the file name as the script writes it, not the path, because a restored value goes
    // through picturePath again.
    current = value;
}

void StoryInterpreter::showText(std::size_t index) {
    const std::string familyName = store_.getString(keys::kNameLast);
    const std::string givenName = store_.getString(keys::kNameFirst);
    // Line breaks are converted before the names go in, so a stored name that happens to contain
    // the break mark is shown unchanged.
    std::string text = strReplaceFunction(stepText(index, "script"), kLineBreak, "\n");
    text = strReplaceFunction(text, kFamilyName, familyName);
    text = strReplaceFunction(text, kGivenName, givenName);
    if (step(index)["script_format"].asInt() == 1) {
        view_.showFullText(text, options_.textFadeSeconds);
        return;
    }
    std::optional<StoryNamePlate> plate;
    std::string name = stepText(index, "name");
    if (!name.empty()) {
        std::string title = name == kFamilyName  ? familyName
                            : name == kGivenName ? givenName
                                                 : name;
        // The width follows the name as written in the script, so a plate for "@name1" is 96
        // points wide however long the stored name is.
        plate = StoryNamePlate{title, namePlateWidth(name)};
    }
    view_.showWindowText(text, plate, options_.textFadeSeconds);
}

void StoryInterpreter::updateMusic(const std::string& value) {
    if (value.empty()) return;
    if (value == "stop") {
        view_.stopMusic();
        // With the value cleared, a chapter reopened here starts no music.
        currentBgm_.clear();
        return;
    }
    view_.playMusic("sound/bgm/bgm_story_" + value + ".mp3");
    currentBgm_ = value;
}

std::string StoryInterpreter::displayRecord() const {
    std::string record;
    // The order must match the fields in restoreDisplay.
    for (const std::string* field :
         {&slots_[0].charaValue, &slots_[1].charaValue, &slots_[2].charaValue, &currentBackground_,
          &currentExtra_, &currentBgm_, &currentZoom_})
        record += (record.empty() ? "@" : ",@") + *field;
    return record;
}

void StoryInterpreter::savePlace() {
    // Index and display are written together, since restoring one with the other's step would show
    // the wrong scene.
    store_.setInt(keys::characterStorySave(options_.idol), static_cast<int>(scriptIndex_));
    store_.setString(keys::characterStorySaveDisplay(options_.idol), displayRecord());
    store_.flush();
}

void StoryInterpreter::advance() {
    ++scriptIndex_;
    if (scriptIndex_ >= stepCount() || !isBranchStart(stepText(scriptIndex_, "status"))) return;
    // Skips the branches not taken. With statuses "1", "", "2", "", "normal", leaving the second
    // step meets "2" and jumps to "normal". Only a branch's first step may carry its number: a
    // second "2" in a row would be skipped the same way. Without a "normal" step the index stays,
    // and reading runs on.
    scriptIndex_ = nextStepWithStatus(scriptIndex_, "normal").value_or(scriptIndex_);
}

void StoryInterpreter::nextScriptEndFunction() {
    // A fade that finishes after the script has ended does not let taps through again.
    if (!ended_) touchLock_ = false;
}

void StoryInterpreter::tap() {
    if (!touchLock_) nextScriptFunction(false);
}

void StoryInterpreter::selectFunction(int choice) {
    // The index must still be on a step, since the love points are read from it below.
    if (ended_ || scriptIndex_ >= stepCount() || choice < 1 || choice > 3) return;
    view_.hideChoices();
    const std::string k = std::to_string(choice);
    if (options_.normalReading) {
        // Read before the jump, while the index is still on the step that offered the choice.
        // Replays and the opening skip this block and leave the store untouched.
        int love = step(scriptIndex_)["select_" + k + "_love"].asInt();
        const std::string key = keys::characterLove(options_.idol);
        store_.setInt(key, store_.getInt(key) + love);
        store_.flush();
        // Exactly 3 points play the sound; other amounts are added silently.
        if (love == 3) view_.playSound(kLevelUpSound);
    }
    // When no step carries the choice's number the index does not move, so the same choices are
    // presented again.
    scriptIndex_ = nextStepWithStatus(scriptIndex_, k).value_or(scriptIndex_);
    nextScriptFunction(false);
}

}  // namespace glintvale

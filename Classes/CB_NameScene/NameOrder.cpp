/*
 * Converts between a name stored as last and first and the two boxes on screen, with
 * familyNameFirst deciding the order for names and captions alike.
 */
#include "CB_NameScene/NameOrder.h"

namespace glintvale {

bool familyNameFirst(const std::string& country) {
    return country == "ja";
}

NameBoxes boxesFromName(const PlayerName& name, const std::string& country) {
    if (name.last.empty() || name.first.empty()) return {};
    if (familyNameFirst(country)) return {name.last, name.first};
    return {name.first, name.last};
}

// The inverse of boxesFromName for the same country: outside "ja", box2 holds the last name. A
// different country on the way back would swap the parts.
PlayerName nameFromBoxes(const NameBoxes& boxes, const std::string& country) {
    if (familyNameFirst(country)) return {boxes.box1, boxes.box2};
    return {boxes.box2, boxes.box1};
}

bool namesComplete(const NameBoxes& boxes) {
    return !boxes.box1.empty() && !boxes.box2.empty();
}

NameBoxes boxCaptions(const std::string& country) {
    if (familyNameFirst(country)) return {"名字", "名前"};
    return {"First", "Last"};
}

}  // namespace glintvale

// Which of the player's two names goes into which box of the name entry.
// Japanese writes the family name first, every other language the given name.
#pragma once

#include <string>

namespace glintvale {

struct PlayerName {
    std::string last;   // family name
    std::string first;  // given name
};

// The texts of the two boxes, top to bottom.
struct NameBoxes {
    std::string box1;
    std::string box2;
};

bool familyNameFirst(const std::string& country);

// The boxes showing `name` in the language's order; both empty unless both
// names are given, so a half-stored name is typed again in full.
NameBoxes boxesFromName(const PlayerName& name, const std::string& country);
PlayerName nameFromBoxes(const NameBoxes& boxes, const std::string& country);

// Both boxes hold something; spaces count as something.
bool namesComplete(const NameBoxes& boxes);

// The captions of the two boxes.
NameBoxes boxCaptions(const std::string& country);

}  // namespace glintvale

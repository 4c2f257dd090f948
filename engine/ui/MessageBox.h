// The in-game message box: a modal panel with a title, a text and an OK
// button, drawn in the director's overlay above every scene, so it outlives
// scene changes. Several stack, newest on top; each swallows every touch until
// its OK is pressed.
#pragma once

#include <string>
#include <vector>

namespace gv {

struct MessageBoxInfo {
    std::string title;
    std::string text;
};

namespace message_box {
void show(const std::string& text, const std::string& title);
// Shown boxes, oldest first.
std::vector<MessageBoxInfo> shown();
// Presses OK on the newest box; false when none is shown.
bool dismissNewest();
void dismissAll();
// The text of the OK button (the game sets its localised text).
void setOkTitle(const std::string& title);
}  // namespace message_box

}  // namespace gv

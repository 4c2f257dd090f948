/*
 * Adds each request to done_ first and then passes it to the live effects, if there are any.
 * Failed openings reach the player through answer(), at once from open() or later from poll().
 * Without a callback, answer() drops the text.
 */
#include "DesktopEffects.h"

namespace glintvale::desktop {

DesktopEffects::DesktopEffects(std::shared_ptr<LiveEffects> live, Answer answer)
    : live_(std::move(live)), answer_(std::move(answer)) {}

void DesktopEffects::answer(const std::string& text) const {
    if (answer_) answer_(text);
}

// Without live effects this returns true, so a headless caller sees the same result as for a page
// that opened.
bool DesktopEffects::open(const std::string& address, const std::string& answerIfNotOpened) {
    done_.push_back("open " + address);
    if (!live_ || live_->open(address, answerIfNotOpened)) return true;
    answer(answerIfNotOpened);
    return false;
}

void DesktopEffects::poll() {
    if (!live_) return;
    for (const std::string& text : live_->lateAnswers()) answer(text);
}

void DesktopEffects::notify(const std::string& summary, const std::string& body) {
    done_.push_back("notify " + summary + ": " + body);
    if (live_) live_->notify(summary, body);
}

void DesktopEffects::withdraw(const std::string& body) {
    done_.push_back("withdraw " + body);
    if (live_) live_->withdraw(body);
}

std::optional<std::filesystem::path> DesktopEffects::savePicture(
    const std::filesystem::path& source, const std::string& name, IfPresent ifPresent) {
    done_.push_back("save " + source.string() + " as " + name);
    if (!live_) return std::nullopt;
    return live_->savePicture(source, name, ifPresent);
}

}  // namespace glintvale::desktop

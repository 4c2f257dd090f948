// What the kill test knows of a session's economy, from a file beside it:
// the player actions the session makes, in order, with what each changes in
// the store, and sums of keys (coins wherever they lie). After a kill the
// store must show a whole number of those actions, each paid and got, and
// the sums must agree with them: a payment kept without what it bought, or
// coins that went nowhere, match no number of actions.
//
// The file, one statement a line ("#" starts a comment):
//   sum NAME KEY [-]KEY …       a sum of int keys, usable as a key below
//   action NAME …               starts the next action
//   KEY +N | -N                 the action adds N to the int key (or sum)
//   KEY =TEXT                   the action leaves the key holding TEXT
//   KEY changed                 the action changes the key to any new value
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace killtest {

// The store's values by key, as text; a key never written is missing.
using Values = std::map<std::string, std::string>;

class Economy {
public:
    // Null, with `error` naming the line, when the file cannot be read.
    static std::optional<Economy> read(const std::string& path, std::string& error);

    // Every store key the checks read.
    std::vector<std::string> keys() const;
    int actionCount() const { return static_cast<int>(actions_.size()); }
    // How many of the actions, from the first, the store `now` shows done
    // on top of `before`; null when no number of them gives it, with `why`
    // naming the keys that are off from the nearest.
    std::optional<int> actionsDone(const Values& before, const Values& now, std::string& why) const;

private:
    struct Change {
        enum class Kind { Add, Set, Changed } kind = Kind::Add;
        long long amount = 0;
        std::string text;
    };
    struct Action {
        std::string name;
        std::map<std::string, Change> changes;
    };
    // An int key or a sum's value in `values`.
    long long number(const Values& values, const std::string& name) const;
    // What is off when exactly `done` actions were made; empty when nothing.
    std::vector<std::string> mismatches(const Values& before, const Values& now, int done) const;

    std::map<std::string, std::vector<std::pair<std::string, int>>> sums_;
    std::vector<Action> actions_;
};

}  // namespace killtest

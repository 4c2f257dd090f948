/*
 * Parses a text file of actions and sums, then works out how many of those actions, counted from
 * the first, explain the difference between two snapshots of a key-value store. read() builds the
 * two members, sums_ and actions_, and the const methods work from them. actionsDone() tries each
 * count from zero up and asks mismatches() what would be off at that count; the first count with
 * nothing off is the answer. mismatches() gets its numbers through number(), which resolves a sum
 * into its terms.
 */
#include "Economy.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace killtest {

namespace {
// Accepts the text only if strtoll stops at its very end, so "12x" and a lone "+" give null, while
// "+5" gives 5 and "-3" gives -3.
std::optional<long long> wholeNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    return *end == '\0' ? std::optional(n) : std::nullopt;
}

// A key never written reads as the empty text and as 0.
bool sameText(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    // "0" is folded into the empty text, so a key that was missing before and holds "0" now counts
    // as unchanged.
    auto text = [](const std::optional<std::string>& v) {
        return v && *v != "0" ? *v : std::string();
    };
    return text(a) == text(b);
}

std::optional<std::string> lookup(const Values& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional(it->second);
}
}  // namespace

// Reads word by word, one statement a line, and stops at the first bad line. A key line belongs to
// the latest action, so the order of lines in the file is the order of the actions.
std::optional<Economy> Economy::read(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    Economy economy;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        std::istringstream words(line);
        std::string first;
        // Blank lines fail the extraction and are skipped like comments, but still count in the
        // line number.
        if (!(words >> first) || first[0] == '#') continue;
        if (first == "sum") {
            std::string name, term;
            words >> name;
            // A second "sum" line with the same name adds its terms to the first. A term "-spent"
            // is stored as key "spent" with sign -1.
            auto& terms = economy.sums_[name];
            while (words >> term)
                terms.emplace_back(term[0] == '-' ? term.substr(1) : term, term[0] == '-' ? -1 : 1);
            if (name.empty() || terms.empty()) {
                error = where + "sum takes a name and keys";
                return std::nullopt;
            }
        } else if (first == "action") {
            std::string name;
            // Takes the rest of the line, so an action's name may contain spaces.
            std::getline(words >> std::ws, name);
            economy.actions_.push_back({name, {}});
        } else {
            std::string change;
            words >> change;
            if (economy.actions_.empty() || change.empty()) {
                error = where +
                        "a change needs an action before it and KEY +N, -N, =TEXT or "
                        "changed";
                return std::nullopt;
            }
            Change c;
            if (change == "changed") {
                c.kind = Change::Kind::Changed;
            } else if (change[0] == '=') {
                c.kind = Change::Kind::Set;
                c.text = change.substr(1);
            } else if (auto n = wholeNumber(change); n && (change[0] == '+' || change[0] == '-')) {
                c.amount = *n;
            } else {
                error = where + "\"" + change + "\" is not +N, -N, =TEXT or changed";
                return std::nullopt;
            }
            // If an action names a key twice, the later line replaces the earlier one.
            economy.actions_.back().changes[first] = c;
        }
    }
    // One kind of change a key, so that its expected value is plain.
    std::map<std::string, Change::Kind> kinds;
    for (const Action& action : economy.actions_)
        for (const auto& [key, change] : action.changes)
            if (auto [it, fresh] = kinds.emplace(key, change.kind);
                !fresh && it->second != change.kind) {
                error = path + ": " + key + " is changed in more than one way";
                return std::nullopt;
            }
    return economy;
}

// Sum names used as keys in actions are left out and the terms of the sums are added instead. The
// set removes duplicates and sorts the result.
std::vector<std::string> Economy::keys() const {
    std::set<std::string> keys;
    for (const Action& action : actions_)
        for (const auto& [key, change] : action.changes)
            if (!sums_.contains(key)) keys.insert(key);
    for (const auto& [name, terms] : sums_)
        for (const auto& [key, sign] : terms) keys.insert(key);
    return {keys.begin(), keys.end()};
}

// A sum adds its terms with their signs, through recursion, so a term may itself be a sum. A
// missing or non-numeric value counts as 0.
long long Economy::number(const Values& values, const std::string& name) const {
    if (auto sum = sums_.find(name); sum != sums_.end()) {
        long long total = 0;
        for (const auto& [key, sign] : sum->second) total += sign * number(values, key);
        return total;
    }
    auto value = lookup(values, name);
    return value ? wholeNumber(*value).value_or(0) : 0;
}

std::vector<std::string> Economy::mismatches(const Values& before, const Values& now,
                                             int done) const {
    // Every key or sum an action changes, with what the first `done` did to it.
    struct Expected {
        Change::Kind kind;
        long long added = 0;
        std::optional<std::string> text;  // the last text set
        bool changed = false;
    };
    // All actions are entered, not just the done ones, so a key that only a later action touches
    // is still checked, and must be unchanged.
    std::map<std::string, Expected> expected;
    for (int i = 0; i < actionCount(); ++i)
        for (const auto& [key, change] : actions_[static_cast<std::size_t>(i)].changes) {
            // The first action to name a key fixes its kind; read() has made sure that later ones
            // agree.
            Expected& e = expected.try_emplace(key, Expected{change.kind, 0, std::nullopt, false})
                              .first->second;
            if (i >= done) continue;
            e.added += change.amount;
            if (change.kind == Change::Kind::Set) e.text = change.text;
            e.changed = true;
        }
    std::vector<std::string> off;
    for (const auto& [key, e] : expected) {
        const bool isSum = sums_.contains(key);
        switch (e.kind) {
            case Change::Kind::Add: {
                // With 20 before and done actions of -5 and +3, the store must now show 18.
                const long long want = number(before, key) + e.added, got = number(now, key);
                if (want != got)
                    off.push_back(key + " is " + std::to_string(got) + ", not " +
                                  std::to_string(want) + (isSum ? " (a sum)" : ""));
                break;
            }
            case Change::Kind::Set: {
                // If no done action has set the key, it must still hold its earlier text.
                const auto want = e.text ? e.text : lookup(before, key);
                if (!sameText(lookup(now, key), want))
                    off.push_back(key + " holds \"" + lookup(now, key).value_or("") + "\", not \"" +
                                  want.value_or("") + "\"");
                break;
            }
            case Change::Kind::Changed:
                // Off when the key stayed the same though a done action changes it, or differs
                // though none does.
                if (sameText(lookup(now, key), lookup(before, key)) == e.changed)
                    off.push_back(key + (e.changed ? " did not change" : " changed"));
                break;
        }
    }
    return off;
}

std::optional<int> Economy::actionsDone(const Values& before, const Values& now,
                                        std::string& why) const {
    std::vector<std::string> nearest;
    int nearestDone = 0;
    // Zero and the full count are both tried. If several counts fit, the lowest is returned.
    for (int done = 0; done <= actionCount(); ++done) {
        auto off = mismatches(before, now, done);
        if (off.empty()) return done;
        // The first pass fills nearest, which starts out empty and would otherwise beat every
        // candidate. On a tie the lower count stays.
        if (done == 0 || off.size() < nearest.size()) {
            nearest = off;
            nearestDone = done;
        }
    }
    why = "no whole number of actions gives this store; nearest is " + std::to_string(nearestDone) +
          " done (" +
          (nearestDone == 0
               ? std::string("none")
               : "up to \"" + actions_[static_cast<std::size_t>(nearestDone - 1)].name + "\"") +
          "), where ";
    for (std::size_t i = 0; i < nearest.size(); ++i) why += (i ? "; " : "") + nearest[i];
    return std::nullopt;
}

}  // namespace killtest

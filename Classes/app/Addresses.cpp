/*
 * Loads a fixed set of addresses from a property list and keeps those that pass the check for
 * their kind. The constructor does all the reading and checking, so get() is a plain lookup and an
 * empty result covers every kind of bad entry.
 */
#include "app/Addresses.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/Log.h"
#include "io/PropertyList.h"

namespace glintvale {

namespace {
bool isMailKey(const std::string& key) {
    return key == Addresses::kSupportMail;
}

constexpr std::array kKeys = {Addresses::kStickerShopPage, Addresses::kSocialPage,
                              Addresses::kOtherGamesPage,  Addresses::kGamePage,
                              Addresses::kFaqPage,         Addresses::kSupportMail};

// Wrapping the key in a string_view makes the search compare text; two plain char pointers would
// be compared by address.
bool isKnown(const std::string& key) {
    return std::find(kKeys.begin(), kKeys.end(), std::string_view(key)) != kKeys.end();
}
}  // namespace

bool isWebPage(const std::string& address) {
    constexpr std::string_view kScheme = "https://";
    if (address.rfind(kScheme, 0) != 0 || address.size() == kScheme.size()) return false;
    if (address[kScheme.size()] == '/') return false;  // no host
    constexpr std::string_view kNever = "\"<>\\^`{|}";
    return std::all_of(address.begin(), address.end(), [&](char c) {
        // Plain char may be signed, so bytes from 0x80 up could turn negative; as unsigned they
        // fail the upper bound.
        auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f && kNever.find(c) == std::string_view::npos;
    });
}

bool isMailAddress(const std::string& address) {
    auto at = address.find('@');
    if (at == 0 || at == std::string::npos || at + 1 == address.size()) return false;
    if (address.find('@', at + 1) != std::string::npos) return false;
    std::string_view domain(address.data() + at + 1, address.size() - at - 1);
    if (domain.find('.') == std::string_view::npos || domain.front() == '.' || domain.back() == '.')
        return false;
    return std::all_of(address.begin(), address.end(), [](char c) {
        return isAsciiAlnum(c) || c == '.' || c == '_' || c == '+' || c == '-' || c == '@';
    });
}

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

const Addresses& Addresses::shared() {
    // Built on the first call and kept, so later changes to the file are not seen.
    static const Addresses addresses(kFile);
    return addresses;
}

Addresses::Addresses(const std::string& fileName) {
    auto root = gv::readPropertyList(fileName);  // a missing file is logged there
    if (!root) return;
    if (root->type() != gv::Value::Type::Map) {
        gv::logLine(fileName + ": expected a dictionary of addresses");
        return;
    }
    const gv::ValueMap& entries = root->asMap();
    // Unknown entries are only logged; the loop below asks for known keys alone.
    for (const auto& [key, value] : entries)
        if (!isKnown(key)) gv::logLine(fileName + ": unknown entry \"" + key + "\"");
    for (std::string key : kKeys) {
        auto found = entries.find(key);
        if (found == entries.end()) {
            gv::logLine(fileName + ": no entry \"" + key + "\"");
            continue;
        }
        if (found->second.type() != gv::Value::Type::String) {
            gv::logLine(fileName + ": \"" + key + "\" is not a text");
            continue;
        }
        const std::string& address = found->second.asString();
        bool usable = isMailKey(key) ? isMailAddress(address) : isWebPage(address);
        if (!usable) {
            gv::logLine(fileName + ": \"" + key + "\" is not " +
                        (isMailKey(key) ? "a mail address" : "an https address") + ": \"" +
                        address + "\"");
            // A bad entry is skipped by itself and the remaining keys are still read.
            continue;
        }
        entries_[key] = address;
    }
}

std::string Addresses::get(const std::string& key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? std::string() : found->second;
}

}  // namespace glintvale

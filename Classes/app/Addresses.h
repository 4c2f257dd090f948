// The web and mail addresses the game and its hosts need, kept as settings in
// one data file ("plist/addresses.plist", a dictionary of texts) rather than
// in code. Pages are https addresses; the support address is a plain mail
// address.
#pragma once

#include <map>
#include <string>

namespace glintvale {

class Addresses {
public:
    static constexpr const char* kFile = "plist/addresses.plist";
    // The entries of the file.
    static constexpr const char* kStickerShopPage = "stickerShopPage";  // the promotion window
    static constexpr const char* kSocialPage = "socialPage";            // the maker's social page
    static constexpr const char* kOtherGamesPage = "otherGamesPage";    // the maker's other games
    static constexpr const char* kGamePage = "gamePage";                // this game's page
    static constexpr const char* kFaqPage = "faqPage";
    static constexpr const char* kSupportMail = "supportMail";  // the desktop's support mail

    // The file read through FileUtils on first use (after the game set its
    // search paths).
    static const Addresses& shared();
    // Reads and checks `fileName`: a missing or unreadable file, an entry
    // that is missing, not a text or not of its kind, and an unknown entry
    // each get one log line naming the file.
    explicit Addresses(const std::string& fileName);

    // The address under `key`; empty when the file had no usable one.
    std::string get(const std::string& key) const;

private:
    std::map<std::string, std::string> entries_;
};

// An https address a browser may be given: nothing before the scheme, a
// host, and only the characters an address may hold (no spaces, controls,
// quotes or angle brackets), so it can never read as an option, a file or a
// second address.
bool isWebPage(const std::string& address);
// One plain mail address (name@domain, letters, digits and ". _ + -"), with
// nothing that could add a recipient or a header to a mailto: address.
bool isMailAddress(const std::string& address);
// A letter or digit of ASCII, whatever the locale.
bool isAsciiAlnum(char c);

}  // namespace glintvale

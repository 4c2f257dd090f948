/*
 * Checks which strings count as a web page or a mail address, and how a property list of such
 * addresses is loaded. The two rules are first tried on a table of strings, then through Addresses
 * on the shipped file and on files with faults. An entry that breaks its rule reads as an empty
 * string and leaves a line in the log, while the other entries stay usable. Loading and logging
 * happen in the constructor, so each test that reads the log clears it just before building the
 * object.
 */
#include <gtest/gtest.h>

#include "app/Addresses.h"
#include "core/Log.h"
#include "support/TempDir.h"

namespace glintvale {
namespace {

// One string with the answer expected from each rule; both are false for a string that must be
// refused outright. The name becomes part of the test's name, so GoogleTest needs it to be unique
// and made of letters, digits or underscores.
struct AddressCase {
    const char* name;
    const char* address;
    bool web;
    bool mail;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AddressCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const AddressCase& c, std::ostream* out) {
    *out << c.address;
}

class AddressKinds : public ::testing::TestWithParam<AddressCase> {};

// Each string is put to both rules, so a mail address that passed as a page, or the reverse, would
// fail too.
TEST_P(AddressKinds, OnlyPlainHttpsPagesAndPlainMailAddressesPass) {
    const AddressCase& c = GetParam();
    EXPECT_EQ(isWebPage(c.address), c.web) << c.address;
    EXPECT_EQ(isMailAddress(c.address), c.mail) << c.address;
}

// The refused strings differ from a good one in scheme, host or characters: a space, a line feed,
// a quote or a raw byte outside ASCII. For mail it is a second recipient, a header after a
// question mark, a second @, a domain without a dot or nothing before the @.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddressKinds,
    ::testing::Values(
        AddressCase{"https", "https://glintvale.example/faq?lang=ja#top", true, false},
        AddressCase{"http", "http://glintvale.example/", false, false},
        AddressCase{"noHost", "https:///etc/passwd", false, false},
        AddressCase{"schemeOnly", "https://", false, false},
        AddressCase{"file", "file:///etc/passwd", false, false},
        AddressCase{"javascript", "javascript:alert(1)", false, false},
        AddressCase{"option", "--help", false, false},
        AddressCase{"leadingSpace", " https://glintvale.example/", false, false},
        AddressCase{"secondAddress", "https://a.example/ https://b.example/", false, false},
        AddressCase{"lineFeed", "https://a.example/\nhttps://b.example/", false, false},
        AddressCase{"quote", "https://a.example/\"onclick", false, false},
        AddressCase{"rawJapanese", "https://glintvale.example/\xE3\x81\x82", false, false},
        AddressCase{"empty", "", false, false},
        AddressCase{"mail", "support@glintvale.example", false, true},
        AddressCase{"mailPlus", "help+ja@glintvale.example", false, true},
        AddressCase{"mailSecondRecipient", "a@glintvale.example,b@evil.example", false, false},
        AddressCase{"mailHeader", "a@glintvale.example?cc=b@evil.example", false, false},
        AddressCase{"mailTwoAts", "a@b@glintvale.example", false, false},
        AddressCase{"mailNoDomainDot", "support@localhost", false, false},
        AddressCase{"mailNoLocal", "@glintvale.example", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Addresses, TheShippedFileHasEveryAddress) {
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    Addresses shipped(std::string(GV_TEST_RESOURCES) + "/hd/" + Addresses::kFile);
    // A single log line would mean that an entry of the shipped file is missing, unknown or
    // malformed.
    EXPECT_TRUE(gv::loggedLines().empty());
    for (const char* key : {Addresses::kStickerShopPage, Addresses::kSocialPage,
                            Addresses::kOtherGamesPage, Addresses::kGamePage, Addresses::kFaqPage})
        EXPECT_TRUE(isWebPage(shipped.get(key))) << key;
    EXPECT_TRUE(isMailAddress(shipped.get(Addresses::kSupportMail)));
}

TEST(Addresses, EachBadEntryIsLoggedAndReadsEmpty) {
    gv::setLogEcho(false);
    gv::testing::TempDir temp;
    // The key faqPagee accounts for two of the log lines below: it is unknown itself, and the real
    // faqPage is then missing.
    const std::string file = temp.write("addresses.plist", R"(<?xml version="1.0"?>
<plist version="1.0"><dict>
  <key>stickerShopPage</key><string>https://glintvale.example/stickers</string>
  <key>socialPage</key><string>javascript:alert(1)</string>
  <key>otherGamesPage</key><integer>3</integer>
  <key>gamePage</key><string>https://glintvale.example/</string>
  <key>supportMail</key><string>a@glintvale.example?cc=b@evil.example</string>
  <key>faqPagee</key><string>https://glintvale.example/faq</string>
</dict></plist>)");
    gv::clearLoggedLines();
    Addresses addresses(file);
    EXPECT_EQ(addresses.get(Addresses::kStickerShopPage), "https://glintvale.example/stickers");
    EXPECT_EQ(addresses.get(Addresses::kGamePage), "https://glintvale.example/");
    for (const char* key : {Addresses::kSocialPage, Addresses::kOtherGamesPage, Addresses::kFaqPage,
                            Addresses::kSupportMail})
        EXPECT_EQ(addresses.get(key), "") << key;
    // The order counts in this comparison. The unknown entry is reported first although it stands
    // last in the file, and faqPage comes before supportMail.
    EXPECT_EQ(gv::loggedLines(),
              (std::vector<std::string>{
                  file + ": unknown entry \"faqPagee\"",
                  file + ": \"socialPage\" is not an https address: \"javascript:alert(1)\"",
                  file + ": \"otherGamesPage\" is not a text",
                  file + ": no entry \"faqPage\"",
                  file + ": \"supportMail\" is not a mail address: "
                         "\"a@glintvale.example?cc=b@evil.example\"",
              }));
}

TEST(Addresses, AFileThatIsNoDictionaryIsLoggedAndGivesNothing) {
    gv::setLogEcho(false);
    gv::testing::TempDir temp;
    // A well-formed list whose root is an array. It gives one line for the whole file, not one for
    // each missing address.
    const std::string file = temp.write(
        "addresses.plist", "<plist version=\"1.0\"><array><string>x</string></array></plist>");
    gv::clearLoggedLines();
    Addresses addresses(file);
    EXPECT_EQ(addresses.get(Addresses::kGamePage), "");
    ASSERT_EQ(gv::loggedLines().size(), 1u);
    EXPECT_EQ(gv::loggedLines()[0], file + ": expected a dictionary of addresses");
}

}  // namespace
}  // namespace glintvale

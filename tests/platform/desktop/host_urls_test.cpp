/*
 * Each case pairs the output of a URL builder or an "@" splitter with the exact value it must
 * give. The builders and splitters run while googletest expands the case tables, before any test
 * body, and the bodies only compare the stored results. A refusal shows up as "none" for a mail
 * address and as an empty optional for fields, so refusals sit in the same tables as successes.
 * The splitters differ in the end they count from, which decides where a free text may hold "@"
 * itself.
 */
#include <gtest/gtest.h>

#include "HostFields.h"
#include "HostUrls.h"

namespace glintvale::desktop {
namespace {

struct UrlCase {
    const char* name;
    // Held as a std::string so that EXPECT_EQ compares it with the expected literal by content and
    // not by pointer.
    std::string built;
    const char* expected;
};

// googletest finds this overload through the argument's namespace and prints the case name on a
// failure; without it the parameter would be dumped as raw bytes.
void PrintTo(const UrlCase& c, std::ostream* out) {
    *out << c.name;
}

class HostUrls : public ::testing::TestWithParam<UrlCase> {};

TEST_P(HostUrls, EveryFieldGoesInEncoded) {
    EXPECT_EQ(GetParam().built, GetParam().expected);
}

// Serves as the whole expected address for an empty text: the "text=" key stays and its value is
// empty.
constexpr const char* kTweet = "https://twitter.com/intent/tweet?text=";
constexpr const char* kMail = "support@glintvale.example";

// In a query value every reserved character is escaped and a space becomes %20, not "+": "g h%"
// gives "g%20h%25". A Facebook link that is a script or an option is dropped while the quote
// stays. In a file address the slashes are kept and the other parts are escaped. The lambda names
// the tests, so each name must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostUrls,
    ::testing::Values(
        UrlCase{"japanese", twitterShareUrl("ももがライブ中！#Glintvale"),
                "https://twitter.com/intent/tweet?text=%E3%82%82%E3%82%82%E3%81%8C%E3%83%A9%E3%82"
                "%A4%E3%83%96%E4%B8%AD%EF%BC%81%23Glintvale"},
        UrlCase{"emoji", lineShareUrl("Momo \xF0\x9F\x98\x80"),
                "https://line.me/R/share?text=Momo%20%F0%9F%98%80"},
        UrlCase{"reserved", twitterShareUrl("a&b=c?d#e/f+g h%"),
                "https://twitter.com/intent/tweet?text=a%26b%3Dc%3Fd%23e%2Ff%2Bg%20h%25"},
        UrlCase{"secondUrl", twitterShareUrl("hi https://evil.example/?x=1&text=boo"),
                "https://twitter.com/intent/tweet?text="
                "hi%20https%3A%2F%2Fevil.example%2F%3Fx%3D1%26text%3Dboo"},
        UrlCase{"javascript", lineShareUrl("javascript:alert(1)"),
                "https://line.me/R/share?text=javascript%3Aalert%281%29"},
        UrlCase{"file", twitterShareUrl("file:///etc/passwd"),
                "https://twitter.com/intent/tweet?text=file%3A%2F%2F%2Fetc%2Fpasswd"},
        // An option stays inside the query of an https address.
        UrlCase{"option", twitterShareUrl("--help"),
                "https://twitter.com/intent/tweet?text=--help"},
        UrlCase{"emptyText", twitterShareUrl(""), kTweet},
        UrlCase{"facebookWithPage", facebookShareUrl("Hi & bye", "https://glintvale.example/"),
                "https://www.facebook.com/sharer/sharer.php?"
                "u=https%3A%2F%2Fglintvale.example%2F&quote=Hi%20%26%20bye"},
        UrlCase{"facebookScriptLink", facebookShareUrl("Hi", "javascript:alert(1)"),
                "https://www.facebook.com/sharer/sharer.php?quote=Hi"},
        UrlCase{"facebookOptionLink", facebookShareUrl("Hi", "--help"),
                "https://www.facebook.com/sharer/sharer.php?quote=Hi"},
        UrlCase{"facebookEmptyLink", facebookShareUrl("", ""),
                "https://www.facebook.com/sharer/sharer.php?quote="},
        UrlCase{"mail", supportMailUrl(kMail, "Glintvale Support:", " ").value_or("none"),
                "mailto:support@glintvale.example?subject=Glintvale%20Support%3A&body=%20"},
        UrlCase{"mailJapanese", supportMailUrl(kMail, "問い合わせ", "a&cc=b").value_or("none"),
                "mailto:support@glintvale.example?subject=%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F"
                "%E3%81%9B&body=a%26cc%3Db"},
        UrlCase{"mailEmptyFields", supportMailUrl(kMail, "", "").value_or("none"),
                "mailto:support@glintvale.example?subject=&body="},
        UrlCase{"mailInjectedAddress",
                supportMailUrl("a@glintvale.example?cc=b@evil.example", "s", "b").value_or("none"),
                "none"},
        UrlCase{"mailNoAddress", supportMailUrl("", "s", "b").value_or("none"), "none"},
        UrlCase{"fileUrl", fileUrl("/tmp/データ dir/achievements.html"),
                "file:///tmp/%E3%83%87%E3%83%BC%E3%82%BF%20dir/achievements.html"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FieldCase {
    const char* name;
    // An empty optional means the text did not split into the number of fields asked for.
    std::optional<std::vector<std::string>> split;
    std::optional<std::vector<std::string>> expected;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name;
}

class HostFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(HostFields, FreeTextKeepsItsAtSigns) {
    EXPECT_EQ(GetParam().split, GetParam().expected);
}

using Fields = std::vector<std::string>;

// textThenFields cuts at the last three "@", so "a@b@@NORMAL@" gives "a@b", "", "NORMAL" and "",
// while "Hi@NORMAL" has too few and is refused. fieldsThenText cuts from the front instead, which
// leaves the second "@" of "21600@Come @ once" in the text. exactFields refuses a fourth field as
// well as an empty input.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostFields,
    ::testing::Values(
        FieldCase{"tweet", textThenFields("Hi@/d/screenshot.jpg@PHOTO@", 3),
                  Fields{"Hi", "/d/screenshot.jpg", "PHOTO", ""}},
        FieldCase{"tweetTextWithAt", textThenFields("a@b@@NORMAL@", 3),
                  Fields{"a@b", "", "NORMAL", ""}},
        FieldCase{"tweetEmptyText", textThenFields("@@NORMAL@", 3), Fields{"", "", "NORMAL", ""}},
        FieldCase{"tweetTooFew", textThenFields("Hi@NORMAL", 3), std::nullopt},
        FieldCase{"notification", fieldsThenText("21600@Come @ once", 1),
                  Fields{"21600", "Come @ once"}},
        FieldCase{"notificationNoText", fieldsThenText("21600", 1), std::nullopt},
        FieldCase{"achievement", exactFields("clearStory1@100@show", 3),
                  Fields{"clearStory1", "100", "show"}},
        FieldCase{"achievementExtra", exactFields("clearStory1@100@show@x", 3), std::nullopt},
        FieldCase{"achievementEmpty", exactFields("", 3), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the first "@" separates, so the rest may hold more of them; with no "@" the whole text is
// the name and the rest is empty.
TEST(HostFields, TheNameIsUpToTheFirstAt) {
    EXPECT_EQ(splitCommand("url@https://a.example/@x").name, "url");
    EXPECT_EQ(splitCommand("url@https://a.example/@x").rest, "https://a.example/@x");
    EXPECT_EQ(splitCommand("initAd").name, "initAd");
    EXPECT_EQ(splitCommand("initAd").rest, "");
}

}  // namespace
}  // namespace glintvale::desktop

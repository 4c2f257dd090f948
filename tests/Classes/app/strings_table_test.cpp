#include <gtest/gtest.h>

#include "app/StringsTable.h"
#include "core/Log.h"

namespace glintvale {
namespace {

struct LineCase {
    const char* name;
    const char* file;
    const char* key;
    const char* expected;
};

class StringsTableTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(StringsTableTest, ParsesLikeTheGameExpects) {
    gv::setLogEcho(false);
    const LineCase& c = GetParam();
    StringsTable table = StringsTable::parse(c.file, "test.strings");
    EXPECT_EQ(table.lookup(c.key, "<absent>"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StringsTableTest,
    ::testing::Values(
        LineCase{"plain", "\"greeting\" = \"Hello\";", "greeting", "Hello"},
        // One yen-n pair becomes a line feed; two in a row become two.
        LineCase{"yenN", "\"two\" = \"a\xC2\xA5nb\";", "two", "a\nb"},
        LineCase{"twoYenN", "\"pair\" = \"a\xC2\xA5n\xC2\xA5nb\";", "pair", "a\n\nb"},
        LineCase{"yenNAtBothEnds", "\"ends\" = \"\xC2\xA5na\xC2\xA5n\";", "ends", "\na\n"},
        // A yen sign without the n stays.
        LineCase{"loneYen", "\"yen\" = \"100\xC2\xA5 \xC2\xA5\xC2\xA5n\";", "yen",
                 "100\xC2\xA5 \xC2\xA5\n"},
        // A backslash-n stays as it is.
        LineCase{"backslashN", "\"slash\" = \"a\\nb\";", "slash", "a\\nb"},
        // The character right before "=" is always dropped.
        LineCase{"noSpaceDropsLastKeyChar", "key=value", "ke", "value"},
        LineCase{"noSpaceFullKeyAbsent", "key=value", "key", "<absent>"},
        // Trailing quote, semicolon and spaces all go.
        LineCase{"trailingSpaces", "\"k\" = \"v\";   ", "k", "v"},
        // The first definition wins.
        LineCase{"firstWins", "\"k\" = \"first\";\n\"k\" = \"second\";", "k", "first"},
        // A carriage return before the line feed stays in the value.
        LineCase{"carriageReturnKept", "\"k\" = \"v\";\r\n", "k", "v\";\r"},
        // Everything after the first "=" is the value.
        LineCase{"equalsInValue", "\"eq\" = \"a=b\";", "eq", "a=b"},
        LineCase{"comment", "/* comment */\n\n\"k\" = \"v\";", "k", "v"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(StringsTable, LogsOddLinesNamingTheFile) {
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    StringsTable table =
        StringsTable::parse("// fine\n\"k\" = \"v\";\nthis line is odd\n", "en.lproj/X");
    EXPECT_EQ(table.lookup("k", ""), "v");
    ASSERT_EQ(gv::loggedLines().size(), 1u);
    EXPECT_NE(gv::loggedLines()[0].find("en.lproj/X:3"), std::string::npos);
}

}  // namespace
}  // namespace glintvale

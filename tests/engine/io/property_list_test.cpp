/*
 * Feeds property lists to the parser and compares the resulting Value trees. One dictionary is
 * given as XML and as binary and must produce equal trees, while malformed or too deeply nested
 * input must give no value and exactly one log line naming the source. The last test reads a file
 * by name through FileUtils. Since the captured log is part of what is checked, it is cleared
 * before each test and before each bad input.
 */
#include "io/PropertyList.h"

#include <gtest/gtest.h>

#include "core/Log.h"
#include "io/FileUtils.h"
#include "support/TempDir.h"

namespace {

using gv::Value;
using gv::ValueMap;
using gv::ValueVector;
using gv::testing::loggedWith;

const char kXml[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>blob</key>
	<data>AAH/</data>
	<key>level</key>
	<integer>-3</integer>
	<key>list</key>
	<array>
		<integer>1</integer>
		<string>two</string>
	</array>
	<key>name</key>
	<string>Aoi</string>
	<key>off</key>
	<false/>
	<key>on</key>
	<true/>
	<key>ratio</key>
	<real>0.5</real>
	<key>when</key>
	<date>2024-03-01T12:00:00Z</date>
</dict>
</plist>
)";

// The same dictionary as a binary property list.
const char kBinaryHex[] =
    "62706c6973743030d80102030405060708090a0b0e0f10111254626c6f62556c6576656c546c697374546e61"
    "6d65536f6666526f6e55726174696f547768656e430001ff13fffffffffffffffda20c0d10015374776f5341"
    "6f690809233fe00000000000003341c5c8fd6000000008191e24292e32353b40444d5052565a5b5c65000000"
    "000000010100000000000000130000000000000000000000000000006e";

// Turns each pair of digits into one byte, so "62" becomes 'b'. An odd last digit is dropped, and
// the `i + 1` form keeps the bound from wrapping on an empty string.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

const Value& expected() {
    // Built once and returned by reference. The blob begins with a NUL byte, hence its explicit
    // length, and a date is expected as a 64-bit count of seconds since 1970.
    static const Value v(ValueMap{
        {"blob", Value(std::string("\x00\x01\xff", 3))},
        {"level", Value(-3)},
        {"list", Value(ValueVector{Value(1), Value("two")})},
        {"name", Value("Aoi")},
        {"off", Value(false)},
        {"on", Value(true)},
        {"ratio", Value(0.5)},
        {"when", Value(std::int64_t{1709294400})},  // 2024-03-01 12:00:00 UTC
    });
    return v;
}

class PropertyListTest : public ::testing::Test {
protected:
    void SetUp() override {
        gv::setLogEcho(false);
        gv::clearLoggedLines();
    }
    void TearDown() override {
        // One test changes the resource root and search paths of the shared FileUtils; this undoes
        // it even when an assertion has ended that test early.
        gv::FileUtils::instance().reset();
        gv::setLogEcho(true);
    }
};

TEST_F(PropertyListTest, XmlAndBinaryGiveTheSameValues) {
    for (const std::string& bytes : {std::string(kXml), fromHex(kBinaryHex)}) {
        auto parsed = gv::parsePropertyList(bytes, "fixture");
        // The first eight bytes are enough to tell which form failed without printing binary data.
        ASSERT_TRUE(parsed.has_value()) << bytes.substr(0, 8);
        EXPECT_EQ(*parsed, expected()) << bytes.substr(0, 8);
    }
    EXPECT_TRUE(gv::loggedLines().empty());
}

TEST_F(PropertyListTest, TextKeepsItsUtf8) {
    auto parsed = gv::parsePropertyList(
        "<plist version=\"1.0\"><array><string>\u3072\u304b\u308a &amp; "
        "co</string></array></plist>",
        "utf8");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->asVector().at(0).asString(), "\u3072\u304b\u308a & co");
}

TEST_F(PropertyListTest, MalformedInputIsOneLogLineNamingTheSource) {
    std::string binary = fromHex(kBinaryHex);
    // In order: nothing, plain text, XML that stops before its dictionary closes, a binary list
    // cut before its offset table and trailer, and a valid binary signature followed by junk where
    // the trailer is read.
    for (const std::string& bytes :
         {std::string(), std::string("hello, not a plist"),
          std::string("<plist version=\"1.0\"><dict><key>a</key><string>b</string>"),
          binary.substr(0, 40), std::string("bplist00") + std::string(30, '\x7f')}) {
        gv::clearLoggedLines();
        EXPECT_EQ(gv::parsePropertyList(bytes, "shop.plist"), std::nullopt) << bytes;
        EXPECT_EQ(gv::loggedLines().size(), 1u) << bytes;
        EXPECT_TRUE(loggedWith({"shop.plist"})) << bytes;
    }
}

// `levels` arrays, one inside the other.
std::string nestedArrays(int levels) {
    std::string xml = "<plist version=\"1.0\">";
    for (int i = 0; i < levels; ++i) xml += "<array>";
    for (int i = 0; i < levels; ++i) xml += "</array>";
    return xml + "</plist>";
}

// The same as a binary property list: each array holds the next, the last
// is empty.
std::string nestedBinaryArrays(int levels) {
    // Writes the highest byte first: bigEndian(258, 2) gives 01 02.
    auto bigEndian = [](std::uint64_t n, int width) {
        std::string out;
        for (int i = width - 1; i >= 0; --i) out += static_cast<char>(n >> (8 * i) & 0xff);
        return out;
    };
    std::string plist = "bplist00";
    std::string offsets;
    // Object i is a one-item array, marker A1 plus a four-byte reference to object i + 1; the last
    // is the empty array A0. With two levels the objects start at offsets 8 and 13, and the offset
    // table at 14.
    for (int i = 0; i < levels; ++i) {
        offsets += bigEndian(plist.size(), 4);
        plist += i + 1 < levels ? "\xA1" + bigEndian(i + 1, 4) : std::string("\xA0");
    }
    const std::size_t table = plist.size();
    // The 32-byte trailer: six zero bytes, the widths of an offset and of a reference (4 each),
    // the object count, the top object's index 0 and the table's position. Two-byte widths would
    // not do, as 200,000 levels take about a million bytes.
    return plist + offsets + std::string(6, '\0') + "\x04\x04" + bigEndian(levels, 8) +
           bigEndian(0, 8) + bigEndian(table, 8);
}

TEST_F(PropertyListTest, ContainersNestedTooDeeplyMakeTheFileUnreadable) {
    auto kept = gv::parsePropertyList(nestedArrays(64), "story.plist");
    ASSERT_TRUE(kept.has_value());
    const Value* inner = &*kept;
    int depth = 1;
    // Steps into the first item until an array is empty. The outermost array counts as 1, so the
    // depth equals the number of arrays.
    for (; !inner->asVector().empty(); ++depth) inner = &inner->asVector()[0];
    EXPECT_EQ(depth, 64);
    EXPECT_TRUE(gv::loggedLines().empty());

    auto binary = gv::parsePropertyList(nestedBinaryArrays(64), "story.plist");
    ASSERT_TRUE(binary.has_value());
    EXPECT_EQ(*binary, *kept);

    // Refused before the library builds its tree: freeing 200,000 levels of
    // it would overflow the stack.
    for (int levels : {65, 40000, 200000}) {
        for (const std::string& bytes : {nestedArrays(levels), nestedBinaryArrays(levels)}) {
            // Six characters tell the two forms apart: "<plist" and "bplist".
            SCOPED_TRACE(std::to_string(levels) + " levels, " + bytes.substr(0, 6));
            gv::clearLoggedLines();
            EXPECT_EQ(gv::parsePropertyList(bytes, "story.plist"), std::nullopt);
            ASSERT_EQ(gv::loggedLines().size(), 1u);
            EXPECT_TRUE(loggedWith({"story.plist", "nested deeper than 64"}));
        }
    }
}

TEST_F(PropertyListTest, ReadResolvesThroughFileUtils) {
    gv::testing::TempDir root;
    root.write("hd/idols.plist", kXml);
    auto& files = gv::FileUtils::instance();
    files.setResourceRoot(root.path());
    // The file lies in "hd" but is asked for by its bare name, so it can be found only through
    // this search path.
    files.setSearchPaths({"hd"});
    auto parsed = gv::readPropertyList("idols.plist");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, expected());

    EXPECT_EQ(gv::readPropertyList("missing.plist"), std::nullopt);
    // The log was not cleared after the successful read, so a count of one also shows that the
    // read logged nothing.
    EXPECT_EQ(gv::loggedLines().size(), 1u);
    EXPECT_TRUE(loggedWith({"missing.plist", "not found"}));
}

}  // namespace

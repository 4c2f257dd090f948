// The table compiler, run as the build runs it: one table source in, the
// property list the game reads out, or FILE:LINE faults and nothing written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "io/PropertyList.h"
#include "support/TempDir.h"

namespace gv::testing {
namespace {

namespace fs = std::filesystem;

// compile() changes into the temporary folder before it starts the script, so GV_TEST_SOURCE_DIR
// has to be an absolute path.
const fs::path kCompiler = fs::path(GV_TEST_SOURCE_DIR) / "../tools/tablec/tablec.py";

// A stage entry of twelve lines, the file on the fifth; `more` goes before the last.
std::string stage(const std::string& key, const std::string& file, const std::string& more = "") {
    return "[" + key + "]\n" +
           "name.ja = \"広場\"\n"
           "name.en = \"Plaza\"\n"
           "description.ja = \"ひろい。\"\n"
           "file = \"" +
           file +
           "\"\n"
           "description.en = \"Wide.\"\n"
           "level = 3\n"
           "coin = 1500\n"
           "max_visitor = 40\n"
           "minimum_visitor = 15\n"
           "max_charm = 150\n" +
           more + "twitter_charm = 30\n";
}

// A costume entry of ten lines, the id on the sixth and the file on the seventh.
std::string costume(const std::string& key, const std::string& file, int id) {
    return "[" + key + "]\n" +
           "name.ja = \"制服\"\n"
           "name.en = \"Uniform\"\n"
           "description.ja = \"おそろい。\"\n"
           "description.en = \"Matching.\"\n"
           "id = " +
           std::to_string(id) +
           "\n"
           "file = \"" +
           file +
           "\"\n"
           "level = 4\n"
           "coin = 2000\n"
           "charm = 10\n";
}

// A goods entry of ten lines, the file on the fourth and time_sell on the sixth.
std::string goods(const std::string& key, const std::string& file, int timeSell = 300) {
    // Goods have no description. "open" is not written here; a caller may append it, and it then
    // belongs to this entry because an entry lasts until the next header. The file must equal the
    // key, since a goods picture is named after it.
    return "[" + key + "]\n" +
           "name.ja = \"タオル\"\n"
           "name.en = \"Towel\"\n"
           "file = \"" +
           file +
           "\"\n"
           "time_make = 600\n"
           "time_sell = " +
           std::to_string(timeSell) +
           "\n"
           "coin_make = 40\n"
           "coin_sell = 90\n"
           "coin = 300\n"
           "level = 2\n";
}

// A mission entry of five lines, the goods named on the second.
std::string mission(const std::string& key, const std::string& goodsKey, int coin, int stone) {
    // Here "file" holds the key of an item in the goods table with the same number, not the name
    // of a picture. At least one of coin and stone has to be above 0.
    return "[" + key + "]\nfile = \"" + goodsKey +
           "\"\nmission = 10\ncoin = " + std::to_string(coin) +
           "\nstone = " + std::to_string(stone) + "\n";
}

// A shop item of eight lines, the file on the sixth and the stone price on the eighth;
// `more` follows. With no file, the item has no file line (and seven lines).
std::string shopItem(const std::string& key, const std::string& file, int coin, int stone,
                     const std::string& more = "") {
    return "[" + key + "]\n" +
           "name.ja = \"星空\"\n"
           "name.en = \"Starlit\"\n"
           "description.ja = \"きれい。\"\n"
           "description.en = \"Pretty.\"\n" +
           (file.empty() ? "" : "file = \"" + file + "\"\n") + "coin = " + std::to_string(coin) +
           "\nstone = " + std::to_string(stone) + "\n" + more;
}

// Rows of the experience table from level `from`, each level costing ten times its number.
std::string expRows(int count, int from = 1) {
    // Starting at a later level lets a test leave a gap: levels(2) + expRows(49, 4) goes from
    // level 2 straight to 4.
    std::string rows;
    for (int level = from; level < from + count; ++level)
        rows += std::to_string(level) + "  " + std::to_string(level * 10) + "\n";
    return rows;
}
std::string levels(int count) {
    return "level  experience\n" + expRows(count);
}

constexpr const char* kPictureNumbers =
    "# the costume picture rule\n"
    "picture    number\n"
    "hand.png   1\n"
    "torso.png  24\n";
// All six settings are required. One fault case cuts the text before faqPage, which also removes
// supportMail.
constexpr const char* kAddresses =
    "stickerShopPage = \"https://a.example/stickers\"\n"
    "socialPage = \"https://a.example/social\"\n"
    "otherGamesPage = \"https://a.example/games\"\n"
    "gamePage = \"https://a.example/\"\n"
    "faqPage = \"https://a.example/faq\"\n"
    "supportMail = \"help@a.example\"\n";

// Every test works on a fresh resource tree in which only certain pictures exist. The tests write
// their own tables, except png_name.tsv, which SetUp provides because costumes are checked against
// its numbers.
class TableCompilerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The gaps in this list are as important as the names. c_2 has no _sub animation, coat has
        // a thumbnail but no body picture, and 1_3 has its thumbnails but neither the scroll
        // picture nor the download. Each gap is what one fault case reports, so filling one makes
        // that case fail.
        for (const char* file :
             {"thumbnail/stage/c_1.png", "index_bg/c_1/c_1.sam", "index_bg/c_1/c_1_sub.sam",
              "thumbnail/stage/c_2.png", "index_bg/c_2/c_2.sam", "thumbnail/costume/dress.png",
              "index_chara_body/dress/dress_24.png", "thumbnail/costume/coat.png",
              "index_chara_body/common/1.png", "thumbnail/goods/2/1.png", "thumbnail/goods/2/2.png",
              "thumbnail/wallpaper/1_1.png", "scroll_wallpaper_thumb_1_1.png",
              "thumbnail/icon/1_1.png", "download/sns/sns_1_1.png", "scroll_coin_thumb_1.png",
              "thumbnail/wallpaper/1_3.png", "thumbnail/icon/1_3.png",
              "shop/shop_powerup_icon_1.png"})
            dir_.write("res/hd/" + std::string(file), "");
        // The body knows "wave" and "jump", the face below only "wave". A bubble's gesture must be
        // in both, so "wave" compiles and "jump" is reported against the face's file.
        dir_.write("res/hd/index_chara_body/character_1/body_1.sam",
                   R"({"sections": {"wave": {}, "jump": {}}})");
        dir_.write("res/hd/index_chara_face/1_1/1_1.sam", R"({"sections": {"wave": {}}})");
        // Costumes need this table: the numbers in it decide which body pictures are looked for,
        // such as 24 for torso.png.
        dir_.write("tables/png_name.tsv", kPictureNumbers);
    }

    // Compiles tables/<file> into out/<file's name>.plist; its faults are in errors().
    int compile(const std::string& file) const {
        // The output takes the table's name: stage_1.toml becomes out/stage_1.plist. The name also
        // chooses the rules the compiler applies, so tests have to use the real table names.
        const std::string out = dir_.path() + "out/" + fs::path(file).stem().string() + ".plist";
        // Running from inside the temporary folder keeps the table's path relative, and so reports
        // begin with "tables/" whatever the folder is called. The resource folder and err.txt are
        // relative to it too; only the output path is given in full.
        const std::string cmd = "cd " + dir_.path() + " && python3 " + kCompiler.string() +
                                " tables/" + file + " " + out + " res 2>err.txt";
        // The raw status of std::system: 0 means success, and nothing more should be read from the
        // other values.
        return std::system(cmd.c_str());
    }
    // Each run starts err.txt anew, so read it before the next compile().
    std::string errors() const { return readBytes(dir_.path() + "err.txt"); }
    Value output(const std::string& name) const {
        const std::string path = dir_.path() + "out/" + name + ".plist";
        // If the list does not parse, a default Value is returned and the caller's checks fail on
        // it.
        return parsePropertyList(readBytes(path), path).value_or(Value{});
    }

    TempDir dir_;
};

TEST_F(TableCompilerTest, AnItemTableKeepsEachFieldsKindAndBothLanguages) {
    // The entries are written with 2 before 1, since the order in the source is free. Stage 2 may
    // set "sub" because c_1 has a _sub animation among the pictures.
    dir_.write("tables/stage_1.toml", "# the stages\n" + stage("2", "c_1", "sub = true\n") + "\n" +
                                          stage("1", "c_2", "open = true\ngakki = true\n"));
    ASSERT_EQ(compile("stage_1.toml"), 0) << errors();
    const Value table = output("stage_1");
    ASSERT_EQ(table.asMap().size(), 2u);
    const Value& second = table["2"];
    EXPECT_EQ(second["name"]["ja"].asString(), "広場");
    EXPECT_EQ(second["name"]["en"].asString(), "Plaza");
    EXPECT_EQ(second["description"]["en"].asString(), "Wide.");
    EXPECT_EQ(second["file"].asString(), "c_1");
    // Numbers are written as texts, flags as booleans; a flag left out is false.
    for (const auto& [field, text] :
         std::vector<std::pair<const char*, const char*>>{{"level", "3"},
                                                          {"coin", "1500"},
                                                          {"max_visitor", "40"},
                                                          {"minimum_visitor", "15"},
                                                          {"max_charm", "150"},
                                                          {"twitter_charm", "30"}}) {
        // The type is checked beside the text, because a number in the source must arrive as a
        // string and not as an integer.
        EXPECT_EQ(second[field].type(), Value::Type::String) << field;
        EXPECT_EQ(second[field].asString(), text) << field;
    }
    EXPECT_EQ(second["sub"].type(), Value::Type::Bool);
    EXPECT_TRUE(second["sub"].asBool());
    EXPECT_EQ(second["open"].type(), Value::Type::Bool);
    EXPECT_FALSE(second["open"].asBool());
    EXPECT_FALSE(second["gakki"].asBool());
    // Seven texts and numbers (file, level, coin and the four visitor and charm fields), name and
    // description with their languages folded into one map each, and three flags: 12. The source
    // wrote only one flag, so the other two were added by the compiler.
    EXPECT_EQ(second.asMap().size(), 12u);
    EXPECT_TRUE(table["1"]["open"].asBool());
    EXPECT_TRUE(table["1"]["gakki"].asBool());
    // With "sub" off, the missing c_2_sub.sam is no fault, which is why this stage compiles.
    EXPECT_FALSE(table["1"]["sub"].asBool());

    // The ids run against the keys: costume 1 has id 1 and costume 2 has id 0. That is allowed as
    // long as they fill 0 to 1 without a repeat.
    dir_.write("tables/costume_1.toml", costume("1", "dress", 1) + costume("2", "dress", 0));
    ASSERT_EQ(compile("costume_1.toml"), 0) << errors();
    const Value costumes = output("costume_1");
    // The id is the exception among the numbers of an item: it stays an integer, while charm below
    // is a text.
    EXPECT_EQ(costumes["1"]["id"].type(), Value::Type::Int);
    EXPECT_EQ(costumes["1"]["id"].asInt(), 1);
    EXPECT_EQ(costumes["2"]["id"].asInt(), 0);
    EXPECT_EQ(costumes["1"]["charm"].asString(), "10");
    EXPECT_EQ(costumes["1"]["name"]["ja"].asString(), "制服");
}

TEST_F(TableCompilerTest, BubblesRowsAndSettingsBecomeTheirLists) {
    // Repeated [[bubble]] headers make a list that keeps the source's order. Unlike an item's
    // name, the script is not a map of languages but two flat keys, script_ja and script_en.
    dir_.write("tables/fukidashi_1.toml",
               "[[bubble]]\nanimation = \"wave\"\nscript.ja = \"やあ¥n@name1さん\"\n"
               "script.en = \"Hi¥n@name2\"\n\n[[bubble]]\nscript.ja = \"ふう\"\nscript.en = "
               "\"Phew\"\n");
    ASSERT_EQ(compile("fukidashi_1.toml"), 0) << errors();
    const Value bubbles = output("fukidashi_1");
    // Stops the test here if the count is off, since the entries are read by index below.
    ASSERT_EQ(bubbles.asVector().size(), 2u);
    EXPECT_EQ(bubbles.asVector()[0]["animation"].asString(), "wave");
    EXPECT_EQ(bubbles.asVector()[0]["script_ja"].asString(), "やあ¥n@name1さん");
    EXPECT_EQ(bubbles.asVector()[0]["script_en"].asString(), "Hi¥n@name2");
    // No gesture: the key is there, empty.
    EXPECT_TRUE(bubbles.asVector()[1].has("animation"));
    EXPECT_EQ(bubbles.asVector()[1]["animation"].asString(), "");
    EXPECT_EQ(bubbles.asVector()[1]["script_en"].asString(), "Phew");

    // Level 51 is the least the table may end at; a table of 50 levels is one of the fault cases.
    dir_.write("tables/exp.tsv", "# experience\n" + levels(51));
    ASSERT_EQ(compile("exp.tsv"), 0) << errors();
    const Value exp = output("exp");
    ASSERT_EQ(exp.asVector().size(), 51u);
    EXPECT_EQ(exp.asVector()[0].type(), Value::Type::Int);
    // The level itself is not stored; the position gives it. Index 0 is level 1 with 10, and index
    // 50 is level 51 with 510.
    EXPECT_EQ(exp.asVector()[0].asInt(), 10);
    EXPECT_EQ(exp.asVector()[50].asInt(), 510);

    // Compiles the table SetUp wrote. The picture's name becomes the key and its number a text.
    ASSERT_EQ(compile("png_name.tsv"), 0) << errors();
    const Value numbers = output("png_name");
    EXPECT_EQ(numbers.asMap().size(), 2u);
    EXPECT_EQ(numbers["hand.png"].asString(), "1");
    EXPECT_EQ(numbers["torso.png"].asString(), "24");

    dir_.write("tables/addresses.toml", kAddresses);
    ASSERT_EQ(compile("addresses.toml"), 0) << errors();
    EXPECT_EQ(output("addresses")["supportMail"].asString(), "help@a.example");
    // One entry per address, directly under its name and without languages.
    EXPECT_EQ(output("addresses").asMap().size(), 6u);
}

TEST_F(TableCompilerTest, GoodsAndTheirMissionsKeepTheFieldsTheShopReads) {
    // "open = true" stands before the [1] header, so it belongs to goods 2; goods 1 gets false by
    // default.
    dir_.write("tables/goods_2.toml", goods("2", "2") + "open = true\n\n" + goods("1", "1"));
    // The goods table has to be in the same folder first, because each mission's goods are looked
    // up in it. One mission pays coin and the other stone; either is enough.
    dir_.write("tables/mission_2.toml", mission("1", "2", 500, 0) + mission("2", "1", 0, 3));
    ASSERT_EQ(compile("goods_2.toml"), 0) << errors();
    ASSERT_EQ(compile("mission_2.toml"), 0) << errors();
    const Value table = output("goods_2");
    ASSERT_EQ(table.asMap().size(), 2u);
    EXPECT_EQ(table["1"]["time_sell"], Value("300"));
    EXPECT_EQ(table["2"]["name"]["en"].asString(), "Towel");
    EXPECT_EQ(table["2"]["open"], Value(true));
    EXPECT_EQ(table["1"]["open"], Value(false));
    EXPECT_EQ(output("mission_2")["2"]["stone"], Value("3"));
    // Mission 1 names goods 2, so its "file" is the goods' key and differs from its own.
    EXPECT_EQ(output("mission_2")["1"]["file"], Value("2"));
}

TEST_F(TableCompilerTest, ShopTablesKeepTheFieldsTheShopsRead) {
    // Power-up 2 has no file line and power-up 1 names icon 1, whose picture is in the resource
    // tree. Both are accepted, so the icon is optional but must exist when named.
    dir_.write("tables/shop_powerup.toml", shopItem("2", "", 0, 3, "time = 10800\n") +
                                               shopItem("1", "1", 800, 0, "time = 0\n"));
    ASSERT_EQ(compile("shop_powerup.toml"), 0) << errors();
    const Value powerUps = output("shop_powerup");
    ASSERT_EQ(powerUps.asMap().size(), 2u);
    EXPECT_EQ(powerUps["2"]["time"], Value("10800"));
    EXPECT_EQ(powerUps["2"]["stone"], Value("3"));
    // A time of 0 is valid for a power-up, unlike time_sell of goods, which must be at least 1.
    EXPECT_EQ(powerUps["1"]["time"], Value("0"));
    EXPECT_EQ(powerUps["1"]["coin"], Value("800"));
    EXPECT_EQ(powerUps["1"]["description"]["ja"].asString(), "きれい。");
    // The icon's name; a power-up without one has an empty name.
    EXPECT_EQ(powerUps["1"]["file"], Value("1"));
    EXPECT_EQ(powerUps["2"]["file"], Value(""));
    // name, description, file, coin, stone and time.
    EXPECT_EQ(powerUps["1"].asMap().size(), 6u);

    // Character 100 is valid beside the idols 1 to 5. No wallpaper table has been written at this
    // point, so a missing shop_wallpaper.toml does not stop the icons from compiling.
    dir_.write("tables/shop_sns.toml",
               shopItem("101", "1_1", 1000, 0, "level = 3\ncharacter = 100\n"));
    ASSERT_EQ(compile("shop_sns.toml"), 0) << errors();
    const Value icon = output("shop_sns")["101"];
    EXPECT_EQ(icon["character"], Value("100"));
    EXPECT_EQ(icon["level"], Value("3"));
    EXPECT_EQ(icon["file"], Value("1_1"));
    EXPECT_EQ(icon["name"]["en"].asString(), "Starlit");
    // The six kinds of field that every shop item here shares or adds come to seven with level and
    // character: name, description, file, coin, stone, level, character.
    EXPECT_EQ(icon.asMap().size(), 7u);

    // In this table coin is what the pack gives and may stand beside a stone value; both are kept
    // as texts.
    dir_.write("tables/coin.toml", shopItem("1", "1", 5500, 5));
    ASSERT_EQ(compile("coin.toml"), 0) << errors();
    EXPECT_EQ(output("coin")["1"]["coin"], Value("5500"));
    EXPECT_EQ(output("coin")["1"]["stone"], Value("5"));

    // The wallpapers' keys stand as texts sort: "10" before "2".
    dir_.write("tables/shop_wallpaper.toml", shopItem("2", "1_1", 0, 10) +
                                                 shopItem("10", "1_1", 3000, 0) +
                                                 shopItem("1", "1_1", 3000, 0));
    ASSERT_EQ(compile("shop_wallpaper.toml"), 0) << errors();
    EXPECT_EQ(output("shop_wallpaper")["10"]["coin"], Value("3000"));
    // The order can only be seen in the written bytes, since the parsed table is looked up by key.
    const std::string written = readBytes(dir_.path() + "out/shop_wallpaper.plist");
    // The "<" after the key ends the match, so looking for "1" does not stop at "10".
    const auto at = [&](const char* key) { return written.find(std::string("<key>") + key + "<"); };
    EXPECT_LT(at("1"), at("10"));
    EXPECT_LT(at("10"), at("2"));
    // find() gives npos, the largest value, for a key that is absent, so the comparisons above
    // would pass without "2". Once "2" is known to be there, they prove that "1" and "10" are
    // there too.
    EXPECT_NE(at("2"), std::string::npos);
}

TEST_F(TableCompilerTest, AFaultNamesItsFileAndLineAndNothingIsWritten) {
    // "file" is the table to write and compile, with its extension, because the extension differs
    // between tables.
    struct Case {
        const char* file;
        std::string source;
        const char* expected;  // a line of the report
    };
    const std::string two = stage("1", "c_1") + stage("2", "c_1");  // entry 2 from line 13
    const std::vector<Case> cases = {
        {"stage_1.toml", stage("1", "c_9"),
         "tables/stage_1.toml:5: no thumbnail/stage/c_9.png (stage 1's thumbnail)"},
        {"stage_1.toml", stage("1", "c_1") + stage("2", "c_3"),
         "tables/stage_1.toml:17: no index_bg/c_3/c_3.sam (stage 2's backdrop animation)"},
        {"stage_1.toml", stage("1", "c_2", "sub = true\n"),
         "tables/stage_1.toml:12: no index_bg/c_2/c_2_sub.sam"},
        {"stage_1.toml", stage("1", "c_1", "open = 1\n"),
         "tables/stage_1.toml:12: 'open' is true or false"},
        {"stage_1.toml", two.substr(0, two.rfind("coin")) + "coin = \"1500\"\n",
         "tables/stage_1.toml:20: 'coin' is a whole number (0 or more, no quotes)"},
        {"stage_1.toml", stage("1", "c_1") + stage("2", "c_1", "max_visitor = 4.5\n"),
         "tables/stage_1.toml:24: this field is written twice"},
        {"stage_1.toml", stage("1", "c_1", "twiter_charm = 3\n"),
         "tables/stage_1.toml:12: stage 1 has no field 'twiter_charm'"},
        {"stage_1.toml", two.substr(0, two.find("name.en")) + two.substr(two.find("description")),
         "tables/stage_1.toml:2: 'name' is a text in each language: name.ja = \"…\" and name.en = "
         "\"…\""},
        {"stage_1.toml", two.substr(0, two.rfind("twitter")),
         "tables/stage_1.toml:13: stage 2 has no 'twitter_charm'"},
        {"stage_1.toml", stage("1", "c_1") + stage("1", "c_1"),
         "tables/stage_1.toml:13: [1] is written twice"},
        {"stage_1.toml", stage("01", "c_1"),
         "tables/stage_1.toml:1: [01]: an item's key is a number 1, 2, … without leading zeros"},
        {"costume_1.toml", costume("1", "dress", 0) + costume("2", "coat", 1),
         "tables/costume_1.toml:17: costume 2 has no body pictures "
         "index_chara_body/coat/coat_N.png for N = 24"},
        {"costume_1.toml", costume("1", "dress", 0) + costume("2", "dress", 0),
         "tables/costume_1.toml:16: id 0 is already costume 1's"},
        {"costume_1.toml", costume("1", "dress", 0) + costume("2", "dress", 2),
         "tables/costume_1.toml:16: costume 2 has id 2; the 2 costumes take the ids 0 … 1"},
        {"fukidashi_1.toml",
         "[[bubble]]\nscript.ja = \"あ\"\nscript.en = \"a\"\n\n[[bubble]]\n"
         "script.ja = \"い\"\nscript.en = \"b\"\nanimation = \"jump\"\n",
         "tables/fukidashi_1.toml:8: 'jump' is not a section of index_chara_face/1_1/1_1.sam"},
        {"fukidashi_1.toml", "[bubble]\nscript.ja = \"あ\"\nscript.en = \"a\"\n",
         "tables/fukidashi_1.toml:1: no speech bubbles: write each as [[bubble]]"},
        {"exp.tsv", levels(2) + expRows(49, 4), "tables/exp.tsv:4: expected level 3 here, not '4'"},
        {"exp.tsv", levels(50),
         "tables/exp.tsv:1: the table goes to level 50; it needs every "
         "level to 51"},
        {"exp.tsv", "level  experience\n1  0\n" + expRows(50, 2),
         "tables/exp.tsv:2: level 1's experience is a whole number from 1, not '0'"},
        {"png_name.tsv", std::string(kPictureNumbers) + "hand.png  2\n",
         "tables/png_name.tsv:5: hand.png is already numbered at line 3"},
        {"png_name.tsv", std::string(kPictureNumbers) + "mic.png  2\n",
         "tables/png_name.tsv:5: no index_chara_body/common/2.png"},
        {"png_name.tsv", std::string(kPictureNumbers) + "mic.png  2 3\n",
         "tables/png_name.tsv:5: a row has 2 cells (picture  number), not 3"},
        {"addresses.toml", std::string(kAddresses).substr(0, std::string(kAddresses).find("faq")),
         "tables/addresses.toml:1: the address file has no 'faqPage'"},
        {"goods_2.toml", goods("1", "1") + goods("3", "3"),
         "tables/goods_2.toml:14: no thumbnail/goods/2/3.png (goods 3's picture)"},
        {"goods_2.toml", goods("1", "2"),
         "tables/goods_2.toml:4: goods 1 has file \"2\"; a goods picture is named after its key"},
        {"goods_2.toml", goods("1", "1", 0),
         "tables/goods_2.toml:6: goods 1 has time_sell 0; a unit takes a second or more"},
        {"mission_2.toml", mission("1", "1", 500, 0) + mission("2", "7", 500, 0),
         "tables/mission_2.toml:7: mission 2 names goods \"7\", which goods_2.toml does not hold"},
        {"mission_2.toml", mission("1", "1", 0, 0),
         "tables/mission_2.toml:4: mission 1 pays nothing: give coin or stone"},
        {"shop_powerup.toml", shopItem("1", "", 800, 0, "time = \"1h\"\n"),
         "tables/shop_powerup.toml:8: 'time' is a whole number (0 or more, no quotes)"},
        {"shop_powerup.toml", shopItem("1", "", 800, 0, "time = 2592001\n"),
         "tables/shop_powerup.toml:8: power-up 1 runs 2592001 seconds; none runs longer than 30 "
         "days (2592000)"},
        {"shop_powerup.toml",
         shopItem("1", "", 800, 0, "time = 60\n") + shopItem("7", "", 800, 0, "time = 60\n"),
         "tables/shop_powerup.toml:9: power-up 7 does nothing: the game's power-ups are 1, 2, 3, "
         "4, 5, 6"},
        {"shop_wallpaper.toml", shopItem("1", "1_1", 3000, 0) + shopItem("2", "1_2", 0, 10),
         "tables/shop_wallpaper.toml:14: no thumbnail/wallpaper/1_2.png (wallpaper 2's picture)"},
        {"shop_wallpaper.toml", shopItem("1", "1_1", 3000, 0) + shopItem("1", "1_1", 0, 10),
         "tables/shop_wallpaper.toml:9: [1] is written twice"},
        {"shop_wallpaper.toml", shopItem("1", "1_3", 3000, 0),
         "tables/shop_wallpaper.toml:6: no scroll_wallpaper_thumb_1_3.png (wallpaper 1's picture)"},
        {"shop_sns.toml", shopItem("101", "1_3", 1000, 0, "level = 3\ncharacter = 1\n"),
         "tables/shop_sns.toml:6: no download/sns/sns_1_3.png (icon 101's picture)"},
        {"shop_sns.toml", shopItem("101", "1_1", 1000, 0, "level = 3\ncharacter = 6\n"),
         "tables/shop_sns.toml:10: icon 101's character 6 is no idol (1, 2, 3, 4, 5, 100)"},
        {"shop_sns.toml",
         shopItem("101", "1_1", 1000, 0, "level = 3\ncharacter = 1\n") +
             shopItem("12", "1_1", 0, 5, "level = 5\ncharacter = 100\n"),
         "tables/shop_sns.toml:11: icon 12 has the key of wallpaper 12 (shop_wallpaper.toml): the "
         "store keeps both as bought under shop_item_2_12"},
        {"shop_sns.toml", shopItem("101", "1_1", 1000, 0, "character = 1\n"),
         "tables/shop_sns.toml:1: icon 101 has no 'level'"},
        {"coin.toml", shopItem("1", "1", 1000, 1) + shopItem("2", "2", 5500, 5),
         "tables/coin.toml:14: no scroll_coin_thumb_2.png (coin pack 2's picture)"},
        {"shop_powerup.toml", shopItem("1", "7", 800, 0, "time = 3600\n"),
         "tables/shop_powerup.toml:6: no shop/shop_powerup_icon_7.png (power-up 1's picture)"},
        {"coin.toml",
         shopItem("1", "1", 1000, 1)
             .replace(shopItem("1", "1", 1000, 1).find("stone"), 9, "stone = five"),
         "tables/coin.toml:8: this value is not a number, true or false, or a text in quotes"},
        {"stage.toml", "", "tables/stage.toml:1: no table is named so"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // These three tables are what others are checked against, and some cases overwrite them,
        // so they are restored for every case. Goods 1 alone makes a mission for goods 7 a fault,
        // and wallpaper 12 is there to clash with icon 12.
        dir_.write("tables/png_name.tsv", kPictureNumbers);
        dir_.write("tables/goods_2.toml", goods("1", "1"));
        dir_.write("tables/shop_wallpaper.toml", shopItem("12", "1_1", 0, 10));
        // Written last, so that a case about one of the three tables above replaces the sound
        // copy.
        dir_.write("tables/" + std::string(c.file), c.source);
        EXPECT_NE(compile(c.file), 0);
        // Only a part of the report has to match; a broken table may cause more than one fault.
        EXPECT_NE(errors().find(c.expected), std::string::npos) << errors();
        // The out folder is not emptied between cases. If a case did write its table, the later
        // cases with the same file would fail here as well, so look at the first failure.
        EXPECT_FALSE(
            fs::exists(dir_.path() + "out/" + fs::path(c.file).stem().string() + ".plist"));
    }
}

}  // namespace
}  // namespace gv::testing

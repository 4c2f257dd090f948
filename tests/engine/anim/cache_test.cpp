// Files load once by path with their pictures resolved through the node's
// resolver (the costume rule), and unloading lets their pictures go.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Figure.h"
#include "scene/Sprite.h"
#include "scene/Texture.h"

namespace gv::testing {
namespace {

// Body pictures named by their part; the costume decides the files.
constexpr const char* kBody = R"({
  "pictures": {"arm": "index_chara_body/character_1/arm.png",
               "leg": "index_chara_body/character_1/leg.png",
               "star": "star_frame"},
  "parts": [{"name": "arm", "picture": "arm"}, {"name": "leg", "picture": "leg"},
            {"name": "star", "picture": "star"}],
  "sections": {"wait_1_loop": {"length": 1}}
})";

// One body file feeds the tests, with two kinds of picture: arm and leg name files that a resolver
// may replace, while star names a sheet frame registered beforehand. The resolvers from costume()
// note each name they are given, so `asked` shows when the cache really loads and when it reuses
// what it has.
class CacheTest : public FigureFixture {
protected:
    void SetUp() override {
        FigureFixture::SetUp();
        writeFile("index_chara_body/character_1/body_1.sam", kBody);
        for (const char* picture : {"common/3.png", "red/red_24.png", "blue/blue_24.png"})
            writePicture(std::string("index_chara_body/") + picture);
        // The file has to exist before addImage can read it, and the texture before a frame can be
        // cut from it. The frame's name, not the file's, is what the body's third picture refers
        // to.
        writePicture("star.png");
        Texture2D* star = TextureCache::instance().addImage("star.png");
        SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(star, Rect(0, 0, 1, 1)),
                                                    "star_frame");
    }
    void TearDown() override {
        // Both caches are singletons, so frames or textures left here would still be found by the
        // next test.
        SpriteFrameCache::instance().removeAll();
        TextureCache::instance().removeAllTextures();
        FigureFixture::TearDown();
    }
    // A costume rule in the manner of the home stage's.
    PictureResolver costume(const std::string& name) {
        // `name` is captured by copy because the reference ends with the caller's argument, while
        // `this` ties the resolver to the life of the fixture.
        return [this, name](const std::string& picture) {
            asked.push_back(picture);
            // Only the last path segment counts. With "red", ".../arm.png" becomes
            // "index_chara_body/red/red_24.png", but ".../leg.png" becomes
            // "index_chara_body/common/3.png" in each costume.
            std::string key = picture.substr(picture.rfind('/') + 1);
            return key == "leg.png" ? std::string("index_chara_body/common/3.png")
                                    : "index_chara_body/" + name + "/" + name + "_24.png";
        };
    }
    // Cuts off whatever stands before "index_chara_body/", so expectations don't depend on where
    // the test files lie. Gives "" for a sprite without a texture. Only for parts whose picture
    // lies in that folder: for another path find() returns npos and substr throws.
    static std::string fileOf(AnimationNode* node, const char* part) {
        Texture2D* texture = node->partSprite(part)->texture();
        if (!texture) return "";
        std::string path = texture->path();
        return path.substr(path.find("index_chara_body/"));
    }

    // Grows over all resolvers of a test, in the order of the requests.
    std::vector<std::string> asked;
};

constexpr const char* kBodyFile = "index_chara_body/character_1/body_1.sam";

TEST_F(CacheTest, ResolverNamesTheFilesLoaded) {
    AnimationNode* body = show(kBodyFile, 11, nullptr, costume("red"));
    // The streamed message is evaluated only when the check fails, that is when there is a line,
    // so front() is not called on an empty list.
    EXPECT_TRUE(loggedLines().empty()) << loggedLines().front();
    EXPECT_EQ(fileOf(body, "arm"), "index_chara_body/red/red_24.png");
    EXPECT_EQ(fileOf(body, "leg"), "index_chara_body/common/3.png");
    // A loaded sheet frame is used as it is.
    EXPECT_EQ(body->partSprite("star")->texture(),
              TextureCache::instance().textureForKey("star.png"));
    // The star is missing from the list: a name that matches a loaded frame is settled without
    // asking the resolver.
    EXPECT_EQ(asked, (std::vector<std::string>{"index_chara_body/character_1/arm.png",
                                               "index_chara_body/character_1/leg.png"}));
    // A second node shares the loaded file and its pictures.
    AnimationNode* again = show(kBodyFile, 12, nullptr, costume("blue"));
    // Still two requests, not four: the blue resolver is never called while the file is loaded,
    // and so the second node's arm stays red.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(fileOf(again, "arm"), "index_chara_body/red/red_24.png");
    // Another costume needs the file unloaded first.
    AnimationCache::instance().unload(kBodyFile);
    // After the unload the file is read afresh, and this time the blue resolver decides. The first
    // node is untouched by that and keeps its red texture.
    AnimationNode* blue = show(kBodyFile, 11, nullptr, costume("blue"));
    EXPECT_EQ(fileOf(blue, "arm"), "index_chara_body/blue/blue_24.png");
    EXPECT_EQ(fileOf(body, "arm"), "index_chara_body/red/red_24.png");
}

TEST_F(CacheTest, WithoutResolverPicturesLoadByTheirOwnNames) {
    AnimationNode* body = show(kBodyFile);
    // SetUp writes no arm.png or leg.png under character_1, so each of the two logs a line; the
    // star comes from its frame and logs nothing. The size must be certain before the first line
    // is indexed.
    ASSERT_EQ(loggedLines().size(), 2u);
    EXPECT_NE(loggedLines()[0].find("index_chara_body/character_1/arm.png"), std::string::npos);
    // A picture that can't be loaded leaves the part's sprite in place, hidden and without a
    // texture, so partSprite still returns something to ask.
    EXPECT_EQ(body->partSprite("arm")->texture(), nullptr);
    EXPECT_FALSE(body->partSprite("arm")->isVisible());
}

TEST_F(CacheTest, UnloadDropsOnlyPicturesNoOtherFileShows) {
    TextureCache& textures = TextureCache::instance();
    EndLog listener;
    AnimationNode* figure = show("figure.sam", 1, &listener);
    AnimationNode* body = show(kBodyFile, 11, nullptr, costume("red"));
    ASSERT_TRUE(figure->isLoaded() && body->isLoaded());
    // Shows that the picture was cached at all; without this the null after the unload would prove
    // nothing.
    ASSERT_NE(textures.textureForKey("figure/head.png"), nullptr);

    AnimationCache::instance().unload("figure.sam");
    EXPECT_FALSE(AnimationCache::instance().isLoaded("figure.sam"));
    EXPECT_TRUE(AnimationCache::instance().isLoaded(kBodyFile));
    EXPECT_EQ(textures.textureForKey("figure/head.png"), nullptr);
    EXPECT_NE(textures.textureForKey("index_chara_body/red/red_24.png"), nullptr);
    // The sheet's own texture is not the animation's to drop.
    EXPECT_NE(textures.textureForKey("star.png"), nullptr);
    // A node of an unloaded file keeps playing what it holds.
    figure->playSection("walk");
    // The walk lasts one second, which is 60 frames, so its single end arrives even though the
    // file was unloaded before it began.
    frames(60);
    EXPECT_EQ(listener.ends.size(), 1u);

    AnimationCache::instance().unload(kBodyFile);
    EXPECT_EQ(textures.textureForKey("index_chara_body/red/red_24.png"), nullptr);
    EXPECT_NE(textures.textureForKey("star.png"), nullptr);
}

TEST_F(CacheTest, PictureSharedByTwoFilesStaysUntilBothAreUnloaded) {
    // The twin calls the picture "h", so the sharing has to be recognised by the file behind it
    // and not by the name inside the animation.
    writeFile("twin.sam", R"({"pictures": {"h": "figure/head.png"},
                              "parts": [{"name": "h", "picture": "h"}], "sections": {}})");
    show("figure.sam");
    show("twin.sam");
    AnimationCache::instance().unload("figure.sam");
    // The twin still uses the picture, so the first unload must leave it in the cache.
    EXPECT_NE(TextureCache::instance().textureForKey("figure/head.png"), nullptr);
    AnimationCache::instance().unload("twin.sam");
    EXPECT_EQ(TextureCache::instance().textureForKey("figure/head.png"), nullptr);
}

// The example in docs/animation-format.md loads cleanly and plays.
TEST_F(CacheTest, DocumentedExamplePlays) {
    std::ifstream doc(std::string(GV_TEST_SOURCE_DIR) + "/../docs/animation-format.md");
    std::string text((std::istreambuf_iterator<char>(doc)), std::istreambuf_iterator<char>());
    // The opening fence with its newline is 8 characters long. Starting the second search at begin
    // + 8 finds the closing fence rather than the opening one again. If the document or its fence
    // is missing, begin is npos and the next check stops the test before substr uses it.
    std::size_t begin = text.find("```json\n"), end = text.find("```", begin + 8);
    ASSERT_NE(begin, std::string::npos);
    writeFile("example.sam", text.substr(begin + 8, end - begin - 8));
    // A picture without a file would be logged, and the check for an empty log would fail.
    for (const char* picture : {"character_1/torso.png", "character_1/head.png",
                                "character_1/head_blink.png", "hands.png"})
        writePicture(std::string("index_chara_body/") + picture);
    EndLog listener;
    AnimationNode* node = show("example.sam", 5, &listener);
    EXPECT_TRUE(loggedLines().empty()) << loggedLines().front();
    node->playSection("wave");
    // Three seconds of play. A section that plays through once reports one end, so two ends mean
    // that this one repeats.
    frames(180);
    EXPECT_EQ(listener.ends.size(), 2u);
}

}  // namespace
}  // namespace gv::testing

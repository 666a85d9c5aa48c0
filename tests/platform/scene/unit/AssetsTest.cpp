/*
 * Checks how descriptions and files become named textures, atlas regions and fonts, and how
 * AssetManager loads and decodes them. The parsing and layout tests work on strings and generated
 * pictures, with no files. The manager tests write files to a directory of their own, queue them
 * and drive the load by hand through ManualRuntime, where nothing happens before runPending().
 * Decoding runs on the manager's own thread, so those tests wait with eventually() until nothing
 * is left, then compare the pixels with a texture decoded on the spot.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/AssetManager.h"
#include "platform/scene/AtlasBuilder.h"
#include "platform/scene/BitmapText.h"
#include "platform/scene/common/TestTextures.h"
#include "platform/scene/qt/QtBridge.h"

namespace qx::scene {
namespace {

// The regions reach x = 32 and y = 16, so a page used with this text has to be at least 32 x 16
// pixels. The star is a trimmed picture: its 8 x 8 pixels sit 2 in from each side of a 12 x 12
// frame. For the rotated entry, width and height are those of the upright picture.
constexpr const char* kAtlasXml = R"(<?xml version="1.0"?>
<TextureAtlas imagePath="atlas.png">
  <SubTexture name="button_up" x="0" y="0" width="16" height="8"/>
  <SubTexture name="button_down" x="16" y="0" width="16" height="8"/>
  <SubTexture name="star" x="0" y="8" width="8" height="8" frameX="-2" frameY="-2" frameWidth="12" frameHeight="12"/>
  <SubTexture name="tall" x="8" y="8" width="4" height="8" rotated="true"/>
</TextureAtlas>)";

TEST(TextureAtlas, ReadsRegionsFramesAndRotationAtItsScale) {
    auto atlas = TextureAtlas::fromXml(Texture::solid(32, 16, Color::white(), 2), kAtlasXml);
    auto up = atlas->region("button_up");
    ASSERT_TRUE(up);
    EXPECT_DOUBLE_EQ(up->width(), 8);  // 16 pixels at scale 2
    EXPECT_EQ(up->pixelHeight(), 8);
    // The frame counts, not the 8 stored pixels: 12 / 2 = 6.
    EXPECT_DOUBLE_EQ(atlas->region("star")->width(), 6);  // the untrimmed frame
    EXPECT_EQ(atlas->region("tall")->pixelWidth(), 4);    // turned back upright
    EXPECT_EQ(atlas->region("tall")->pixelHeight(), 8);
    EXPECT_EQ(atlas->region("missing"), nullptr);
    // The names come back sorted, not in the order of the XML, where button_up stands first.
    EXPECT_EQ(atlas->names("button_"), (std::vector<std::string>{"button_down", "button_up"}));
}

TEST(TextureAtlas, RejectsMalformedDescriptions) {
    auto tex = Texture::solid(8, 8, Color::white());
    EXPECT_THROW(TextureAtlas::fromXml(tex, "<TextureAtlas><SubTexture"), TextureError);
    EXPECT_THROW(TextureAtlas::fromXml(tex, "<Other/>"), TextureError);
    // The region would end at 4 + 8 = 12 in a picture 8 pixels wide.
    EXPECT_THROW(
        TextureAtlas::fromXml(
            tex, R"(<TextureAtlas><SubTexture name="a" x="4" y="4" width="8" height="8"/></TextureAtlas>)"),
        TextureError);  // outside the picture
}

TEST(BitmapFont, ParsesTheTextFormat) {
    auto font = testing::blockFont();
    EXPECT_EQ(font->name(), "Block");
    EXPECT_DOUBLE_EQ(font->lineHeight(), 18);
    ASSERT_TRUE(font->glyph('H'));
    EXPECT_DOUBLE_EQ(font->glyph('H')->xAdvance, 12);
    // A space is a known glyph with an advance but no picture, so code that draws glyphs has to
    // expect a null texture here.
    EXPECT_EQ(font->glyph(' ')->texture, nullptr);
    EXPECT_DOUBLE_EQ(font->kerning('A', 'V'), -2);
    EXPECT_THROW(BitmapFont::fromText("info face=x size=a\ncommon lineHeight=1\n",
                                      Texture::solid(1, 1, Color::white())),
                 TextureError);
}

// One bad number in an otherwise good font: each is refused with the reader's
// error before it is converted, never turned into an id, a page or a region.
TEST(BitmapFont, NumbersThatCannotBeWhatTheyNameAreRefused) {
    // One valid line for each kind of entry. The cases below add a single bad line to these, so
    // the error can come from nowhere else.
    const std::string info = "info face=x size=10\n";
    const std::string common = "common lineHeight=12 base=10\n";
    const std::string page = "page id=0 file=\"p.png\"\n";
    const std::string glyph = "char id=65 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=5 page=0\n";
    const std::string kerning = "kerning first=65 second=65 amount=1\n";
    const auto font = [](const std::string& text) {
        return BitmapFont::fromText(text, Texture::solid(8, 8, Color::white()));
    };
    // The good font has to load first; otherwise the refusals below would prove nothing about the
    // added line.
    ASSERT_NO_THROW(font(info + common + page + glyph + kerning));

    // The numbers are chosen to slip past a careless check. 1114112 is one past the last Unicode
    // code point, 4294967296 would wrap to 0 in 32 bits, 2147483647 + 2 overflows an int, and y =
    // -1e300 with height 1e300 adds up to an end at 0. Comparisons with nan are false, so a plain
    // range test would let it through.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"char id=nan x=0 y=0 width=4 height=4 page=0", "bitmap font: bad number for id: nan"},
        {"char id=inf x=0 y=0 width=4 height=4 page=0", "bitmap font: bad number for id: inf"},
        {"char id=-5 x=0 y=0 width=4 height=4 page=0", "bitmap font: id out of range: -5"},
        {"char id=1e30 x=0 y=0 width=4 height=4 page=0", "bitmap font: id out of range: 1e30"},
        {"char id=65.5 x=0 y=0 width=4 height=4 page=0", "bitmap font: id out of range: 65.5"},
        {"char id=1114112 x=0 y=0 width=4 height=4 page=0", "bitmap font: id out of range: 1114112"},
        {"char id=66 x=0 y=0 width=4 height=4 page=3e9", "bitmap font: page out of range: 3e9"},
        {"char id=66 x=0 y=0 width=4 height=4 page=0 xadvance=nan",
         "bitmap font: bad number for xadvance: nan"},
        {"char id=66 x=0 y=0 width=4 height=4 page=0 yoffset=-inf",
         "bitmap font: bad number for yoffset: -inf"},
        {"char id=66 x=2147483647 y=0 width=2 height=4 page=0", "region outside its texture"},
        {"char id=66 x=1e30 y=0 width=2 height=4 page=0", "region outside its texture"},
        {"char id=66 x=0 y=-1e300 width=2 height=1e300 page=0", "region outside its texture"},
        {"char id=66 x=0 y=0 width=nan height=4 page=0", "bitmap font: bad number for width: nan"},
        {"page id=3e9 file=\"q.png\"", "bitmap font: id out of range: 3e9"},
        {"page id=-1 file=\"q.png\"", "bitmap font: id out of range: -1"},
        {"kerning first=-1 second=65 amount=1", "bitmap font: first out of range: -1"},
        {"kerning first=65 second=4294967296 amount=1", "bitmap font: second out of range: 4294967296"},
        {"kerning first=65 second=66 amount=inf", "bitmap font: bad number for amount: inf"},
        {"common lineHeight=nan base=10", "bitmap font: bad number for lineHeight: nan"},
        {"info face=x size=-inf", "bitmap font: bad number for size: -inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            font(info + common + page + glyph + c.line + "\n");
            // Reached when nothing was thrown, which means the bad line was accepted.
            ADD_FAILURE() << "read";
        } catch (const TextureError& e) {
            // The whole message is compared: for a bad number it names the field and repeats the
            // text as written in the file, such as 1e30.
            EXPECT_STREQ(e.what(), c.error);
        }
    }

    // The edges of the ranges are fine.
    const auto edges =
        font(info + common + page + glyph + "char id=1114111 x=4 y=4 width=4 height=4 page=0\n" +
             "char id=0 x=0 y=0 width=0 height=0 xadvance=3 page=0\n" +
             "kerning first=1114111 second=0 amount=2\n");
    // 0x10FFFF is the 1114111 of the description, the highest id allowed. The glyph with id 0 and
    // no area is accepted as well.
    ASSERT_TRUE(edges->glyph(0x10FFFF));
    EXPECT_EQ(edges->glyph(0x10FFFF)->texture->pixelWidth(), 4);
    EXPECT_DOUBLE_EQ(edges->kerning(0x10FFFF, 0), 2);
    // Kerning belongs to an ordered pair, so the reverse of the pair above has none.
    EXPECT_DOUBLE_EQ(edges->kerning(0, 0x10FFFF), 0);
}

TEST(TextureAtlas, RegionNumbersOutsideThePictureOrNotFiniteAreRefused) {
    // The checks have to be made on the numbers as read, before any conversion to int. For x =
    // -1e30 and width 1e30 the right edge comes out at 0, so the left edge needs a test of its
    // own. The frame of a trimmed picture may lie outside the texture but has to be finite, and it
    // has its own error.
    const struct {
        const char* attributes;
        const char* error;
    } cases[] = {
        {R"(x="2147483647" y="0" width="2" height="2")", "atlas region a: region outside its texture"},
        {R"(x="0" y="2147483647" width="2" height="2")", "atlas region a: region outside its texture"},
        {R"(x="nan" y="0" width="2" height="2")", "atlas region a: region outside its texture"},
        {R"(x="0" y="0" width="inf" height="2")", "atlas region a: region outside its texture"},
        {R"(x="-1e30" y="0" width="1e30" height="2")", "atlas region a: region outside its texture"},
        {R"(x="0" y="0" width="2" height="1e30" rotated="true")",
         "atlas region a: region outside its texture"},
        {R"(x="0" y="0" width="2" height="2" frameX="nan" frameY="0" frameWidth="4" frameHeight="4")",
         "atlas region a: region frame is not a finite rectangle"},
        {R"(x="0" y="0" width="2" height="2" frameX="0" frameY="0" frameWidth="inf" frameHeight="4")",
         "atlas region a: region frame is not a finite rectangle"},
    };
    auto tex = Texture::solid(8, 8, Color::white());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        // The name comes first and the attributes of the case after it, so the region is called
        // "a" in each message expected above.
        const std::string xml =
            std::string(R"(<TextureAtlas><SubTexture name="a" )") + c.attributes + "/></TextureAtlas>";
        try {
            TextureAtlas::fromXml(tex, xml);
            ADD_FAILURE() << "read";
        } catch (const TextureError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
    // A region reaching the last pixel is inside.
    auto atlas = TextureAtlas::fromXml(
        tex, R"(<TextureAtlas><SubTexture name="a" x="6" y="6" width="2" height="2"/></TextureAtlas>)");
    // The region ends at 6 + 2 = 8, exactly the edge of the picture.
    EXPECT_EQ(atlas->region("a")->pixelWidth(), 2);
}

TEST(BitmapFont, LaysOutWithSpacingAlignmentAndWrapping) {
    auto font = testing::blockFont();
    BitmapFont::LayoutOptions o;
    auto one = font->layout("HE", o);
    ASSERT_EQ(one.glyphs.size(), 2u);
    EXPECT_DOUBLE_EQ(one.glyphs[1].x - one.glyphs[0].x, 12);
    EXPECT_DOUBLE_EQ(one.textWidth, 24);
    o.letterSpacing = 3;
    // The letter spacing is added to the advance: 12 + 3 = 15.
    EXPECT_DOUBLE_EQ(font->layout("HE", o).glyphs[1].x - font->layout("HE", o).glyphs[0].x, 15);

    BitmapFont::LayoutOptions wrap;
    wrap.width = 70;
    wrap.wordWrap = true;
    wrap.hAlign = HAlign::Right;
    auto lines = font->layout("HELLO WORLD", wrap);
    EXPECT_EQ(lines.lines, 2);
    EXPECT_DOUBLE_EQ(lines.textHeight, 36);
    // Each 5-letter line (60 wide) ends at the right edge of the 70 box.
    EXPECT_DOUBLE_EQ(lines.glyphs[0].x, 10 - 1);
    // Glyph 5 is the W: the space at the break leaves no glyph behind. It stands one line height
    // of 18 down, plus 1 for the glyph's own offset.
    EXPECT_DOUBLE_EQ(lines.glyphs[5].y, 18 + 1);

    BitmapFont::LayoutOptions half;
    // Half of the font's own size halves the advances too, so the 24 from above becomes 12.
    half.fontSize = 9;
    EXPECT_DOUBLE_EQ(font->layout("HE", half).textWidth, 12);
}

TEST(BitmapText, MeasuresItsTextOrItsBox) {
    BitmapText text(testing::blockFont(), "HELLO");
    EXPECT_DOUBLE_EQ(text.width(), 60);
    EXPECT_DOUBLE_EQ(text.height(), 18);
    text.setBoxSize(100, 40);
    EXPECT_DOUBLE_EQ(text.width(), 100);
    const auto v = text.contentVersion();
    // Setting the text it already has must not count as a change, or whatever is kept for this
    // version would be thrown away for nothing.
    text.setText("HELLO");
    EXPECT_EQ(text.contentVersion(), v);
}

TEST(Texture, VariantsAreMadeOnceAndKept) {
    auto tex = testing::quartersTexture();
    auto a = tex->tinted(Color::rgb(0x808080));
    EXPECT_EQ(a, tex->tinted(Color::rgb(0x808080)));
    // One step in one channel is already another tint, so the kept variants have to be told apart
    // by the exact colour.
    EXPECT_NE(a, tex->tinted(Color::rgb(0x808081)));
    const Color c = a->toBitmap().pixel(4, 4);  // red quarter at half strength
    EXPECT_NEAR(c.r, 0xE5 / 2, 1);
    // 57 * 128 / 255 is about 28.6 and is expected as 28.
    EXPECT_EQ(c.g, 0x39 / 2);
    auto grey = tex->desaturated();
    EXPECT_EQ(grey, tex->desaturated());
    const Color g = grey->toBitmap().pixel(4, 4);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    auto blurred = tex->blurred(2);
    // A blur of 2 widens the picture by 6 pixels on each side, from 32 to 44.
    EXPECT_EQ(blurred->pixelWidth(), 32 + 2 * 6);  // room for the spread
    // Column 3 is in the added margin, where the source had nothing, so any alpha there has come
    // from the blur.
    EXPECT_GT(blurred->toBitmap().pixel(3, 20).a, 0);
}

TEST(Texture, SharedRegionsKeepTheirPictureAlive) {
    std::weak_ptr<Texture> weakRoot;
    std::shared_ptr<Texture> region;
    {
        auto root = Texture::solid(8, 8, Color::white());
        weakRoot = root;
        // The region holds a strong reference to the texture it is cut from, which keeps the
        // pixels alive once the local pointer is gone.
        region = Texture::region(root, Rect{0, 0, 4, 4});
    }
    EXPECT_FALSE(weakRoot.expired());
    region.reset();
    // Dropping the region has to free the root as well; a cycle between the two would show up
    // here.
    EXPECT_TRUE(weakRoot.expired());
}

TEST(AtlasBuilder, PacksPicturesWithoutOverlap) {
    AtlasBuilder builder(2);
    builder.add("a", testing::quartersTexture(32));
    builder.add("b", testing::panelTexture());
    builder.add("c", Bitmap(10, 50, Color::rgb(0x00FF00)));
    auto atlas = builder.build();
    ASSERT_TRUE(atlas->region("c"));
    // The builder's scale of 2 makes 50 pixels 25 units.
    EXPECT_DOUBLE_EQ(atlas->region("c")->height(), 25);
    // The probe is in the last row of the picture, which would be lost first if a neighbour were
    // packed over it or the region were cut short.
    EXPECT_EQ(atlas->region("c")->toBitmap().pixel(5, 49), Color::rgb(0x00FF00));
    EXPECT_EQ(atlas->region("a")->toBitmap().pixel(4, 4), Color::rgb(0xE53935));
    EXPECT_EQ(atlas->region("b")->toBitmap().pixel(12, 12), Color::rgb(0xFFF9C4));
    // A picture 100 pixels wide cannot go into an atlas limited to 64. The error comes from
    // build(), not from add().
    AtlasBuilder tooBig(1, 1, 64);
    tooBig.add("x", Bitmap(100, 10));
    EXPECT_THROW(tooBig.build(), TextureError);
}

struct AssetManagerTest : ::testing::Test {
    runtime::ManualRuntime rt;
    // The process id keeps tests that run side by side in separate processes out of each other's
    // files. TearDown deletes the directory with whatever is in it.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qx-assets-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
};

TEST_F(AssetManagerTest, LoadsTheQueueOneFilePerTurnAndFindsRegionsByName) {
    ASSERT_TRUE(Bitmap(32, 16, Color::white()).savePng((dir / "atlas.png").string()));
    write("atlas.xml", kAtlasXml);
    ASSERT_TRUE(Bitmap(4, 4, Color::black()).savePng((dir / "logo.png").string()));
    // The scale of 2 applies to pictures and atlases alike: the 16-pixel button becomes 8 units
    // wide and the 4-pixel logo 2.
    AssetManager assets(rt, 2);
    assets.enqueue((dir / "atlas.png").string());
    assets.enqueue((dir / "atlas.xml").string());
    assets.enqueue((dir / "logo.png").string());
    // This file is never written. Its failure is reported through the second callback and does not
    // stop the load.
    assets.enqueue((dir / "broken.png").string());
    std::vector<double> progress;
    std::vector<std::string> failed;
    assets.loadQueue([&](double p) { progress.push_back(p); },
                     [&](const std::string& file, const std::string&) { failed.push_back(file); });
    EXPECT_TRUE(progress.empty());  // nothing inside the call
    rt.runPending();
    // Four files are queued but there are three steps, because atlas.png is loaded as the page of
    // atlas.xml. The broken file still counts as a step, so the progress reaches 1.
    EXPECT_EQ(progress, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));
    EXPECT_EQ(failed.size(), 1u);
    EXPECT_DOUBLE_EQ(assets.texture("button_down")->width(), 8);
    EXPECT_DOUBLE_EQ(assets.texture("logo")->width(), 2);
    EXPECT_EQ(assets.texture("nothing"), nullptr);
    EXPECT_EQ(assets.textures("button_").size(), 2u);
    assets.addTexture("button_up", Texture::solid(2, 2, Color::white()));
    EXPECT_DOUBLE_EQ(assets.texture("button_up")->width(), 2);  // own textures come first
    assets.dispose();
    // Disposing removes the atlas too, so its region names are no longer found.
    EXPECT_EQ(assets.texture("button_down"), nullptr);
}

// A font's page queued beside its description is also a picture of its own (the packs'
// font folders hold both): the two are one texture, so its pixels are read and kept once.
TEST_F(AssetManagerTest, AFontPageQueuedAsAPictureTooIsOneTexture) {
    ASSERT_TRUE(Bitmap(16, 8, Color::white()).savePng((dir / "digits.png").string()));
    write("digits.fnt",
          "info face=Digits size=8\ncommon lineHeight=8 base=6\npage id=0 file=digits.png\n"
          "char id=48 x=0 y=0 width=8 height=8 xadvance=8 page=0\n");
    AssetManager assets(rt);
    assets.enqueue((dir / "digits.png").string());
    assets.enqueue((dir / "digits.fnt").string());
    assets.loadQueue([](double) {});
    rt.runPending();
    ASSERT_NE(assets.font("Digits"), nullptr);
    ASSERT_NE(assets.texture("digits"), nullptr);
    // Compares the pointers, not the pixels: the font's page and the named picture have to be the
    // same texture.
    EXPECT_EQ(assets.font("Digits")->pages().front(), assets.texture("digits"));
    // The font answers to the face in its description and to the name of its file.
    EXPECT_EQ(assets.font("digits"), assets.font("Digits"));
}

TEST_F(AssetManagerTest, ACancelledLoadNeverReachesOne) {
    ASSERT_TRUE(Bitmap(4, 4).savePng((dir / "a.png").string()));
    ASSERT_TRUE(Bitmap(4, 4).savePng((dir / "b.png").string()));
    AssetManager assets(rt);
    assets.enqueue((dir / "a.png").string());
    assets.enqueue((dir / "b.png").string());
    std::vector<double> progress;
    assets.loadQueue([&](double p) {
        progress.push_back(p);
        // Cancels from inside the manager's own callback, after the first of two files. The turn
        // for the second is then still ahead and must not report anything.
        assets.cancel();
    });
    rt.runPending();
    EXPECT_EQ(progress, (std::vector<double>{0.5}));
    EXPECT_FALSE(assets.loading());
}

TEST_F(AssetManagerTest, DestroyedWhileLoadingIsSafe) {
    ASSERT_TRUE(Bitmap(4, 4).savePng((dir / "a.png").string()));
    // Held by pointer so that it can be destroyed while the runtime, which it refers to, lives on.
    auto assets = std::make_unique<AssetManager>(rt);
    assets->enqueue((dir / "a.png").string());
    assets->loadQueue([](double) { FAIL(); });
    // The load's first turn is still waiting in the runtime. Running it below must neither touch
    // the destroyed manager nor call the callback.
    assets.reset();
    rt.runPending();
}

// Waits on real time for the manager's own thread; a deadline, not a speed figure.
bool eventually(const std::function<bool()>& done) {
    // Polls every 5 ms, up to 2000 times, so a hang turns into a failure after some 10 seconds.
    // The last call after the loop still catches a result that came during the final sleep.
    for (int i = 0; i < 2000 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

// A picture of a few hundred pixels with every pixel its own, as a file's bytes.
std::vector<std::uint8_t> pngBytes(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The values wrap at 256, but 7 and 5 are odd, so columns and rows keep distinct red
            // and green values up to 256 x 256. A shifted or half-decoded picture therefore cannot
            // pass for the right one.
            bitmap.setPixel(x, y, Color{std::uint8_t(x * 7), std::uint8_t(y * 5), std::uint8_t(x ^ y), 255});
        }
    }
    // The path is the same for every call in a process, so calls must not overlap. The file is
    // removed again once its bytes have been read.
    const auto path =
        std::filesystem::temp_directory_path() / ("qx-ahead-" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(bitmap.savePng(path.string()));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being read as the declaration of a function.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// The pixels of an added atlas, font page or texture are inflated by the manager's own
// thread, before anything draws them, and equal what a draw would have decoded.
TEST_F(AssetManagerTest, AddedPicturesAreDecodedAheadAsTheLoopWouldDecodeThem) {
    const std::vector<std::uint8_t> bytes = pngBytes(32, 16);
    const Bitmap expected = Texture::fromEncoded(bytes)->toBitmap();
    AssetManager assets(rt);
    auto page = Texture::fromEncoded(bytes);
    // The page, the font's page and the single texture are three separate objects made from the
    // same bytes, so decoding one does nothing for the others.
    auto font = BitmapFont::fromText(
        "info face=Ahead size=8\ncommon lineHeight=8 base=6\npage id=0 file=a.png\n"
        "char id=65 x=0 y=0 width=8 height=8 xadvance=8 page=0\n",
        Texture::fromEncoded(bytes));
    auto single = Texture::fromEncoded(bytes);
    // Making a texture from encoded bytes does not decode it yet. Without this the check after the
    // wait would prove nothing.
    ASSERT_FALSE(page->decoded());
    assets.addAtlas("atlas", TextureAtlas::fromXml(page, kAtlasXml));
    assets.addFont("Ahead", font);
    assets.addTexture("single", single);
    // The runtime is never run in this test, so the decoding cannot depend on a turn of the loop.
    EXPECT_TRUE(eventually([&] { return assets.decodesWaiting() == 0; }));
    // These checks have to come before toBitmap(), which would decode the pixels itself and hide a
    // missing decode.
    EXPECT_TRUE(page->decoded());
    EXPECT_TRUE(font->pages().front()->decoded());
    EXPECT_TRUE(single->decoded());
    EXPECT_EQ(page->toBitmap().impl().image, expected.impl().image);
    EXPECT_EQ(single->toBitmap().impl().image, expected.impl().image);
    // The glyph is a region of the page, so its pixels have to equal the top left 8 x 8 of the
    // whole picture.
    EXPECT_EQ(font->glyph('A')->texture->toBitmap().impl().image, expected.impl().image.copy(0, 0, 8, 8));
}

// What a load adds is inflated ahead once the whole queue is in: its atlas, its picture and
// the font page queued as a picture too, each whole and as the loop would decode it.
TEST_F(AssetManagerTest, ALoadsAtlasesPicturesAndFontPagesAreDecodedAheadOnceItEnds) {
    const std::vector<std::uint8_t> bytes = pngBytes(32, 16);
    const Bitmap expected = Texture::fromEncoded(bytes)->toBitmap();
    for (const char* name : {"atlas.png", "digits.png", "logo.png"}) {
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    write("atlas.xml", kAtlasXml);
    write("digits.fnt",
          "info face=Digits size=8\ncommon lineHeight=8 base=6\npage id=0 file=digits.png\n"
          "char id=48 x=0 y=0 width=8 height=8 xadvance=8 page=0\n");
    AssetManager assets(rt);
    // Here the font's description comes before its page, the reverse of the test above, so sharing
    // the page must not depend on the order of the queue.
    for (const char* name : {"digits.fnt", "digits.png", "atlas.png", "atlas.xml", "logo.png"}) {
        assets.enqueue((dir / name).string());
    }
    bool loaded = false;
    // Written at each step, so it ends up true only if the last step reported is the complete one.
    assets.loadQueue([&](double progress) { loaded = progress == 1.0; });
    rt.runPending();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(eventually([&] { return assets.decodesWaiting() == 0; }));
    const auto page = assets.font("Digits")->pages().front();
    const auto atlas = assets.atlas("atlas")->texture();
    const auto logo = assets.texture("logo");
    for (const auto& picture : {page, atlas, logo}) {
        EXPECT_TRUE(picture->decoded());
        EXPECT_EQ(picture->toBitmap().impl().image, expected.impl().image);
    }
}

// The loop and the manager's thread wanting one picture at once decode it once: each
// side sees the whole picture, never the other's bytes half taken.
TEST(Texture, DecodedFromSeveralThreadsAtOnceGivesOnePicture) {
    const std::vector<std::uint8_t> bytes = pngBytes(96, 64);
    const Bitmap expected = Texture::fromEncoded(bytes)->toBitmap();
    // Whether the threads really meet is a matter of timing, so it is tried 20 times, each with a
    // texture that has not been decoded.
    for (int round = 0; round < 20; ++round) {
        auto texture = Texture::fromEncoded(bytes);
        // The region has no pixels of its own, so drawing it needs the very decode the threads
        // below are asking for.
        auto region = Texture::region(texture, Rect{8, 8, 32, 16});
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&] { texture->decode(); });
        }
        // Drawn on this thread while the others may still be decoding. They refer to the local
        // texture, so they have to be joined before the round ends.
        const Bitmap drawn = region->toBitmap();
        for (auto& thread : threads) {
            thread.join();
        }
        EXPECT_TRUE(region->decoded());
        EXPECT_EQ(texture->toBitmap().impl().image, expected.impl().image);
        EXPECT_EQ(drawn.impl().image, expected.impl().image.copy(8, 8, 32, 16));
    }
}

// What the manager let go of before its turn is neither decoded nor kept alive by it.
TEST_F(AssetManagerTest, APictureDisposedBeforeItsTurnIsLetGo) {
    const std::vector<std::uint8_t> bytes = pngBytes(64, 64);
    AssetManager assets(rt);
    std::vector<std::weak_ptr<Texture>> added;
    // With fifty pictures there are very likely some still waiting when dispose() comes.
    for (int i = 0; i < 50; ++i) {
        auto texture = Texture::fromEncoded(bytes);
        // Just a weak reference is kept, taken before the texture is moved, so after the next line
        // this test no longer keeps the picture alive.
        added.push_back(texture);
        assets.addTexture("t" + std::to_string(i), std::move(texture));
    }
    assets.dispose();
    // The thread may be holding one picture at the moment of the dispose, so the references are
    // looked at once nothing is left waiting.
    EXPECT_TRUE(eventually([&] { return assets.decodesWaiting() == 0; }));
    for (const auto& texture : added) {
        EXPECT_TRUE(texture.expired());
    }
}

}  // namespace
}  // namespace qx::scene

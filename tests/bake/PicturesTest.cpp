/*
 * Runs Lua picture sources through the drawing and baking code and checks the pixels, names, files
 * and error messages that result. Most tests write a short script to a temporary folder and draw
 * it with the real assets folder behind it, while the last ones draw the game's own sources.
 * Baking a world also leaves menu pictures in a shared folder, from which the interface's source
 * draws later, so worlds have to be baked first.
 */
#include "bake/Pictures.h"

#include "bake/ContactSheet.h"
#include "bake/Files.h"
#include "drive/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace pelvorn::bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PictureSource : public testing::Test {
protected:
    // Writing the same name again replaces the file, which lets a test bake one source in several
    // versions.
    fs::path write(const fs::path& name, const std::string& text) {
        writeFile(root / name, text);
        return root / name;
    }

    Pictures draw(const fs::path& name, const std::string& text) { return drawPictures(write(name, text), folders); }

    TemporaryFolder folder;
    fs::path root = folder.path();
    // The assets are the real ones, while the menu folder is private to the test, so baking a
    // world here leaves the real menu pictures alone.
    PictureFolders folders{PELVORN_ASSETS_DIR, root / "menu"};
};

TEST_F(PictureSource, DrawingGivesTheExpectedPixels) {
    // In the expected text a blank ends a row, a letter picks a colour and a dot stays clear. In
    // the case with wrap and flipX, 'rb' is first mirrored to 'br'; its b lands at x = 2 and its r
    // runs over the edge to x = 0, which gives "r.b".
    const std::pair<std::string, std::string> cases[] = {
        {"canvas(4, 4):circle(2, 2, 2, R)", ".rr. rrrr rrrr .rr."},
        {"canvas(3, 3):polygon({0, 0, 3.2, 0, 0, 3.2}, R)", "rrr rr. r.."},
        {"canvas(5, 3):line(4, 2, 0, 0, R)", "r.... .rr.. ...rr"},
        {"canvas(3, 3):fill(R):set(1, 1, CLEAR)", "rrr r.r rrr"},
        {"G'r':pad(1):outline(B)", ".b. brb .b."},
        {"G'rb r':turn(1)", "rr .b"},
        {"G'rb r':rotate(90)", "rr .b"},
        {"G'r.r':stamp(G'bb', 0, 0, {inside = true})", "b.r"},
        {"G'r.r':stamp(G'bb', 0, 0, {behind = true})", "rbr"},
        {"canvas(3, 1):stamp(G'rb', 2, 0, {wrap = true, flipX = true})", "r.b"},
        {"canvas(1, 4):fill(gradient({R, B}, 0, 0, 0, 4))", "r r b b"},
        {"pixelSvg(3, 1, '<rect width=\"1.8\" height=\"1\" fill=\"#e01010\"/>', P)", "rr."},
    };
    const std::string header = "local R, B = 0xFF0000, 0x0000FF; local P = {r = R, b = B}\n"
                               "local function G(rows) return grid(rows, P) end\n";
    for (const auto& [drawing, expected] : cases) {
        // The expected rows are drawn by the same script as a second picture, so the two can be
        // compared as whole images.
        const Pictures pictures =
            draw("a.lua", header + "single('a', " + drawing + ") single('b', G'" + expected + "')");
        EXPECT_EQ(pictures.singles[0].image, pictures.singles[1].image) << drawing;
    }
}

TEST_F(PictureSource, AWorldDoublesItsPixelsAndDerivesAnActorsFrames) {
    const Pictures pictures = draw("worlds/moon.lua", R"(
        actor("run", canvas(4, 4):set(1, 0, 0xFF0000), {shadow = {2, 3, 2, 1}, wos = true, hit = "ouch"}))");
    const std::vector<Sprite>& frames = pictures.atlases.at("world_moon_atlas");
    // One actor call yields three frames in this order: the actor itself, the one without its
    // shadow, and the one for a hit under the name given.
    ASSERT_THAT(frames,
                testing::ElementsAre(testing::Field(&Sprite::name, "run"), testing::Field(&Sprite::name, "run_wos"),
                                     testing::Field(&Sprite::name, "ouch")));
    // The only drawn pixel is at 1, 0, so it is the shadow that stretches the bounds to the full
    // canvas, doubled from 4 x 4 to 8 x 8.
    EXPECT_EQ(frames[0].image.visibleBounds(), (Rect{0, 0, 8, 8}));
    // Without the shadow just that pixel is left, doubled to 2 x 2 at 2, 0.
    EXPECT_EQ(frames[1].image.visibleBounds(), (Rect{2, 0, 2, 2}));
    EXPECT_EQ(frames[2].image.get(3, 1), (Pixel{255, 255, 255, 255}));
    // Three frames of 8 pixels at a zoom of 16 take 384 pixels, and the sheet needs some room
    // besides.
    EXPECT_GT(drawContactSheet(pictures, {.zoom = 16, .only = {}}).width(), 3 * 8 * 16);
}

TEST_F(PictureSource, TheSameSourceGivesTheSameBytes) {
    // Plain Lua gives no fixed order for pairs and may seed math.random differently on each run,
    // so this picture changes between bakes unless both are pinned down.
    const fs::path source = write("a.lua", R"(
        local keys, image, x = {}, canvas(300, 2), 0
        for i = 1, 300 do keys["k" .. i] = i end
        for _, i in pairs(keys) do image:set(x, 0, i):set(x, 1, math.random(0xFFFFFF)); x = x + 1 end
        sprite("a", image))");
    bakePictures(source, root / "first", folders);
    bakePictures(source, root / "second", folders);
    EXPECT_EQ(readFile(root / "first/bd_a_atlas.png"), readFile(root / "second/bd_a_atlas.png"));
    const Image picture = Image::fromPng(readFile(root / "first/bd_a_atlas.png"));
    // Each key's number is its colour, and x counts the keys as they come. Sorted as text, the
    // third key is k100, so the blue at x = 2 is 100.
    EXPECT_EQ(picture.get(2, 0).b, 100) << "the keys go k1, k10, k100";
}

TEST_F(PictureSource, OnlyAChangedMenuPictureMakesTheInterfaceRebake) {
    // The portrait goes to the menu folder and the bullet does not, so the two colours can be
    // changed separately.
    const auto bakeWorld = [&](const std::string& portraitColour, const std::string& bulletColour) {
        const std::string text = "portrait(canvas(2, 2):fill(" + portraitColour + "))\n" +
                                 "sprite('bullet', canvas(2, 2):fill(" + bulletColour + "))";
        bakePictures(write("worlds/moon.lua", text), root / "out", folders);
    };
    const fs::path sum = folders.menu / "moon.sum";
    bakeWorld("1", "1");
    // Setting the time back by an hour makes any rewrite visible, even where the file system's
    // clock is coarse.
    const auto longAgo = fs::last_write_time(sum) - std::chrono::hours(1);
    fs::last_write_time(sum, longAgo);
    // Only the bullet changes here, so the sum file must not be touched.
    bakeWorld("1", "2");
    EXPECT_EQ(fs::last_write_time(sum), longAgo);
    bakeWorld("2", "2");
    EXPECT_NE(fs::last_write_time(sum), longAgo);
    // Blue is 2 only in the last portrait, so the interface has to see the newest menu picture.
    EXPECT_EQ(draw("gui.lua", "single('a', menuPictures().shop_hero_moon)").singles[0].image.get(3, 3).b, 2);
}

TEST_F(PictureSource, BadInputNamesTheFileAndTheReason) {
    // This language lacks the text 'problems'. The folder bears the name of the source bad.lua,
    // and one of the cases below counts on its being found.
    write("bad/translations.lua", "return {{code = 'xx', name = 'X', rateus = 'R', adstime = 'A'}}");
    const std::pair<const char*, const char*> cases[] = {
        {"sprite(", "unexpected symbol"},
        {"sprite('a', canvs(1, 1))", "unknown name 'canvs'"},
        {"grid('rr rq', {r = 1})", "row 2 has 'q'"},
        {"canvas(0, 5)", "cannot be 0 x 5"},
        {"svg(4, 4, '<g>')", "bad SVG"},
        {"sprite('../a', canvas(1, 1))", "is not a name"},
        {"sprite('a', canvas(1, 1)) sprite('a', canvas(2, 2))", "duplicate name \"a\""},
        {"card(canvas(10, 10))", "a card is 330 x 200"},
        {"require 'interface.languages'", "missing translation 'problems' of 'xx'"},
        {"textPath('a\\u{10FFFD}', 'Noto Sans', 20)", "no font has a glyph"},
        {"require 'interface.caption'(('long '):rep(30), {}, {w = 200, h = 40, size = 30})", "does not fit 200 x 40"},
        {"tile('a', canvas(1500, 1500)) tile('b', canvas(600, 600))", "do not fit an atlas"},
    };
    for (const auto& [text, reason] : cases) {
        const fs::path source = write("bad.lua", text);
        // The message has to name the source file as well as the reason, so that a failed bake can
        // be traced to its script.
        EXPECT_THAT([&] { bakePictures(source, root / "out", folders); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(source.string()), HasSubstr(reason))));
    }
}

TEST_F(PictureSource, ALongLineIsLetteredWhole) {
    const std::pair<const char*, const char*> letters[] = {{"m", "en"}, {"\u307E", "ja"}, {"\u0645", "ar"}};
    for (const auto& [letter, language] : letters) {
        const auto line = [&](int count) {
            // The doubled braces are how fmt writes one brace, which the Lua table needs.
            return fmt::format("single('{}', require 'interface.plain'(('{}'):rep({}), {{tag = '{}'}}, 48))\n", count,
                               letter, count, language);
        };
        const Pictures pictures = draw("a.lua", line(10) + line(100));
        const Rect ten = pictures.singles[0].image.visibleBounds();
        const Rect hundred = pictures.singles[1].image.visibleBounds();
        // The bounds cover only the ink, so the space around the outer letters keeps the ratio
        // from being exactly 10. One tenth of the expected width is allowed, while a line cut
        // short would miss by far more.
        EXPECT_NEAR(hundred.width, 10.0 * ten.width, ten.width) << language;
    }
}

TEST_F(PictureSource, APhraseBreaksIntoTwoEvenLinesWhereItsLanguageLetsIt) {
    // The German sentence can break at a blank. The Japanese one has no blanks and has to break
    // between characters, and a single German word offers no place at all.
    const std::tuple<const char*, const char*, bool> phrases[] = {
        {"Noch keine Punkte. Stell einen Rekord auf!", "de", true},
        {"\u307E\u3060\u30B9\u30B3\u30A2\u304C\u3042\u308A\u307E\u305B\u3093\u3002", "ja", true},
        {"Bestenliste", "de", false},
    };
    for (const auto& [text, language, breaks] : phrases) {
        const Pictures pictures = draw("a.lua", fmt::format(R"(
            local plain = require 'interface.plain'
            local language = {{tag = '{}'}}
            single('one', plain('{}', language, 48))
            local two = plain('{}', language, 48, 2)
            if two then single('two', two) end)",
                                                            language, text, text));
        // Fatal on purpose, since the code below reads the second picture.
        ASSERT_EQ(pictures.singles.size(), breaks ? 2U : 1U) << text;
        if (breaks) {
            const Rect one = pictures.singles[0].image.visibleBounds();
            const Rect two = pictures.singles[1].image.visibleBounds();
            // Two lines are more than twice as high as the ink of one because the gap between them
            // counts too.
            EXPECT_GT(two.height, 2 * one.height) << text;
            // Even lines are each about half as wide as the single one, give or take a quarter of
            // that half.
            EXPECT_NEAR(two.width, one.width / 2.0, one.width / 8.0) << text;
        }
    }
}

/// Of the `size` x `size` cells that start at `x`, `y` and hold anything drawn, the share that hold more than one
/// colour.
double mixedCells(const Image& image, int size, int x, int y) {
    int drawn = 0, mixed = 0;
    for (int top = y; top < image.height(); top += size) {
        for (int left = x; left < image.width(); left += size) {
            bool anything = false, several = false;
            for (int j = top; j < top + size; ++j) {
                for (int i = left; i < left + size; ++i) {
                    anything = anything || image.get(i, j).a > 0;
                    // Comparing with the cell's top left pixel is enough: if no pixel differs from
                    // it, the cell has one colour.
                    several = several || image.get(i, j) != image.get(left, top);
                }
            }
            drawn += anything ? 1 : 0;
            mixed += several ? 1 : 0;
        }
    }
    // An image with nothing drawn would otherwise divide zero by zero.
    return drawn == 0 ? 0.0 : static_cast<double>(mixed) / drawn;
}

TEST_F(PictureSource, TheInterfacesCharactersStandOnTheWorldsGrid) {
    // The interface shows the worlds' portraits, so each world has to be baked before gui.lua is
    // drawn.
    for (const fs::path& world : listFiles(folders.assets / "pictures/worlds", ".lua")) {
        bakePictures(world, root / "out", folders);
    }
    const Pictures gui = drawPictures(folders.assets / "pictures/gui.lua", folders);
    int characters = 0;
    for (const Sprite& sprite : gui.atlases.at("gui_atlas")) {
        if (!sprite.name.starts_with("shop_hero_") && !sprite.name.starts_with("bonus_frame")) {
            continue;
        }
        ++characters;
        // With the grid starting at 0, 0, each 2 x 2 cell must have a single colour, so one finer
        // pixel anywhere makes the share greater than 0.
        EXPECT_EQ(mixedCells(sprite.image, 2, 0, 0), 0.0) << sprite.name << " has a pixel finer than 2 x 2 points";
        // On a coarser grid every 4 x 4 cell of some alignment would be of one colour.
        for (const auto& [x, y] : {std::pair{0, 0}, {2, 0}, {0, 2}, {2, 2}}) {
            EXPECT_GT(mixedCells(sprite.image, 4, x, y), 0.25)
                << sprite.name << " has a pixel coarser than 2 x 2 points, from " << x << ", " << y;
        }
    }
    // Without this count the test would pass with nothing checked if the sprites were renamed.
    EXPECT_EQ(characters, 13) << "ten portraits and the piggy bank's three frames";
}

TEST_F(PictureSource, EveryLanguageHasItsTexts) {
    const Pictures pictures = drawPictures(folders.assets / "pictures/text.lua", folders);
    for (const std::string code : {"en", "de", "fr", "it", "es", "pt", "id", "be", "uk", "pl", "cs", "ru", "ar", "ja",
                                   "ko", "zh_simplified", "zh_traditional"}) {
        // at throws for a missing atlas, so a language left out of the source fails the test.
        const std::vector<Sprite>& texts = pictures.atlases.at("txt_" + code + "_atlas");
        EXPECT_EQ(texts.size(), 3U) << code;
        for (const Sprite& text : texts) {
            const Rect ink = text.image.visibleBounds();
            // A clear pixel is needed on each side; ink that touches the border may go on beyond
            // it.
            EXPECT_TRUE(ink.x > 0 && ink.y > 0 && ink.right() < text.image.width() &&
                        ink.bottom() < text.image.height())
                << code << " " << text.name << " is cut off";
        }
    }
}

} // namespace
} // namespace pelvorn::bake

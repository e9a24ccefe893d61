/*
 * Drives one text field on a virtual stage and compares its text, line count, drawn pixels, scroll
 * position and edits with what each input should give. Tests that draw or send input first add the
 * field to the stage; mouse and key events go in through the stage, and a frame is run with step()
 * before the result is read. Pixel checks go through a screenshot of the same stage. The last test
 * has no platform behind it, so it exercises appending alone.
 */
#include "platform/stage/TextField.h"
#include "platform/stage/Screenshot.h"
#include "platform/stage/Stage.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace pelvorn {
namespace {

struct Text : testing::Test, TestPlatform {
    Stage& stage = platform().stage();
    TextField field;

    /// The box around the pixels of a colour.
    PixelArea areaOf(Pixel color) {
        // Only the top left 300 by 200 pixels are searched, and only exact matches count, so
        // blended letter edges are left out. Right and bottom lie one past the last pixel: matches
        // at (10, 20) and (12, 21) give the box 10, 20, 13, 22.
        const PixelBuffer picture = screenshot({}, stage);
        PixelArea found;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 300; ++x) {
                found = picture.pixel(x, y) == color ? found.united({x, y, x + 1, y + 1}) : found;
            }
        }
        return found;
    }
};

TEST_F(Text, ReadsSimpleHtml) {
    // Malformed markup stays as literal text. In the last row a cut-off sequence, an overlong one,
    // a number past U+10FFFF and two surrogates, one as bytes and one as a reference, each become
    // a single U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"a<br></br>b<BR/>c", "a\nb\nc"},
        {"<p>a</p><font color='#ff0000'><i>b</i></font></font>", "a\nb"},
        {"&lt;b&gt; &amp;lt; &#233;&#x20AC;&#x1F600;", "<b> &lt; é€😀"},
        {"1 < 2 > 0 & so <on &#; <", "1 < 2 > 0 & so <on &#; <"},
        {"a \t\n b", "a b"},
        {"\xC3 \xE0\x80\x80 &#9999999; \xED\xA0\x80 &#xDC00;", "\uFFFD \uFFFD \uFFFD \uFFFD \uFFFD"},
    };
    field.condenseWhite = true;
    for (const auto& [html, text] : cases) {
        field.setHtmlText(html);
        EXPECT_EQ(field.text(), text);
    }
    field.setText("<a>");
    field.appendHtml("<br>");
    field.appendText("<b>");
    EXPECT_EQ(field.text(), "<a>\n<b>");
}

TEST_F(Text, EveryKindOfLineEndIsOneLineBreak) {
    const auto lines = [&](auto&& fill) {
        fill();
        EXPECT_EQ(field.text(), "a\nb\nc\nd");
        EXPECT_EQ(field.numLines(), 4) << field.htmlText();
    };
    lines([&] { field.setText("a\r\nb\rc\nd"); });
    lines([&] {
        field.setHtmlText("a");
        field.appendText("\r\nb\r\nc\r\nd");
    });
    lines([&] {
        field.setText("a\r\nb\r\nc");
        field.appendHtml("<br>d");
    });
    lines([&] { field.setHtmlText("a\r\nb<br>c\rd"); });

    // The click gives the field focus. From behind the b, the first backspace removes the b and
    // the second the whole break; if \r\n were kept as two characters, part of it would remain.
    field.isInput = true;
    field.setText("a\r\nb");
    stage.addChild(field);
    stage.input().pressMouse(5, 5);
    stage.input().key(key_code::END, true);
    stage.input().key(key_code::BACKSPACE, true);
    stage.input().key(key_code::BACKSPACE, true);
    step();
    EXPECT_EQ(field.text(), "a") << "the line break is one character to the caret";
}

TEST_F(Text, DrawsColouredLettersOnItsBackgroundAndInsideItsBox) {
    field.setPosition(10, 20);
    field.setSize(120, 60);
    field.fontSize = 40;
    field.background = true;
    field.textColor = 0x0000FF;
    field.setHtmlText("H<font color='#ff0000'>H</font>HHHHHHHH");
    stage.addChild(field);
    const PixelArea whole{10, 20, 130, 80};
    const PixelArea red = areaOf(0xFFFF0000);
    const PixelArea blue = areaOf(0xFF0000FF);
    EXPECT_EQ(areaOf(0xFFFFFFFF), whole);
    EXPECT_NEAR(red.height(), 28, 3);
    EXPECT_LT(blue.left, red.left);
    EXPECT_GT(blue.right, red.right);
    EXPECT_EQ(blue.clipped(whole), blue);
}

TEST_F(Text, WrapsScrollsAndSizesItself) {
    field.setText("word");
    const double lineHeight = field.textHeight();
    // The box is two and a half words wide and two lines high, with 4 for the margins.
    field.setSize(field.textWidth() * 2.5 + 4, lineHeight * 2 + 4);
    field.wordWrap = true;
    field.setText("word word word\nwordwordwordword\n");
    // The first paragraph wraps into two lines, the four joined words are broken into two, and the
    // final line break opens an empty fifth.
    EXPECT_EQ(field.numLines(), 5);

    field.scrollToEnd();
    // Scroll positions count from 1, so with five lines of which two are visible the last top line
    // is 5 - 2 + 1 = 4.
    EXPECT_EQ(field.scrollV(), 4);
    stage.addChild(field);
    stage.input().moveMouse(5, 5);
    stage.input().turnWheel(1);
    step();
    EXPECT_EQ(field.scrollV(), 1);

    field.autoSize = true;
    EXPECT_EQ(field.height(), lineHeight * 5 + 4);
}

TEST_F(Text, AnInputLineEditsAtItsCaretWithinItsRestriction) {
    int changes = 0;
    const auto counting = field.onChange.connect([&] { ++changes; });
    field.isInput = true;
    // The leading ^ turns the set round: the backquote and 0 to 8 are refused, everything else
    // passes. Typing "x`49" before the é therefore inserts x9 as one change, and the first DELETE
    // removes the é as the second. The remaining keys find nothing to do and must not count.
    field.restriction = "^`0-8";
    field.setText("aé");
    stage.addChild(field);
    Input& input = stage.input();
    input.typeText("unfocused");
    input.pressMouse(5, 5);
    input.key(key_code::LEFT, true);
    input.typeText("x`49");
    input.typeText("`");
    input.key(key_code::DELETE, true);
    input.key(key_code::DELETE, true);
    input.key(key_code::HOME, true);
    input.key(key_code::BACKSPACE, true);
    input.key(key_code::ENTER, true);
    step();
    EXPECT_EQ(field.text(), "ax9");
    EXPECT_EQ(changes, 2);

    // HOME left the caret in front of the a, so a DELETE that got through would show. Cancelling
    // the key press must also stop the character typed after it.
    const auto swallow = stage.onKeyDown.connect([](KeyEvent& event) { event.preventDefault(); });
    input.key(key_code::DELETE, true);
    input.key('Z', true);
    input.typeText("z");
    step();
    EXPECT_EQ(field.text(), "ax9");
}

TEST(TextOffTheDisplay, IsAppendedToWithoutAnyLayout) {
    TextField log; // There is no platform, so asking for the font would throw.
    while (log.htmlText().size() < 65536) {
        log.appendHtml(std::string(500, 'x') + "<br></br>");
        // Scrolling has to put off its work here, because finding the last line would need the
        // font.
        log.scrollToEnd();
    }
}

} // namespace
} // namespace pelvorn

/*
 * Checks the rules for atlas descriptions and the way the pointer finds its target among
 * overlapping sprites. Atlases are built through one helper that turns a refusal into its message,
 * so a test compares texts, with the empty text for success. Pointer events are gathered in one
 * string, which fixes their order as well as their number.
 */
#include "platform/gpu/Gpu.h"
#include "platform/stage/PixelBuffer.h"
#include "support/TestPlatform.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace pelvorn {

class Scene : public testing::Test, public TestPlatform {
protected:
    /// Why the atlas is refused; empty when it is built.
    std::string build(const std::string& id, int width, const std::string& children) {
        try {
            gpu.createAtlas(id, std::make_shared<PixelBuffer>(width, 64), "<any>" + children + "</any>");
            return "";
        } catch (const AtlasError& error) {
            return error.what();
        }
    }

    Gpu& gpu = platform().gpu();
};

TEST_F(Scene, AnAtlasThatBreaksARuleLeavesNothingBehind) {
    EXPECT_EQ(build("a", 100, ""), "Atlas bitmap needs to have power of 2 size.");
    EXPECT_EQ(build("", 64, ""), "Invalid textures id");
    EXPECT_EQ(build("a", 64, "<t name='x'/><t/>"), "Invalid textures id");
    EXPECT_EQ(build("a", 64, "<t name='x'/><t name='x'/>"), "Duplicate textures id");
    EXPECT_NE(build("a", 64, "<t name='x' x='60' width='5'/>"), "");
    EXPECT_NE(build("a", 64, "<t"), "");

    // Succeeds with the id and texture name that were refused before, so the failed attempts have
    // registered neither. The loose text before the element is passed over.
    EXPECT_EQ(build("a", 64, "text<t name='x' width='30' frameX='-3' frameWidth='40' height='5' frameY='-1'/>"), "");
    // The pivot is the frame's centre measured from the texture's own: 40 / 2 - 3 - 30 / 2 = 2.
    // Without a frameHeight, frameY alone moves nothing.
    EXPECT_EQ(gpu.findTexture("a_x")->pivotX, 2);
    EXPECT_EQ(gpu.findTexture("a_x")->pivotY, 0);
    // Atlas ids and texture ids share one set of names: "a_x" is already the texture x of atlas a.
    EXPECT_EQ(build("a_x", 64, ""), "Duplicate textures id");
}

TEST_F(Scene, TheTopmostPictureThatTakesInputGetsThePointer) {
    build("a", 64, "<t name='x' width='20' height='20'/>");
    std::string heard;
    std::vector<Connection> listeners;
    std::array<SceneSprite, 2> buttons;
    for (SceneSprite& button : buttons) {
        button.setTextureId("a_x");
        // The buttons cover -10 to 10 and 5 to 25, so both lie under x = 8 and the later one is on
        // top.
        button.x = &button == buttons.data() ? 0 : 15;
        button.mouseEnabled = true;
        gpu.root().addChild(button);
        for (const auto& [signal, name] : {std::pair(&button.onMouseOver, "over"),
                                           {&button.onMouseOut, "out"},
                                           {&button.onMouseDown, "down"},
                                           {&button.onMouseClick, "click"}}) {
            // The name is copied because the loop's binding is gone when the listener runs; the
            // text and the buttons outlive the calls.
            listeners.push_back(signal->connect([&, name = name](SceneNode& node) {
                heard += fmt::format("{}{} ", name, &node == buttons.data() ? 0 : 1);
            }));
        }
    }
    ScenePointer& pointer = gpu.pointer();
    pointer.press(8, 0);
    pointer.release(8, 0);
    pointer.press(8, 0);
    pointer.release(0, 0);
    // The second press is released over the other button, so it gives no click but an out and an
    // over.
    EXPECT_EQ(std::exchange(heard, ""), "over1 down1 click1 down1 out1 over0 ");

    gpu.root().mouseChildren = false;
    pointer.press(0, 0);
    pointer.release(0, 0);
    EXPECT_EQ(heard, "out0 ");
}

} // namespace pelvorn

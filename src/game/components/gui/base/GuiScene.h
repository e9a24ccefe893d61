#pragma once

#include "game/components/gpu/GFrameAnimator.h"
#include "game/components/gui/base/GuiFrame.h"

namespace pelvorn {

/// Makes and owns every node, sprite and animator of the interface, and holds the frame that they are placed in.
/// What it hands out is borrowed, and lives as long as the scene.
class GuiScene {
public:
    static constexpr bool SHOWN = true;

    explicit GuiScene(const StageMetrics& stage) : frame(stage) {}
    GuiScene(const GuiScene&) = delete;
    GuiScene& operator=(const GuiScene&) = delete;
    ~GuiScene();

    GuiFrame frame;
    /// The root of the five pages, and under it the root of all but the HUD.
    SceneNode* guiNode = nullptr;
    SceneNode* menu_node = nullptr;

    /// Lays the frame out and makes `guiNode`, hidden.
    void createRoot();
    /// A child of the GPU scene's root at the stage centre, in stage pixels.
    SceneNode* createStageLayer(bool visible);

    SceneNode* createNode(double p_x = 0, double p_y = 0, SceneNode* p_node = nullptr, bool p_visible = false);
    /// Without a parent the sprite goes under `guiNode`.
    SceneSprite* createSprite(std::string_view p_textureId, double p_x = 0, double p_y = 0, SceneNode* p_node = nullptr,
                              bool p_visible = false, bool smooth = true);
    /// Stretches a texture of 2 x 2 pixels over the stage.
    SceneSprite* createBackground(std::string_view textureId, SceneNode* parent, bool visible);
    GFrameAnimator* createGFrameAnimator(SceneNode* parent = nullptr, std::span<const AnimationRecord> animArr = {});

    static const MemberTable& recordMembers();

private:
    std::vector<std::unique_ptr<SceneNode>> nodeArr;
    std::vector<std::unique_ptr<SceneSprite>> spriteArr;
    std::vector<std::unique_ptr<GFrameAnimator>> animatorArr;
};

/// Shows or hides all of them.
void setVisible(std::initializer_list<SceneNode*> nodes, bool visible);
/// Darkens or brightens all three channels alike.
void setBrightness(SceneNode& node, double level);

} // namespace pelvorn

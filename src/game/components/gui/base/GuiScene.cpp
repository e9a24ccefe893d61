/*
 * Makes nodes, sprites and animators, keeps each in the list of its kind and hands out plain
 * pointers, which stay good while the lists grow because only the owning pointers move.
 * `createRoot` comes first: it lays out the frame and makes `guiNode`, where sprites without a
 * parent go. Stage layers bypass `guiNode` and hang under the GPU scene's root. On destruction the
 * animators go first and the nodes last.
 */
#include "game/components/gui/base/GuiScene.h"

#include "game/components/gpu/ScriptAnimators.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/gpu/Gpu.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

void place(SceneNode& node, double x, double y, SceneNode* parent, bool visible) {
    node.setPosition(x, y);
    node.visible = visible;
    if (parent) {
        parent->addChild(node);
    }
}

// Takes the newest entry first, an order that a vector's own destructor does not promise.
template <class List>
void disposeFromLast(List& list) {
    while (!list.empty()) {
        list.pop_back();
    }
}

// A script hands over a `Value`, which has to become animation records first.
GFrameAnimator* createScriptedAnimator(GuiScene& scene, SceneNode* parent, const Value& animArr) {
    return scene.createGFrameAnimator(parent, animationRecordsOf(animArr));
}

} // namespace

GuiScene::~GuiScene() {
    trace("nodeArr: {} spriteArr: {} animatorArr: {}", nodeArr.size(), spriteArr.size(), animatorArr.size());
    disposeFromLast(animatorArr);
    disposeFromLast(spriteArr);
    disposeFromLast(nodeArr);
}

void GuiScene::createRoot() {
    // Must precede `setScale` below, which reads the scale that this works out.
    frame.layOut();
    guiNode = createStageLayer(false);
    guiNode->setScale(frame.guiNodeScale, frame.guiNodeScale);
}

SceneNode* GuiScene::createStageLayer(bool visible) {
    return createNode(frame.stage.stageCenterX, frame.stage.stageCenterY, &platform().gpu().root(), visible);
}

SceneNode* GuiScene::createNode(double p_x, double p_y, SceneNode* p_node, bool p_visible) {
    SceneNode& node = *nodeArr.emplace_back(std::make_unique<SceneNode>());
    // A null parent leaves the node unattached; only sprites fall back to `guiNode`.
    place(node, p_x, p_y, p_node, p_visible);
    return &node;
}

SceneSprite* GuiScene::createSprite(std::string_view p_textureId, double p_x, double p_y, SceneNode* p_node,
                                    bool p_visible, bool smooth) {
    SceneSprite& sprite = *spriteArr.emplace_back(std::make_unique<SceneSprite>());
    sprite.setTextureId(p_textureId);
    if (!smooth) {
        sprite.setFiltering(Filtering::Nearest);
    }
    place(sprite, p_x, p_y, p_node ? p_node : guiNode, p_visible);
    return &sprite;
}

SceneSprite* GuiScene::createBackground(std::string_view textureId, SceneNode* parent, bool visible) {
    SceneSprite* sprite = createSprite(textureId, 0, 0, parent, visible);
    // Half the stage as the scale makes a texture 2 pixels wide fill it: 2 * 400 = 800. This
    // counts on a parent that is unscaled and stands at the stage centre.
    sprite->setScale(frame.stage.stageCenterX, frame.stage.stageCenterY);
    sprite->setFiltering(Filtering::Nearest);
    return sprite;
}

GFrameAnimator* GuiScene::createGFrameAnimator(SceneNode* parent, std::span<const AnimationRecord> animArr) {
    // Qualified, because the member of the same name hides the free function.
    return animatorArr.emplace_back(pelvorn::createGFrameAnimator(parent, animArr)).get();
}

const MemberTable& GuiScene::recordMembers() {
    // A member pointer carries no default arguments, so the trailing values repeat those of the
    // header and must change with them.
    static const MemberTable table = Members<GuiScene>("GuiScene")
                                         .include(&GuiScene::frame)
                                         .field("menu_node", &GuiScene::menu_node)
                                         .field("nodeArr", &GuiScene::nodeArr)
                                         .field("spriteArr", &GuiScene::spriteArr)
                                         .field("animatorArr", &GuiScene::animatorArr)
                                         .method("createNode", &GuiScene::createNode, 0, 0, nullptr, false)
                                         .method("createSprite", &GuiScene::createSprite, 0, 0, nullptr, false, true)
                                         .method("createGFrameAnimator", &createScriptedAnimator, nullptr, nullptr);
    return table;
}

void setVisible(std::initializer_list<SceneNode*> nodes, bool visible) {
    for (SceneNode* node : nodes) {
        // The list must hold no null.
        node->visible = visible;
    }
}

void setBrightness(SceneNode& node, double level) {
    node.setColor(level, level, level);
}

} // namespace pelvorn

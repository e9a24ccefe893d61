/*
 * Links scene nodes into a tree and lets sprites and clips choose the texture they show. Parent,
 * sibling and child links are plain pointers that own nothing, and `addChild` and
 * `removeFromParent` keep both directions in step. Sprites and clips look textures up by
 * identifier in the current platform's `Gpu`, so a platform must exist and the atlas must be built
 * before they do. A clip is a sprite whose texture is picked from a list of frames.
 */
#include "platform/gpu/SceneNode.h"

#include "platform/Platform.h"
#include "platform/gpu/Gpu.h"
#include "platform/script/Members.h"

namespace pelvorn {

// Children are unlinked, not deleted, and live on without a parent. Each removal moves
// `firstChild_` on to the next sibling, which is what ends the loop.
SceneNode::~SceneNode() {
    removeFromParent();
    while (firstChild_) {
        firstChild_->removeFromParent();
    }
}

void SceneNode::resetLook() {
    x = y = 0;
    scaleX = scaleY = alpha = red = green = blue = 1;
    visible = mouseChildren = true;
    mouseEnabled = false;
}

void SceneNode::addChild(SceneNode& child) {
    // The walk starts at this node, so adding a node to itself is refused as well. It runs before
    // any link changes, so a refused call leaves the tree as it was.
    for (const SceneNode* above = this; above; above = above->parent_) {
        if (above == &child) {
            throw std::invalid_argument("a node cannot be put under itself");
        }
    }
    // This has to come before `lastChild_` is read: a node that is already the last child here
    // would otherwise become its own previous sibling. Adding a present child again thus moves it
    // to the end, where it is drawn on top.
    child.removeFromParent();
    child.parent_ = this;
    child.previous_ = lastChild_;
    (lastChild_ ? lastChild_->next_ : firstChild_) = &child;
    lastChild_ = &child;
}

void SceneNode::removeFromParent() {
    if (!parent_) {
        return;
    }
    (previous_ ? previous_->next_ : parent_->firstChild_) = next_;
    (next_ ? next_->previous_ : parent_->lastChild_) = previous_;
    // `addChild` relies on `next_` being null after this, as it does not set it for the new last
    // child.
    parent_ = previous_ = next_ = nullptr;
}

const MemberTable& SceneNode::members() const {
    static const MemberTable table = Members<SceneNode>("SceneNode")
                                         .field("x", &SceneNode::x)
                                         .field("y", &SceneNode::y)
                                         .field("scaleX", &SceneNode::scaleX)
                                         .field("scaleY", &SceneNode::scaleY)
                                         .field("alpha", &SceneNode::alpha)
                                         .field("red", &SceneNode::red)
                                         .field("green", &SceneNode::green)
                                         .field("blue", &SceneNode::blue)
                                         .field("visible", &SceneNode::visible)
                                         .field("mouseEnabled", &SceneNode::mouseEnabled)
                                         .field("mouseChildren", &SceneNode::mouseChildren)
                                         .readOnly("parent", &SceneNode::parent)
                                         .method("setPosition", &SceneNode::setPosition)
                                         .method("setScale", &SceneNode::setScale)
                                         .method("setColor", &SceneNode::setColor)
                                         .method("addChild", &SceneNode::addChild)
                                         .method("removeFromParent", &SceneNode::removeFromParent);
    return table;
}

void SceneSprite::setTextureId(std::string_view id) {
    // An unknown identifier leaves the sprite without a texture; the former one is not kept.
    texture_ = platform().gpu().findTexture(id);
}

void SceneSprite::setFiltering(Filtering filtering) {
    // The filtering belongs to the texture, so it changes for all sprites that show the same one.
    // Without a texture the call has no effect and is not remembered for a later one.
    if (texture_) {
        texture_->filtering = filtering;
    }
}

const MemberTable& SceneSprite::members() const {
    // The qualified call skips virtual dispatch. A plain `members()` would come back into this
    // function while its static table is still being built.
    static const MemberTable table = Members<SceneSprite>("SceneSprite", SceneNode::members())
                                         .property("textureId", &SceneSprite::textureId, &SceneSprite::setTextureId)
                                         .readOnly("texture", &SceneSprite::texture);
    return table;
}

void SceneClip::setFrames(std::span<const std::string> textureIds) {
    frames_.clear();
    for (const std::string& id : textureIds) {
        // An identifier that is not found stays in the list as null, so the frames after it keep
        // their numbers.
        frames_.push_back(platform().gpu().findTexture(id));
    }
    gotoAndStop(0);
}

void SceneClip::gotoAndStop(int frame) {
    const int count = static_cast<int>(frames_.size());
    // Frames wrap round in both directions. With 4 frames, 6 gives 2, and -1 gives (-1 + 4) % 4 =
    // 3, the last one. `count` has to be signed for this, since an unsigned one would turn -1 into
    // a huge number before the remainder is taken.
    texture_ = count > 0 ? frames_[(frame % count + count) % count] : nullptr;
}

const MemberTable& SceneClip::members() const {
    static const MemberTable table =
        Members<SceneClip>("SceneClip", SceneSprite::members()).method("gotoAndStop", &SceneClip::gotoAndStop);
    return table;
}

} // namespace pelvorn

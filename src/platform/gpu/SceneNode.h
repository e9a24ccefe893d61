#pragma once

#include "platform/Signal.h"
#include "platform/gpu/Texture.h"

#include <string_view>
#include <vector>

namespace pelvorn {

/// A node of the GPU scene. Position, scale, alpha, colour and visibility apply to everything under it, and later
/// children draw over earlier ones. A node borrows its children and leaves its parent when it is destroyed.
class SceneNode : public HostObject {
public:
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    double red = 1;
    double green = 1;
    double blue = 1;
    bool visible = true;

    /// The node's own picture takes pointer input.
    bool mouseEnabled = false;
    /// The nodes under it may take pointer input.
    bool mouseChildren = true;
    /// Each passes the node itself. A click is a press and a release on the same node.
    Signal<SceneNode&> onMouseOver, onMouseOut, onMouseDown, onMouseClick;

    ~SceneNode() override;

    void setPosition(double newX, double newY) { x = newX, y = newY; }
    void setScale(double newX, double newY) { scaleX = newX, scaleY = newY; }
    void setColor(double r, double g, double b) { red = r, green = g, blue = b; }
    /// Position, scale, alpha, colour, visibility and pointer input as those of a new node.
    void resetLook();

    /// Takes the child from its present parent and puts it last. Never allocates.
    void addChild(SceneNode& child);
    void removeFromParent();

    SceneNode* parent() const { return parent_; }
    SceneNode* firstChild() const { return firstChild_; }
    SceneNode* nextSibling() const { return next_; }
    /// What the node itself shows; null for a plain node.
    Texture* texture() const { return texture_; }

    const MemberTable& members() const override;

protected:
    Texture* texture_ = nullptr;

private:
    SceneNode* parent_ = nullptr;
    SceneNode* firstChild_ = nullptr;
    SceneNode* lastChild_ = nullptr;
    SceneNode* previous_ = nullptr;
    SceneNode* next_ = nullptr;
};

/// A node that shows one texture.
class SceneSprite : public SceneNode {
public:
    /// An identifier that names no built texture shows nothing.
    void setTextureId(std::string_view id);
    void setTexture(Texture* texture) { texture_ = texture; }
    std::string_view textureId() const { return texture_ ? std::string_view(texture_->id) : ""; }

    /// Filtering belongs to the texture, so every sprite that shows it changes.
    void setFiltering(Filtering filtering);
    /// The texture's size; 0 without one.
    int textureWidth() const { return texture_ ? texture_->width : 0; }
    int textureHeight() const { return texture_ ? texture_->height : 0; }

    const MemberTable& members() const override;
};

/// A sprite with a list of frames, of which it shows the one it is told to.
class SceneClip : public SceneSprite {
public:
    void reserveFrames(std::size_t count) { frames_.reserve(count); }
    /// Looks the textures up and shows the first.
    void setFrames(std::span<const std::string> textureIds);
    /// Frames count from 0 and wrap around.
    void gotoAndStop(int frame);

    const MemberTable& members() const override;

private:
    std::vector<Texture*> frames_;
};

} // namespace pelvorn

#pragma once

#include "platform/Signal.h"
#include "platform/script/HostObject.h"
#include "platform/stage/Events.h"
#include "platform/stage/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pelvorn {

class DisplayContainer;
class Painter;
class Stage;

/// Something on the display list, which draws above the GPU scene. It leaves its parent when it is destroyed.
class DisplayObject : public HostObject {
public:
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    std::string name;

    /// Containers and text fields receive the mouse; a bitmap or a shape counts as part of its parent.
    bool mouseEnabled = true;
    /// Shows the hand cursor under the mouse.
    bool buttonMode = false;
    bool useHandCursor = true;
    /// While this shows on the stage it takes all pointer input, anywhere on the stage: its parents, the stage's
    /// listeners and the GPU scene hear only of the end of presses that began before.
    bool modal = false;

    /// These fire for everything in a branch that joins or leaves the stage, parents first. During both, `stage()`
    /// gives the stage.
    Signal<> onAddedToStage, onRemovedFromStage;
    /// A click is a press and a release on the same object.
    Signal<const MouseEvent&> onMouseOver, onMouseOut, onMouseMove, onMouseDown, onMouseUp, onClick, onMouseWheel;
    Signal<KeyEvent&> onKeyDown, onKeyUp;

    ~DisplayObject() override;

    DisplayContainer* parent() const { return parent_; }
    /// Null while it is not on the display.
    Stage* stage();
    void removeFromParent();
    void setPosition(double newX, double newY) { x = newX, y = newY; }

    /// From its own coordinates to its parent's.
    Matrix matrix() const;
    Point globalToLocal(Point onStage) const;
    /// In its own coordinates, children included.
    virtual Rectangle bounds() const = 0;
    /// In its parent's coordinates.
    double width() const { return matrix().boundsOf(bounds()).width; }
    double height() const { return matrix().boundsOf(bounds()).height; }
    /// These scale it to the size.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// Whether something that it shows lies at a point of its own coordinates.
    virtual bool covers(Point point) const { return bounds().contains(point); }
    /// Mere artwork passes the mouse to its parent.
    virtual bool isArtwork() const { return false; }
    /// Draws its own picture, without any children.
    virtual void paint(const Painter& /*painter*/) const {}
    /// Differs whenever its own picture does, from that of every other object too; 0 while it has none.
    virtual std::uint64_t revision() const { return 0; }
    virtual std::span<DisplayObject* const> children() const { return {}; }

    const MemberTable& members() const override;

private:
    friend class DisplayContainer;

    DisplayContainer* parent_ = nullptr;
    /// Its removal is being announced; a listener that removes it again must not start another announcement.
    bool leaving_ = false;
};

/// A display object made of others; later children draw over earlier ones. It borrows them unless it adopted them.
class DisplayContainer : public DisplayObject {
public:
    /// When clear, the container receives the mouse in its children's place.
    bool mouseChildren = true;

    ~DisplayContainer() override;

    /// Takes the child from its present parent and puts it on top.
    void addChild(DisplayObject& child) { addChildAt(child, numChildren()); }
    /// Throws `std::out_of_range` for an index outside 0 .. numChildren, and `std::invalid_argument` for a child that
    /// is or holds this container.
    void addChildAt(DisplayObject& child, int index);
    /// Adds the child and keeps it alive for as long as the container lives, also after it is removed.
    template <class Child>
    Child& adopt(std::unique_ptr<Child> child) {
        Child& adopted = *child;
        owned_.push_back(std::move(child));
        addChild(adopted);
        return adopted;
    }

    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child);
    void removeAllChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Throws `std::out_of_range`.
    DisplayObject& getChildAt(int index) const { return *children_.at(index); }
    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject& child) const;
    DisplayObject* getChildByName(std::string_view childName) const;
    /// True for the container itself and everything under it.
    bool contains(const DisplayObject& object) const;

    Rectangle bounds() const override;
    bool covers(Point point) const override;
    std::span<DisplayObject* const> children() const override { return children_; }
    const MemberTable& members() const override;

private:
    friend class DisplayObject;

    void detach(DisplayObject& child);

    std::vector<DisplayObject*> children_;
    std::vector<std::unique_ptr<DisplayObject>> owned_;
};

/// A borrowed display object that reads as null once the object is gone.
class DisplayHandle {
public:
    DisplayHandle(DisplayObject* object = nullptr) { // NOLINT(google-explicit-constructor)
        if (object) {
            object_ = object->ref().owner;
        }
    }

    DisplayObject* get() const { return static_cast<DisplayObject*>(object_.lock().get()); }

private:
    std::weak_ptr<HostObject> object_;
};

} // namespace pelvorn

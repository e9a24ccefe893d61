/*
 * Keeps the tree of display objects: their placement, their links to parents, and the signals sent
 * when a branch joins or leaves the stage. Adding and removing go through addChildAt() and
 * removeChild(), which announce the change and leave the bare unlinking to detach(). Children are
 * held by raw pointer, so both sides must clear their links on destruction. Listeners may move or
 * destroy objects in the middle of an operation, which is why state is checked again after each
 * announcement of a removal.
 */
#include "platform/stage/DisplayObject.h"

#include "platform/script/Members.h"
#include "platform/stage/Stage.h"

#include <algorithm>

namespace pelvorn {

namespace {

// Appends an object before its children, which gives the parents-first order of the signals. An
// entry that a listener destroys reads as null later.
void collectBranch(DisplayObject& object, std::vector<DisplayHandle>& branch) {
    branch.emplace_back(&object);
    for (DisplayObject* child : object.children()) {
        collectBranch(*child, branch);
    }
}

/// The branch is listed first, because its listeners may change it.
void announce(Signal<> DisplayObject::*signal, DisplayObject& top) {
    std::vector<DisplayHandle> branch;
    collectBranch(top, branch);
    for (const DisplayHandle& handle : branch) {
        // The stage is asked again for each object, since an earlier listener may have taken this
        // one off.
        if (DisplayObject* object = handle.get(); object && object->stage()) {
            (object->*signal).emit();
        }
    }
}

} // namespace

DisplayObject::~DisplayObject() {
    if (parent_) {
        // detach() emits no signal; the derived parts of the object are already destroyed here, so
        // listeners must not see it.
        parent_->detach(*this);
    }
}

Stage* DisplayObject::stage() {
    // Climbs to the root of the tree, and gives null unless that root is a Stage.
    return parent_ ? parent_->stage() : dynamic_cast<Stage*>(this);
}

void DisplayObject::removeFromParent() {
    if (parent_) {
        parent_->removeChild(*this);
    }
}

Matrix DisplayObject::matrix() const {
    // Scaling comes first so that it acts along the object's own axes, and moving comes last so
    // that x and y are neither scaled nor turned.
    return Matrix().scale(scaleX, scaleY).rotate(rotation * RADIANS_PER_DEGREE).translate(x, y);
}

Point DisplayObject::globalToLocal(Point onStage) const {
    // The parent converts first, because each matrix spans a single level. A matrix without an
    // inverse, as with a scale of 0, counts as the identity.
    return matrix().inverted().value_or(Matrix()).apply(parent_ ? parent_->globalToLocal(onStage) : onStage);
}

void DisplayObject::setWidth(double width) {
    // The scale comes from the unscaled bounds: 50 wide and set to 100 gives a scaleX of 2. An
    // object without width keeps its scale, which avoids dividing by zero.
    if (const double unscaled = bounds().width; unscaled > 0) {
        scaleX = width / unscaled;
    }
}

void DisplayObject::setHeight(double height) {
    if (const double unscaled = bounds().height; unscaled > 0) {
        scaleY = height / unscaled;
    }
}

const MemberTable& DisplayObject::members() const {
    static const MemberTable table = Members<DisplayObject>("DisplayObject")
                                         .field("x", &DisplayObject::x)
                                         .field("y", &DisplayObject::y)
                                         .field("scaleX", &DisplayObject::scaleX)
                                         .field("scaleY", &DisplayObject::scaleY)
                                         .field("rotation", &DisplayObject::rotation)
                                         .field("alpha", &DisplayObject::alpha)
                                         .field("visible", &DisplayObject::visible)
                                         .field("name", &DisplayObject::name)
                                         .field("mouseEnabled", &DisplayObject::mouseEnabled)
                                         .field("buttonMode", &DisplayObject::buttonMode)
                                         .property("width", &DisplayObject::width, &DisplayObject::setWidth)
                                         .property("height", &DisplayObject::height, &DisplayObject::setHeight)
                                         .readOnly("parent", &DisplayObject::parent)
                                         .readOnly("stage", &DisplayObject::stage);
    return table;
}

DisplayContainer::~DisplayContainer() {
    // Unlinks the children while the container's members still exist, so that no child keeps a
    // pointer to it.
    removeAllChildren();
}

void DisplayContainer::addChildAt(DisplayObject& child, int index) {
    if (index < 0 || index > numChildren()) {
        throw std::out_of_range("no such place among the children");
    }
    const auto* branch = dynamic_cast<DisplayContainer*>(&child);
    // A cycle would make the walks in stage(), contains() and collectBranch() endless.
    if (branch && (branch->contains(*this) || dynamic_cast<const Stage*>(branch))) {
        throw std::invalid_argument("a container cannot hold itself, one of its parents or the stage");
    }
    const bool wasOnStage = child.stage() != nullptr;
    // Signals fire only when the child crosses the edge of the stage; a move between two
    // containers on it is silent. Removal is announced before the unlinking and joining after the
    // linking, because announce() skips objects without a stage.
    if (wasOnStage && !stage()) {
        announce(&DisplayObject::onRemovedFromStage, child);
    }
    if (child.parent_) {
        child.parent_->detach(child);
    }
    // The index is limited again because detaching may have shortened this very list: with 3
    // children, adding the first again at index 3 inserts it at 2, the new end.
    children_.insert(children_.begin() + std::min(index, numChildren()), &child);
    child.parent_ = this;
    if (!wasOnStage && stage()) {
        announce(&DisplayObject::onAddedToStage, child);
    }
}

void DisplayContainer::removeChild(DisplayObject& child) {
    if (child.parent_ != this) {
        return;
    }
    // A nested removal by a listener finds `leaving_` set, skips the announcement and detaches at
    // once.
    if (stage() && !child.leaving_) {
        const DisplayHandle handle(&child);
        child.leaving_ = true;
        announce(&DisplayObject::onRemovedFromStage, child);
        // A listener may have destroyed the child, so nothing of it may be touched before this
        // check.
        if (!handle.get()) {
            return;
        }
        child.leaving_ = false;
    }
    // A listener may also have moved the child elsewhere; then its new link must stay.
    if (child.parent_ == this) {
        detach(child);
    }
}

void DisplayContainer::detach(DisplayObject& child) {
    std::erase(children_, &child);
    child.parent_ = nullptr;
}

void DisplayContainer::removeAllChildren() {
    // The last child is looked up anew each round, because listeners may change the list during a
    // removal.
    while (!children_.empty()) {
        removeChild(*children_.back());
    }
}

int DisplayContainer::getChildIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(children_, &child);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

DisplayObject* DisplayContainer::getChildByName(std::string_view childName) const {
    // Among children of the same name the lowest in drawing order is found.
    const auto found = std::ranges::find(children_, childName, &DisplayObject::name);
    return found == children_.end() ? nullptr : *found;
}

bool DisplayContainer::contains(const DisplayObject& object) const {
    return &object == this || (object.parent_ && contains(*object.parent_));
}

Rectangle DisplayContainer::bounds() const {
    Rectangle all;
    for (const DisplayObject* child : children_) {
        // Invisible children count here, while covers() passes over them.
        all = all.united(child->matrix().boundsOf(child->bounds()));
    }
    return all;
}

bool DisplayContainer::covers(Point point) const {
    return std::ranges::any_of(children_, [point](const DisplayObject* child) {
        // A child whose matrix has no inverse, such as one scaled to 0, covers nothing.
        const auto toChild = child->matrix().inverted();
        return child->visible && toChild && child->covers(toChild->apply(point));
    });
}

const MemberTable& DisplayContainer::members() const {
    // The qualified call gets the base class's table; a virtual one would come back here while the
    // static is still being initialised.
    static const MemberTable table = Members<DisplayContainer>("DisplayContainer", DisplayObject::members())
                                         .field("mouseChildren", &DisplayContainer::mouseChildren)
                                         .readOnly("numChildren", &DisplayContainer::numChildren)
                                         .method("addChild", &DisplayContainer::addChild)
                                         .method("addChildAt", &DisplayContainer::addChildAt)
                                         .method("removeChild", &DisplayContainer::removeChild)
                                         .method("getChildAt", &DisplayContainer::getChildAt)
                                         .method("getChildByName", &DisplayContainer::getChildByName)
                                         .method("contains", &DisplayContainer::contains);
    return table;
}

} // namespace pelvorn

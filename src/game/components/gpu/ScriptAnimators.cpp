/*
 * Turns a script's animation tables into records and lends animators from a pool that grows on
 * demand up to a fixed limit. An animator once made is kept, and dropScriptAnimators() renews them
 * all for the next use.
 */
#include "game/components/gpu/ScriptAnimators.h"

#include "platform/script/Conversion.h"

namespace pelvorn {

namespace {

constexpr std::size_t POOL_SIZE = 50;

template <class T>
void readField(const Value& table, const char* name, T& field) {
    // A missing field keeps the record's own default: a table without `frameRate` gets 24.
    if (const Value value = table.field(name); !value.isNil()) {
        field = fromValue<T>(value);
    }
}

} // namespace

std::vector<AnimationRecord> animationRecordsOf(const Value& animArr) {
    std::vector<AnimationRecord> records;
    for (const Value& table : animArr.isNil() ? ValueList() : fromValue<ValueList>(animArr)) {
        AnimationRecord& record = records.emplace_back();
        readField(table, "name", record.name);
        readField(table, "frames", record.frames);
        readField(table, "repeat", record.repeat);
        readField(table, "frameRate", record.frameRate);
    }
    return records;
}

GFrameAnimator* ScriptAnimators::createGFrameAnimator(SceneNode* parent, const Value& animArr) {
    const auto records = animationRecordsOf(animArr);
    if (lent_ == POOL_SIZE) {
        return nullptr;
    }
    if (lent_ == animators_.size()) {
        animators_.push_back(std::make_unique<GFrameAnimator>());
    }
    // The first `lent_` animators are in use. The pool holds pointers, so growing it leaves the
    // lent ones where they are.
    GFrameAnimator& animator = *animators_[lent_++];
    animator.setUp(parent, records);
    return &animator;
}

void ScriptAnimators::dropScriptAnimators() {
    for (const auto& animator : animators_) {
        animator->renew();
    }
    lent_ = 0;
}

} // namespace pelvorn

#pragma once

#include "engine/core/base/GameComponent.h"

namespace pelvorn {

/// A component that can be switched off.
class Behaviour : public GameComponent {
public:
    using GameComponent::GameComponent;

    bool enabled = true;

    const MemberTable& members() const override;

    virtual void setEnable(bool value) { enabled = value; }
};

} // namespace pelvorn

#pragma once

namespace pelvorn {

/// What the main loop needs of an object.
class IGameObject {
public:
    virtual ~IGameObject() = default;

    /// `dt` is the step in frames of 41.6 ms.
    virtual void update(double dt) = 0;
    virtual void destroy() = 0;
};

} // namespace pelvorn

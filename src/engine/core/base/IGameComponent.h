#pragma once

namespace pelvorn {

/// What an object needs of a component.
class IGameComponent {
public:
    virtual ~IGameComponent() = default;

    virtual void destroy() = 0;
};

} // namespace pelvorn

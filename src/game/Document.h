#pragma once

namespace pelvorn {

/// What the game needs of the application around it: the logo screen and the loading animation.
class Document {
public:
    /// Takes the logo screen down for good.
    virtual void logoDestroy() = 0;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;

protected:
    ~Document() = default;
};

} // namespace pelvorn

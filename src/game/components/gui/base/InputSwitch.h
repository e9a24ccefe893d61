#pragma once

namespace pelvorn {

class GuiScene;

/// The one owner of the interface's pointer input, which is on only while there is neither a lock nor a hop.
class InputSwitch {
public:
    InputSwitch(GuiScene& scene, bool& isLock) : scene_(scene), isLock_(isLock) {}

    void setLocked(bool locked);
    void setHopping(bool hopping);
    /// Follows the lock's flag, which scripts can also write.
    void apply();

private:
    GuiScene& scene_;
    bool& isLock_;
    bool hopping_ = false;
};

} // namespace pelvorn

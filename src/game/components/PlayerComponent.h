#pragma once

#include "engine/core/audio/AudioSource.h"
#include "game/Themes.h"
#include "game/components/EntityBaseComponent.h"
#include "game/components/HeroControls.h"

namespace pelvorn {

struct ControlFade;
struct Lane;

/// The hero, of whichever world is loaded. He changes lanes one press at a time, and shoots with each hand in turn
/// while he stands in one. His `z` is measured from the middle lane.
class PlayerComponent : public EntityBaseComponent {
public:
    using EntityBaseComponent::EntityBaseComponent;

    InputManager* inputManager = nullptr;
    std::unique_ptr<GFrameAnimator> skin_gca;
    std::unique_ptr<GFrameAnimator> flashR_gca;
    std::unique_ptr<GFrameAnimator> flashL_gca;
    AudioSource fireAS, fire2AS, deathAS, loopAS;
    std::vector<Sound> fireSounds, fire2Sounds, deathSounds, loopSounds;

    /// Where the present lane change began.
    double prev_z = 0;
    /// The middle lane's height in the world, and the outer lanes' distance from it.
    double skin_offset_z = 0;
    double max_z = 0;
    double min_z = 0;
    /// The hand of the next shot: 1 right, -1 left.
    int cur_fire_hand = 1;
    bool ignoreFireAnimation = false;
    bool ignoreMoveAnimation = false;

    void respawn() override;
    void takeDamage(const Damage& damage) override;
    void onTakeDamage(const Damage& damage) override;
    void onDeath(const Damage& damage) override;
    void onFire() override;

    const MemberTable& members() const override;

protected:
    void onAwake() override;
    void onStart() override;
    void onReset() override;
    void onUpdate(double dt) override;
    void onDestroy() override;

private:
    void updatePlay(const HeroCommands& commands);
    void updateFall();
    /// True when the player asks to move and there is a lane to move to.
    bool steer(const HeroCommands& commands);
    void stopInLane(bool moveInput);
    void pickBodyAnimation();
    void flashControl(double ControlFade::*control);
    void placeSkin();
    void animate();

    const Lane* currentLane() const;
    /// Damages the enemies that a shot meets, and gives the one its bullet flies to.
    EntityBaseComponent* shootAlong(const Lane& lane);

    /// The pictures of `worldName`, chosen at each respawn.
    const Theme* theme_ = &themes().front();
    std::optional<HeroControls> controls_;
};

} // namespace pelvorn

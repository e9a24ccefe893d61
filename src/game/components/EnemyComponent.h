#pragma once

#include "engine/core/audio/AudioSource.h"
#include "game/Themes.h"
#include "game/components/EntityBaseComponent.h"

namespace pelvorn {

/// One enemy, of whichever world is loaded. It runs along its lane until it is shot or reaches the hero. A shot kills
/// it at once, but it runs on until the bullet gets there, and only then flies off.
class EnemyComponent : public EntityBaseComponent {
public:
    using EntityBaseComponent::EntityBaseComponent;

    std::unique_ptr<GFrameAnimator> skin_gca;
    /// The white flash over a body that was hit.
    std::unique_ptr<GFrameAnimator> skin_hit_gca;
    AudioSource deathAS;
    AudioSource loopAS;
    std::vector<Sound> deathSounds;
    std::vector<Sound> loopSounds;
    /// Beyond this it has reached the hero.
    double max_x = 0;

    bool bonusHeatReset = false;
    bool bonusHeatFreeze = false;
    /// The coin carrier cannot be killed: it pays for every hit and runs past the hero.
    bool bonusCoin = false;
    SceneSprite* bonus_under_sprite = nullptr;
    SceneSprite* bonus_over_sprite = nullptr;

    void respawn() override;
    void takeDamage(const Damage& damage) override;
    void calcDamage(const Damage& damage) override;
    void onDeath(const Damage& damage) override;

    /// These make a new enemy a carrier.
    void bonusHeatResetUp();
    void bonusHeatFreezeUp();
    void bonusCoinUp();

    const MemberTable& members() const override;

protected:
    void onAwake() override;
    void onStart() override;
    void onReset() override;
    void onUpdate(double dt) override;
    void onDestroy() override;

private:
    void updateAppearance();
    void updateDying();
    void updateRunning();
    void startDeathShow();
    void showStep();
    void placeClips();
    void showMarker(const Theme::Marker& marker);
    void resetAllBonuses();

    /// The pictures of `worldName`, chosen at each respawn.
    const Theme* theme_ = &themes().front();
};

} // namespace pelvorn

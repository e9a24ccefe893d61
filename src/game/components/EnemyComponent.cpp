/*
 * Takes one reusable enemy through its life. `onStart` builds the clips and sounds for all worlds
 * once, and `respawn` then dresses the enemy for the current world. From there `onUpdate` runs one
 * stage per update, chosen by flags: appearing, running, dying and the final `reset`. Movement and
 * fading are reckoned per update, not by elapsed time. The transform holds the position, and
 * `showStep` carries it over to the picture.
 */
#include "game/components/EnemyComponent.h"

#include "game/PixelArt.h"
#include "game/components/LoopSound.h"
#include "game/components/logic/LogicComponent.h"
#include "game/scripts/GameWorldScript.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

constexpr Vector3 RIGHTWARDS{1, 0, 0};
constexpr double OVER_MARKER_Y = -18;
/// Seconds from a death to the pool.
constexpr double DYING_TIME = 2;
constexpr double FLIGHT_SPREAD = 1.5;
/// Factors per update.
constexpr double LOOP_FADE = 0.9;
// The factor compounds: after ten updates about 0.107 of the flash is left.
constexpr double HIT_FLASH_FADE = 0.8;
/// How far beyond the stage's half width the coin carrier runs. That is in stage pixels, its x in world units; the
/// two are compared as they are.
constexpr double EXIT_MARGIN = 36;

} // namespace

void EnemyComponent::onAwake() {
    EntityBaseComponent::onAwake();
    moveDir = RIGHTWARDS;
}

void EnemyComponent::onStart() {
    if (skin_gca) {
        return; // Scripts can call the hook, also from within an animator that it would replace.
    }
    // The records of all worlds go into the same two animators, so a change of world needs just
    // another animation name. The names contain the world and do not clash.
    std::vector<AnimationRecord> body, hit;
    for (const Theme& theme : themes()) {
        body.insert(body.end(), {theme.enemy.run, theme.enemy.death, theme.enemy.pigRun});
        hit.push_back(theme.enemy.hit);
    }
    // The order of creation is the order of drawing: the lower marker, the body, the hit picture
    // over it, and the upper marker on top.
    bonus_under_sprite = &createSprite("", 0, 0, &skinContainer);
    skin_gca = createGFrameAnimator(&skinContainer, body);
    skin_hit_gca = createGFrameAnimator(&skinContainer, hit);
    bonus_over_sprite = &createSprite("", 0, OVER_MARKER_Y, &skinContainer);
    skinContainer.visible = false;
    placeClips();

    deathSounds = themeSounds(&Theme::Sounds::enemyDie);
    loopSounds = themeSounds(&Theme::Sounds::enemyLoop);
    makeLoop(loopAS);
}

// Uses both animators, so `onStart` must have run before.
void EnemyComponent::onReset() {
    EntityBaseComponent::onReset();
    showPreTimeCount = showTimeCount = 0;
    deathAS.stop();
    stopLoop(loopAS);
    skin_gca->stopAnimation();
    skin_hit_gca->clip.visible = false;
}

void EnemyComponent::onDestroy() {
    EntityBaseComponent::onDestroy();
    gameLogic->forget(*this);
    deathAS.destroy();
    loopAS.destroy();
}

void EnemyComponent::respawn() {
    // When the world cannot be entered, the enemy is left as it was.
    if (!enterWorld()) {
        return;
    }
    theme_ = &worldTheme(worldName);
    placeClips();
    skin_gca->stopAnimation(); // so that the run starts again from its first frame
    skin_gca->playAnimation(theme_->enemy.run.name);
    skinContainer.alpha = 1;
    moveDir = RIGHTWARDS;
    showOn = showPreOn = true;
    // With both times at 0, the next update ends the appearance at once, as `countSeconds(0, 0)`
    // is false for each timer. A longer appearance needs the times set after this call.
    showPreTime = showPreTimeCount = showTime = showTimeCount = 0;
    hideTime = DYING_TIME;
    resetAllBonuses();

    // The sound lists are in the order of `themes()`, so the theme's index fits both.
    deathAS.clip = deathSounds[gameLogic->themeIndex()];
    loopAS.volumeLevel = 1;
    startLoop(loopAS, loopSounds[gameLogic->themeIndex()]);
}

// A paused level stops every stage, but a level that has not started holds back only the running.
// The order of the tests matters: a dead enemy goes on dying while `hideOn` is set, and is reset
// in the first update after that.
void EnemyComponent::onUpdate(double /*dt*/) {
    if (gameLogic->levelPaused) {
        return;
    }
    if (!addedToPool && showOn) {
        updateAppearance();
    } else if (!addedToPool && hideOn) {
        updateDying();
    } else if (!addedToPool && isDead) {
        reset();
    } else if (!isDead && gameLogic->levelStarted) {
        updateRunning();
    }
}

// Two timers in a row: the second begins to count in the update in which the first is found to be
// full.
void EnemyComponent::updateAppearance() {
    if (!countSeconds(showPreTimeCount, showPreTime)) {
        showPreOn = false;
        showOn = countSeconds(showTimeCount, showTime);
    }
}

void EnemyComponent::updateRunning() {
    double& x = transform->position.x;
    velocity.x = moveDir.x * moveSpeed;
    x += velocity.x;
    // A plain enemy is killed as soon as it passes `max_x`. A coin carrier must have left the
    // stage as well: with a `stageCenterX` of 400 it runs on until x is above 436.
    if (x > max_x && (!bonusCoin || x > gameLogic->stageCenterX + EXIT_MARGIN)) {
        kill();
        return;
    }
    updateHitEffect();
    showStep();
}

// Dying has two parts. During the delay the enemy runs on while its loop fades; then
// `startDeathShow` runs once and clears `deathDelayEnable`, and later updates take the flight
// branch.
void EnemyComponent::updateDying() {
    hideOn = countSeconds(hideTimeCount, hideTime);
    if (!deathDelayEnable) {
        stepDeathFlight();
        // The cube keeps the enemy visible for long and lets it vanish quickly at the end. With a
        // `hideTime` of 2, a count of 1 gives a progress of 0.5 and an alpha of 0.875; a count of
        // 1.5 gives about 0.58.
        const double progress = hideTimeCount * death_time_inv;
        skinContainer.alpha = 1 - progress * progress * progress;
        skin_hit_gca->clip.alpha *= HIT_FLASH_FADE;
        showStep();
    } else if (deathDelayTimeCount < deathDelayTime) {
        transform->position.x += moveSpeed;
        loopAS.volumeLevel *= LOOP_FADE;
        showStep();
    } else {
        startDeathShow();
    }
}

void EnemyComponent::startDeathShow() {
    deathDelayEnable = false;
    deathAS.play(0, 0);
    stopLoop(loopAS);
    // Moves the picture to the layer above the world for the flight.
    gameLogic->gameWorld->overLayer.addChild(skinContainer);

    // Where a world has a death picture for each frame of the run, the enemy dies in the pose it was in.
    const int pose = toInt(skin_gca->frame);
    const auto freeze = [&](GFrameAnimator& animator) {
        animator.stopAnimation(theme_->enemy.death.name);
        animator.clip.gotoAndStop(pose);
        animator.clip.setFiltering(animator.filteringType);
    };
    freeze(*skin_gca);
    if (isViolentDeath) {
        freeze(*skin_hit_gca);
        skin_hit_gca->clip.visible = true;
        skin_hit_gca->clip.alpha = 1;
    }

    startDeathFlight(FLIGHT_SPREAD);
    // `updateDying` multiplies by this in the flight, so it must be set before the first step
    // there. It follows the current `hideTime`: 2 seconds give 0.5.
    death_time_inv = 1 / hideTime;
    resetAllBonuses();
}

void EnemyComponent::showStep() {
    // The world's z is the picture's y. The markers and both clips are children of the container
    // and move along.
    skinContainer.setPosition(transform->position.x, transform->position.z);
    skin_gca->update(stepSeconds());
}

void EnemyComponent::takeDamage(const Damage& damage) {
    // An enemy that is still appearing cannot be hurt.
    if (!showOn) {
        EntityBaseComponent::takeDamage(damage);
    }
}

// A hit on a coin carrier pays a coin in place of the usual reckoning, which is skipped entirely.
// The coin appears at the carrier's place plus the pig's offset and gets the carrier's speed.
void EnemyComponent::calcDamage(const Damage& damage) {
    if (!bonusCoin) {
        EntityBaseComponent::calcDamage(damage);
        return;
    }
    gameLogic->payCoin();
    const Vector3& at = transform->position;
    gameLogic->gameWorld->createCoin(theme_->coin, at.x + gameLogic->pig_coin_x, at.z + gameLogic->pig_coin_y,
                                     moveSpeed);
}

void EnemyComponent::onDeath(const Damage& damage) {
    // A death that names the enemy itself as its instigator is not violent and shows no hit flash.
    // The value is kept because `startDeathShow` reads it only after the delay.
    isViolentDeath = damage.instigatedBy != this;
    if (!gameLogic->runIsOver()) {
        gameLogic->onEnemyDeath(*this, isViolentDeath);
    }
    EntityBaseComponent::onDeath(damage);
    deathDelayTimeCount = 0;
    deathDelayEnable = true;
}

// Needs the theme that `respawn` has chosen, and must come after it, since `respawn` clears all
// bonuses. The same holds for the two methods below.
void EnemyComponent::bonusHeatResetUp() {
    bonusHeatReset = true;
    showMarker(theme_->red);
}

void EnemyComponent::bonusHeatFreezeUp() {
    bonusHeatFreeze = true;
    showMarker(theme_->blue);
}

void EnemyComponent::bonusCoinUp() {
    bonusCoin = true;
    // The pig has a pivot of its own. The next `respawn` puts the enemy's back through
    // `placeClips`.
    skin_gca->clip.setPosition(-gameLogic->pig_pivot_x, -gameLogic->pig_pivot_y);
    skin_gca->playAnimation(theme_->enemy.pigRun.name);
    stopLoop(loopAS);
}

void EnemyComponent::placeClips() {
    for (GFrameAnimator* animator : {skin_gca.get(), skin_hit_gca.get()}) {
        // Shifting a clip back by its pivot puts that point on the container's origin, and so on
        // the enemy's position.
        animator->clip.setPosition(-gameLogic->enemy_pivot_x, -gameLogic->enemy_pivot_y);
    }
    skin_hit_gca->clip.visible = false;
}

void EnemyComponent::showMarker(const Theme::Marker& marker) {
    showPixelArt(*bonus_under_sprite, marker.under);
    showPixelArt(*bonus_over_sprite, marker.over);
}

void EnemyComponent::resetAllBonuses() {
    bonusHeatReset = bonusHeatFreeze = bonusCoin = false;
    bonus_under_sprite->visible = bonus_over_sprite->visible = false;
}

// Adds the enemy's members to those of its base, in a table built once. Scripts find them by the
// quoted names, so renaming a string here also means changing the scripts that use it.
const MemberTable& EnemyComponent::members() const {
    using Self = EnemyComponent;
    static const MemberTable table = Members<Self>("EnemyComponent", EntityBaseComponent::members())
                                         .field("skin_gca", &Self::skin_gca)
                                         .field("skin_hit_gca", &Self::skin_hit_gca)
                                         .field("deathAS", &Self::deathAS)
                                         .field("loopAS", &Self::loopAS)
                                         .field("deathSounds", &Self::deathSounds)
                                         .field("loopSounds", &Self::loopSounds)
                                         .field("max_x", &Self::max_x)
                                         .field("bonusHeatReset", &Self::bonusHeatReset)
                                         .field("bonusHeatFreeze", &Self::bonusHeatFreeze)
                                         .field("bonusCoin", &Self::bonusCoin)
                                         .field("bonus_under_sprite", &Self::bonus_under_sprite)
                                         .field("bonus_over_sprite", &Self::bonus_over_sprite)
                                         .method("bonusHeatResetUp", &Self::bonusHeatResetUp)
                                         .method("bonusHeatFreezeUp", &Self::bonusHeatFreezeUp)
                                         .method("bonusCoinUp", &Self::bonusCoinUp);
    return table;
}

} // namespace pelvorn

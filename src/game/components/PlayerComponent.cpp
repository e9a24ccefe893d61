/*
 * Runs the hero: steering between three lanes, shooting with alternating hands, and falling when
 * he dies. onStart() builds animators and sound lists for all themes, and respawn() picks the
 * entries of the loaded world. In play, onUpdate() polls the controls and hands the commands to
 * updatePlay(), which moves, steers, stops, shoots and animates in that order. The transform's z
 * is relative to the middle lane, and placeSkin() adds the offset to the screen. A shot settles
 * its damage at once, and the bullet created afterwards is given the enemy as its target.
 */
#include "game/components/PlayerComponent.h"

#include "engine/core/GameEngine.h"
#include "engine/core/InputManager.h"
#include "engine/core/base/GameObject.h"
#include "game/components/EnemyComponent.h"
#include "game/components/LoopSound.h"
#include "game/components/gui/GUIComponent.h"
#include "game/components/logic/LogicComponent.h"
#include "game/scripts/GameWorldScript.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

constexpr const char* NO_FLASH = "idle";
constexpr double BULLET_SPEED = -200;
/// Seconds from his death until he is taken off the scene.
constexpr double FALL_TIME = 3;
// Negative, so the draw slows his flight to the right: a draw of 0.5 gives 2.5 - 0.75 = 1.75.
constexpr double FALL_SPREAD = -1.5;

/// All that differs between a right-hand and a left-hand shot.
struct Hand {
    // These are pointers to members, so one constant serves whatever theme, hero and tunables are
    // in use when the shot is fired.
    AnimationRecord Theme::Hero::*pose;
    std::unique_ptr<GFrameAnimator> PlayerComponent::*flash;
    AudioSource PlayerComponent::*sound;
    double Tunables::*flashX, Tunables::*flashY;
    double Tunables::*bulletX, Tunables::*bulletY;
};

constexpr Hand RIGHT_HAND{&Theme::Hero::fireR,
                          &PlayerComponent::flashR_gca,
                          &PlayerComponent::fireAS,
                          &Tunables::player_flashR_pivot_x,
                          &Tunables::player_flashR_pivot_y,
                          &Tunables::player_bulletR_pivot_x,
                          &Tunables::player_bulletR_pivot_y};
constexpr Hand LEFT_HAND{&Theme::Hero::fireL,
                         &PlayerComponent::flashL_gca,
                         &PlayerComponent::fire2AS,
                         &Tunables::player_flashL_pivot_x,
                         &Tunables::player_flashL_pivot_y,
                         &Tunables::player_bulletL_pivot_x,
                         &Tunables::player_bulletL_pivot_y};

} // namespace

void PlayerComponent::onAwake() {
    EntityBaseComponent::onAwake();
    healthDef = 1;
    moveSpeed = 6;
    // So short that presses set the rate of fire, not this wait: the fire command is given only
    // for a new press.
    fireSpeed = 0.001;
}

void PlayerComponent::onStart() {
    if (skin_gca) {
        return; // Scripts can call the hook, also from within an animator that it would replace.
    }
    std::vector<AnimationRecord> body;
    std::vector<AnimationRecord> flashes{{.name = NO_FLASH, .frames = {""}, .repeat = false, .frameRate = 10}};
    // The animators get the pictures of all worlds, so a change of world needs only other
    // animation names, not new animators.
    for (const Theme& theme : themes()) {
        const Theme::Hero& hero = theme.hero;
        body.insert(body.end(), {hero.idle, hero.runR, hero.runL, hero.fireR, hero.fireL, hero.death});
        flashes.push_back(hero.flash);
    }
    skin_gca = createGFrameAnimator(&skinContainer, body);
    flashR_gca = createGFrameAnimator(&skinContainer, flashes);
    flashL_gca = createGFrameAnimator(&skinContainer, flashes);
    gameLogic->gameWorld->overLayer.addChild(skinContainer);
    skinContainer.visible = false;

    // These lists are indexed by themeIndex() at each respawn.
    fireSounds = themeSounds(&Theme::Sounds::shoot1);
    fire2Sounds = themeSounds(&Theme::Sounds::shoot2);
    deathSounds = themeSounds(&Theme::Sounds::heroDie);
    loopSounds = themeSounds(&Theme::Sounds::heroLoop);
    makeLoop(loopAS);

    inputManager = InputManager::instance;
    // The logic component serves both as the run state and as the stage metrics.
    controls_.emplace(*gameLogic, *gameLogic, *inputManager);
}

// Replaces the base version without calling returnToPool(), so the pool callback is not run for
// him.
void PlayerComponent::onReset() {
    if (addedToPool) {
        return;
    }
    addedToPool = isDead = true;
    skinContainer.visible = false;
    for (AudioSource* source : {&deathAS, &fireAS, &fire2AS}) {
        source->stop();
    }
    stopLoop(loopAS);
}

void PlayerComponent::onDestroy() {
    // The controls hold references to the logic, so they go before the hero is taken out of it.
    controls_.reset();
    EntityBaseComponent::onDestroy();
    gameLogic->forget(*this);
    for (AudioSource* source : {&deathAS, &fireAS, &fire2AS, &loopAS}) {
        source->destroy();
    }
}

void PlayerComponent::respawn() {
    // A hero who is still alive keeps his theme, limits and sounds.
    if (!enterWorld()) {
        return;
    }
    const LogicComponent& logic = *gameLogic;
    theme_ = &worldTheme(worldName);
    // The upper lane mirrors the lower one. With the middle path at 300 and the third at 400, z
    // runs from -100 to 100 and the offset is 300, so he is drawn between 200 and 400.
    max_z = logic.enemy_path3_z - logic.enemy_path2_z;
    min_z = -max_z;
    skin_offset_z = logic.enemy_path2_z;
    moveDir.x = moveDir.z = 0;
    hideTime = FALL_TIME;
    ignoreFireAnimation = logic.player_ignoreFireAnimation;
    ignoreMoveAnimation = logic.player_ignoreMoveAnimation;

    // revive() has placed the skin without the offset, so it has to be placed again now that the
    // offset is known.
    placeSkin();
    skin_gca->clip.setPosition(-logic.player_skin_pivot_x, -logic.player_skin_pivot_y);
    skin_gca->playAnimation(theme_->hero.idle.name);
    for (const Hand& hand : {RIGHT_HAND, LEFT_HAND}) {
        GFrameAnimator& flash = *(this->*hand.flash);
        flash.clip.setPosition(-(logic.*hand.flashX), -(logic.*hand.flashY));
        flash.playAnimation(NO_FLASH);
    }

    const std::size_t world = logic.themeIndex();
    fireAS.clip = fireSounds[world];
    fire2AS.clip = fire2Sounds[world];
    deathAS.clip = deathSounds[world];
    startLoop(loopAS, loopSounds[world]);
}

void PlayerComponent::onUpdate(double /*dt*/) {
    // Stands before the pause check and moves only the body's animation while the run waits for a
    // touch.
    if (gameLogic->levelStartWaiting == START_AWAITS_TOUCH) {
        skin_gca->update(stepSeconds());
    }
    if (gameLogic->levelPaused) {
        return;
    }
    if (!addedToPool && loopAS.isPlaying) {
        loopAS.volumeLevel = gameLogic->sfx_vol;
    }
    // The fall is tested before isDead, because he is dead during it. Once updateFall() has
    // cleared hideOn, the next update gets to reset().
    if (!addedToPool && hideOn) {
        updateFall();
    } else if (!addedToPool && isDead) {
        reset();
    } else if (!isDead && controls_ && gameLogic->levelStarted && !gameLogic->runIsOver()) {
        gameLogic->withWorldHeld([this, commands = controls_->poll()] { updatePlay(commands); });
    }
}

void PlayerComponent::updatePlay(const HeroCommands& commands) {
    velocity.z = moveDir.z * moveSpeed;
    // Moves in the direction set at an earlier update, so a press shows its effect one update
    // later. The speed is per update and not scaled by time.
    transform->position.z += velocity.z;
    const bool moveInput = steer(commands);
    // Follows the move and precedes placeSkin(), so an overshoot past a lane is never drawn.
    stopInLane(moveInput);
    placeSkin();
    pickBodyAnimation();

    countSeconds(fireTimeCount, fireSpeed);
    // He fires only at rest, which is when z is exactly a lane's height, as currentLane()
    // requires.
    if (commands.fire && !moveInput && moveDir.z == 0) {
        fire();
        flashControl(&ControlFade::hud_fire_btn_alpha);
    }
    if (commands.pause) {
        flashControl(&ControlFade::hud_pause_btn_alpha);
        // The rest of this update still runs; the next one returns early in onUpdate().
        gameLogic->levelPaused = true;
        gameLogic->gui->showPaused();
    }
    animate();
}

bool PlayerComponent::steer(const HeroCommands& commands) {
    const double z = transform->position.z;
    // Only a new press turns him and records where the move began. A key that is merely held still
    // counts as input, which stopInLane() uses to carry him past the middle.
    const auto go = [&](HeroCommands::Move move, double direction, double ControlFade::*control) {
        if (move.pressed) {
            moveDir.z = direction;
            prev_z = z;
            flashControl(control);
        }
        return move.active;
    };
    // Down comes second, so it wins when both are pressed.
    const bool up = z > min_z && go(commands.up, -1, &ControlFade::hud_up_btn_alpha);
    const bool down = z < max_z && go(commands.down, 1, &ControlFade::hud_down_btn_alpha);
    return up || down;
}

void PlayerComponent::stopInLane(bool moveInput) {
    if (moveDir.z == 0) {
        return;
    }
    double& z = transform->position.z;
    const double direction = moveDir.z > 0 ? 1 : -1;
    // True if the move began on the far side of the middle. From -100 going down, -100 * 1 is
    // negative, so the middle is next; from 0 the product is 0, so the outer lane is.
    const bool headsForMiddle = prev_z * direction < 0;
    const double lane = headsForMiddle ? 0 : direction > 0 ? max_z : min_z;
    // He stops only once he is past the lane, and is then set back on it. With lanes 100 apart and
    // 6 units per update, the 17th step from 0 reaches 102 and is cut to 100.
    if ((z - lane) * direction <= 0) {
        return;
    }
    if (headsForMiddle && moveInput) {
        // Starts a new move from here. Coming from -100 he is at 2, and with prev_z = 2 the next
        // lane is max_z; with the old value it would remain the middle.
        prev_z = z;
    } else {
        moveDir.z = 0;
        // Assigns the lane's own value, so that the exact comparison in currentLane() finds it.
        z = lane;
    }
}

void PlayerComponent::pickBodyAnimation() {
    const Theme::Hero& poses = theme_->hero;
    const std::string& current = skin_gca->currentAnimationName;
    if (moveDir.z != 0) {
        const std::string& run = (moveDir.z < 0 ? poses.runR : poses.runL).name;
        // Compared first, so the run is not started again at each update.
        if (current != run && !ignoreMoveAnimation) {
            skin_gca->playAnimation(run);
        }
        return;
    }
    // A shot's pose may play to its end before he goes back to idle.
    const bool isFiring = skin_gca->isPlay && (current == poses.fireR.name || current == poses.fireL.name);
    if (current != poses.idle.name && !isFiring) {
        skin_gca->playAnimation(poses.idle.name);
    }
}

void PlayerComponent::onFire() {
    const bool isRight = cur_fire_hand == 1;
    const Hand& hand = isRight ? RIGHT_HAND : LEFT_HAND;
    cur_fire_hand = isRight ? -1 : 1;
    if (!ignoreFireAnimation) {
        skin_gca->currentAnimationName.clear();
        skin_gca->playAnimation((theme_->hero.*hand.pose).name);
    }
    (this->*hand.flash)->playAnimation(theme_->hero.flash.name);
    // fire() has done this already, but scripts can call onFire() directly.
    fireTimeCount = 0;
    (this->*hand.sound).play(0, 0);

    // updatePlay() already runs inside such a hold, but a script's call need not.
    gameLogic->withWorldHeld([&] {
        const Lane* lane = currentLane();
        // The target may be null, between lanes or in an empty one; the bullet is created all the
        // same.
        EntityBaseComponent* target = lane ? shootAlong(*lane) : nullptr;
        const Vector3& at = transform->position;
        gameLogic->gameWorld->createBullet(theme_->bullet, at.x - gameLogic->*hand.bulletX,
                                           at.z + skin_offset_z - gameLogic->*hand.bulletY, BULLET_SPEED, target);
    });
}

// Index 0 is the upper lane, 1 the middle, 2 the lower. Gives null while he is between lanes.
const Lane* PlayerComponent::currentLane() const {
    const std::array heights{min_z, 0.0, max_z};
    const auto* found = std::ranges::find(heights, transform->position.z);
    return found == heights.end() ? nullptr : &gameLogic->lanes[found - heights.begin()];
}

EntityBaseComponent* PlayerComponent::shootAlong(const Lane& lane) {
    // Oldest first, not nearest first. By index, because the kill hook may add enemies.
    const auto& enemies = lane.enemies.active();
    EnemyComponent* enemy = nullptr;
    for (std::size_t i = 0; i < enemies.size(); ++i) { // NOLINT(modernize-loop-convert)
        enemy = enemies[i];
        if (!enemy->isDead) {
            enemy->takeDamage({1, this});
            // A coin carrier takes the hit but does not stop the shot. With two carriers ahead of
            // a plain enemy in the list, all three are hit and the loop ends at the third.
            if (!enemy->bonusCoin) {
                break;
            }
        }
    }
    // The hit can lead to the enemy's destruction, and the bullet must not get a pointer to one
    // that is going away.
    return enemy && !enemy->gameObject->isDestroyed() ? enemy : nullptr;
}

void PlayerComponent::takeDamage(const Damage& damage) {
    if (!godmodeOnHitOn && !isDead) {
        // The first hit shuts out later ones; of the methods here and in the base, revive() and
        // init() open the way again.
        godmodeOnHitOn = true;
        EntityBaseComponent::takeDamage(damage);
    }
}

void PlayerComponent::onTakeDamage(const Damage& damage) {
    EntityBaseComponent::onTakeDamage(damage);
    deathAS.play(0, 0);
}

void PlayerComponent::onDeath(const Damage& damage) {
    // Sets hideOn and restarts its count, which makes onUpdate() play the fall for hideTime.
    EntityBaseComponent::onDeath(damage);
    deathAS.play(0, 0);
    stopLoop(loopAS);
    skin_gca->playAnimation(theme_->hero.death.name);
    startDeathFlight(FALL_SPREAD);
}

void PlayerComponent::updateFall() {
    // At the update that ends the fall nothing is moved or drawn any more.
    hideOn = countSeconds(hideTimeCount, hideTime);
    if (hideOn) {
        stepDeathFlight();
        placeSkin();
        animate();
    }
}

void PlayerComponent::flashControl(double ControlFade::*control) {
    ControlFade& fade = *gameLogic->gui;
    fade.hud_btn_alpha_animation_enabled = true;
    fade.*control = fade.hud_btn_alpha_max;
}

void PlayerComponent::placeSkin() {
    skinContainer.setPosition(transform->position.x, transform->position.z + skin_offset_z);
}

// Used in play and in the fall, so a flash begun just before his death runs on.
void PlayerComponent::animate() {
    for (GFrameAnimator* animator : {skin_gca.get(), flashR_gca.get(), flashL_gca.get()}) {
        animator->update(stepSeconds());
    }
}

const MemberTable& PlayerComponent::members() const {
    using Self = PlayerComponent;
    // Adds to the base table; the theme and the controls are not exposed to scripts.
    static const MemberTable table = Members<Self>("PlayerComponent", EntityBaseComponent::members())
                                         .field("inputManager", &Self::inputManager)
                                         .field("skin_gca", &Self::skin_gca)
                                         .field("flashR_gca", &Self::flashR_gca)
                                         .field("flashL_gca", &Self::flashL_gca)
                                         .field("fireAS", &Self::fireAS)
                                         .field("fire2AS", &Self::fire2AS)
                                         .field("deathAS", &Self::deathAS)
                                         .field("loopAS", &Self::loopAS)
                                         .field("fireSounds", &Self::fireSounds)
                                         .field("fire2Sounds", &Self::fire2Sounds)
                                         .field("deathSounds", &Self::deathSounds)
                                         .field("loopSounds", &Self::loopSounds)
                                         .field("prev_z", &Self::prev_z)
                                         .field("skin_offset_z", &Self::skin_offset_z)
                                         .field("max_z", &Self::max_z)
                                         .field("min_z", &Self::min_z)
                                         .field("cur_fire_hand", &Self::cur_fire_hand)
                                         .field("ignoreFireAnimation", &Self::ignoreFireAnimation)
                                         .field("ignoreMoveAnimation", &Self::ignoreMoveAnimation);
    return table;
}

} // namespace pelvorn

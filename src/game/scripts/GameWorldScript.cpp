/*
 * Builds and moves what is seen of the world: background, ground, scenery, coins and bullets. init
 * attaches the layers and fills the pools once; create then lays out one world, and clear empties
 * it again for the next. The create functions take items from the pools, and each item goes back
 * through its own return function, either from update or from clear. Scenery changes its layer
 * with each use, while coins and bullets stay in the top layer and are merely hidden.
 */
#include "game/scripts/GameWorldScript.h"

#include "engine/core/GameEngine.h"
#include "game/PixelArt.h"
#include "game/components/EntityBaseComponent.h"
#include "game/components/logic/LogicComponent.h"
#include "platform/Log.h"
#include "platform/script/Members.h"

#include <cmath>

namespace pelvorn {

namespace {

constexpr int SCENERY_POOL_SIZE = 50;
constexpr int FLIGHT_POOL_SIZE = 20;

/// Takes a piece of scenery off the scene and undoes what a script did to it, so the next world finds it as new.
void putAway(SceneNode& scenery) {
    scenery.resetLook();
    scenery.visible = false;
    scenery.removeFromParent();
}

template <class Item>
void returnAll(GameWorldScript& world, Pool<Item>& pool, void (GameWorldScript::*giveBack)(Item&)) {
    // The front is taken anew each time because giving an item back removes it from the active
    // list. The function passed in must really give it back, or the loop would not end.
    while (!pool.active().empty()) {
        (world.*giveBack)(*pool.active().front());
    }
}

} // namespace

void GameWorldScript::init() {
    // A node that already has a parent was set up before. Without a GPU nothing is built, and a
    // later call can still do it.
    if (node.parent() || !logic->gpu) {
        return;
    }
    // The background hangs on the root, not on the node, so the node's scale and position don't
    // touch it; stretchBackground works in stage pixels.
    logic->gpu->root().addChild(bgLayer);
    logic->gpu->root().addChild(node);
    node.setScale(logic->designScale(), logic->designScale());
    layersInit();
    poolInit();
}

// The layers are added from back to front: the ground, the player, the depth layers, and on top
// the one for coins, bullets and raised scenery.
void GameWorldScript::layersInit() {
    node.addChild(groundLayer);
    node.addChild(playerLayer);
    for (SceneNode& layer : layerArr) {
        node.addChild(layer);
    }
    node.addChild(overLayer);
}

void GameWorldScript::poolInit() {
    bg_gs.visible = false;
    bgLayer.addChild(bg_gs);
    attachGround(groundLayer);
    for (int i = 0; i < SCENERY_POOL_SIZE; ++i) {
        decalCache.add();
        // The qualified name is needed, since the class has a member of the same name that hides
        // the free function.
        gmcaCache.add().animator = pelvorn::createGFrameAnimator(nullptr, propAnimations());
    }
    for (int i = 0; i < FLIGHT_POOL_SIZE; ++i) {
        // The sprites of coins and bullets get their parent here for good, so createCoin and
        // createBullet need not add them.
        overLayer.addChild(coinCache.add().sprite);
    }
    for (int i = 0; i < FLIGHT_POOL_SIZE; ++i) {
        overLayer.addChild(bulletCache.add().sprite);
    }
}

// Works once until clear is called; a second call would otherwise lay the ground again on top of
// the first. init has to come before, because the node's scale is used here.
void GameWorldScript::create() {
    if (std::exchange(created, true)) {
        return;
    }
    placeWorldNode();
    trace("baseTilePivot {} {}", baseTilePivotX, baseTilePivotY);
    trace("stageCenter {} {}", logic->stageCenterX, logic->stageCenterY);
    stretchBackground();
    layGround(*logic);
}

void GameWorldScript::placeWorldNode() {
    // Puts the camera's point at the centre of the stage: with centre 400, camera 100 and scale
    // 1.5 the node goes to 250, and 250 + 100 * 1.5 is 400 again.
    node.x = toInt(logic->stageCenterX - cameraX * node.scaleX);
    node.y = toInt(logic->stageCenterY - cameraY * node.scaleY);
    if (logic->stageIsNarrow()) {
        // The spare height goes to the sky, so the lanes stay under the player's thumbs.
        node.y += (NARROW_STAGE_RATIO - logic->stageRatio) * (DESIGN_HEIGHT * 0.5);
    }
}

void GameWorldScript::stretchBackground() {
    showPixelArt(bg_gs, backgroundName);
    bg_gs.setPosition(logic->stageCenterX, logic->stageCenterY);
    if (bg_gs.texture()) {
        // Twice the centre is the full stage size. Width and height are stretched separately, so
        // the picture fills the stage whatever its shape. Without a texture there is no size to
        // divide by.
        bg_gs.setScale(2 * logic->stageCenterX / bg_gs.textureWidth(), 2 * logic->stageCenterY / bg_gs.textureHeight());
    }
}

void GameWorldScript::clear() {
    // Does nothing when no world was created, so destroy can call it in any state.
    if (!std::exchange(created, false)) {
        return;
    }
    bg_gs.visible = false;
    backgroundName.clear();
    clearGround();
    dropScriptAnimators();
    // The return functions are used instead of emptying the pools directly, because they also hide
    // the sprites, undo a script's changes and drop the bullets' targets.
    returnAll(*this, decalCache, &GameWorldScript::returnDecal);
    returnAll(*this, gmcaCache, &GameWorldScript::returnFrameClip);
    returnAll(*this, coinCache, &GameWorldScript::returnCoin);
    returnAll(*this, bulletCache, &GameWorldScript::returnBullet);
}

// Coins and bullets move a fixed step per update, whatever time has passed. They are given back in
// the middle of the walk, so forEachActive has to allow for that.
void GameWorldScript::update(double /*dt*/) {
    coinCache.forEachActive([this](GCoin& coin) {
        if (!coin.fly()) {
            returnCoin(coin);
        }
    });
    bulletCache.forEachActive([this](GBullet& bullet) {
        if (!bullet.fly()) {
            returnBullet(bullet);
        }
    });
    updateScenery();
}

void GameWorldScript::updateScenery() {
    // moveSpeed serves as a switch for decals and props, which move at the speeds of their own
    // drift. At 0 they stand still with the ground, but the props' animations play on.
    const bool scrolls = moveSpeed != 0;
    if (scrolls) {
        scrollGround();
        decalCache.forEachActive([](Decal& decal) { decal.drift.move(decal.sprite); });
    }
    // The engine's time is in milliseconds: 16 becomes 0.016 seconds.
    const double seconds = logic->gameEngine->deltaTime * 0.001;
    gmcaCache.forEachActive([&](Prop& prop) {
        if (scrolls) {
            prop.drift.move(prop.animator->clip);
        }
        prop.animator->update(seconds);
    });
}

// Moves by steps and never sets an absolute place, so a shift that a script has made to the
// scenery is kept.
void GameWorldScript::Drift::move(SceneNode& scenery) {
    double step = speed;
    // The offset is tested before the step. With speed 3 and a cycle of 100, an offset of 102
    // gives a step of -97 and a new offset of 5. A cycle of 0 takes nothing off, so the piece
    // drifts on without coming back.
    if (speed > 0 && offset > cycleDistance) {
        step -= cycleDistance;
    } else if (speed < 0 && offset < -cycleDistance) {
        step += cycleDistance;
    }
    scenery.x += step;
    offset += step;
}

void GameWorldScript::destroy() {
    // The items go back to their pools before the layers leave the scene.
    clear();
    bgLayer.removeFromParent();
    node.removeFromParent();
}

SceneSprite* GameWorldScript::createDecal(std::string_view p_textureId, double p_x, double p_y, double piv_x,
                                          double piv_y, double moveSpeed, double moveCycleDistance, int layerMode) {
    Decal* decal = decalCache.take();
    // The pool has run out. The caller gets null and has to check for it.
    if (!decal) {
        return nullptr;
    }
    // A whole new drift is assigned, so the offset from the decal's last use is gone as well.
    decal->drift = {moveSpeed, moveCycleDistance};
    showPixelArt(decal->sprite, p_textureId);
    placeScenery(decal->sprite, p_x, p_y, piv_x, piv_y, layerMode);
    return &decal->sprite;
}

GFrameAnimator* GameWorldScript::createFrameClip(std::string_view p_textureId, double p_x, double p_y, double piv_x,
                                                 double piv_y, double moveSpeed, double moveCycleDistance,
                                                 int layerMode) {
    Prop* prop = gmcaCache.take();
    if (!prop) {
        return nullptr;
    }
    prop->drift = {moveSpeed, moveCycleDistance};
    placeScenery(prop->animator->clip, p_x, p_y, piv_x, piv_y, layerMode);
    // Here the id names an animation, which picks the clip's pictures; a decal shows a single
    // picture instead.
    prop->animator->playAnimation(p_textureId);
    return prop->animator.get();
}

void GameWorldScript::placeScenery(SceneNode& scenery, double x, double y, double pivotX, double pivotY,
                                   int layerMode) {
    scenery.visible = true;
    // The pivot shifts only the picture. The depth below is taken from the plain y, so a tall
    // piece is sorted by the point where it stands.
    scenery.setPosition(x - pivotX, y - pivotY);
    constexpr int MIDDLE_LAYER = DEPTH_LAYERS / 2;
    // Rounds y to the nearest row of tiles, counted from the middle layer. With tiles 40 high, y =
    // 50 gives floor(1.25 + 0.5) = 1, one layer in front of the middle. Rows beyond the layers
    // fall into the first or the last one.
    const int depth = std::clamp(toInt(std::floor(y / baseTileHeight + 0.5) + MIDDLE_LAYER), 0, DEPTH_LAYERS - 1);
    // Above 0 the piece lies over everything, below 0 in the rearmost depth layer, and at 0 its
    // row decides. The choice is made once, so a later change of y does not move it to another
    // layer.
    SceneNode& layer = layerMode > 0 ? overLayer : layerArr[layerMode < 0 ? 0 : depth];
    layer.addChild(scenery);
}

GCoin* GameWorldScript::createCoin(std::string_view p_textureId, double p_x, double p_y, double moveSpeedX,
                                   const CoinFlight& flight) {
    GCoin* coin = coinCache.take();
    if (coin) {
        coin->launch(p_textureId, p_x, p_y, moveSpeedX, flight.moveSpeedY);
        coin->sprite.setFiltering(Filtering::Nearest);
        // All of the flight's values are written, since launch leaves those of the coin's last use
        // in place.
        coin->moveSpeedXDamping = flight.moveSpeedXDamping;
        coin->moveSpeedYDamping = flight.moveSpeedYDamping;
        coin->alphaSpeedDamping = flight.alphaSpeedDamping;
        coin->gravity = flight.gravity;
    }
    return coin;
}

// Without a target the bullet flies to the end of the lane. The target is not owned, so
// forgetTarget must be called before an entity goes away.
GBullet* GameWorldScript::createBullet(std::string_view p_textureId, double p_x, double p_y, double moveSpeedX,
                                       EntityBaseComponent* target) {
    GBullet* bullet = bulletCache.take();
    if (bullet) {
        showPixelArt(bullet->sprite, p_textureId);
        bullet->sprite.setPosition(p_x, p_y);
        bullet->x = p_x;
        bullet->y = p_y;
        bullet->moveSpeedX = moveSpeedX;
        bullet->target = target;
    }
    return bullet;
}

// Several bullets may be under way to the same entity, so the loop does not stop at the first.
// They fly on to the end of the lane.
void GameWorldScript::forgetTarget(const EntityBaseComponent& entity) {
    for (GBullet* bullet : bulletCache.active()) {
        if (bullet->target == &entity) {
            bullet->target = nullptr;
        }
    }
}

void GameWorldScript::returnDecal(Decal& decal) {
    putAway(decal.sprite);
    decalCache.giveBack(decal);
}

void GameWorldScript::returnFrameClip(Prop& prop) {
    putAway(prop.animator->clip);
    gmcaCache.giveBack(prop);
}

void GameWorldScript::returnCoin(GCoin& coin) {
    coin.sprite.visible = false;
    coinCache.giveBack(coin);
}

void GameWorldScript::returnBullet(GBullet& bullet) {
    bullet.sprite.visible = false;
    // forgetTarget looks only at active bullets, so one that rests in the pool must not keep a
    // pointer to an entity.
    bullet.target = nullptr;
    bulletCache.giveBack(bullet);
}

const MemberTable& GameWorldScript::members() const {
    using Self = GameWorldScript;
    constexpr CoinFlight POP;
    // Scripts pass plain numbers, which are put together into a CoinFlight here; their order must
    // match its fields. The plus sign turns the lambda into a function pointer.
    const auto launchCoin = +[](Self& self, std::string_view textureId, double x, double y, double speedX,
                                double speedY, double dampingX, double dampingY, double lifeDamping, double gravity) {
        return self.createCoin(textureId, x, y, speedX, {speedY, dampingX, dampingY, lifeDamping, gravity});
    };
    // Built at the first call and shared by all objects of the class. The values after a method
    // are the defaults of its last parameters: five zeros for createDecal stand for pivot, speed,
    // cycle and layer mode.
    static const MemberTable table = Members<Self>("GameWorldScript")
                                         .field("logic", &Self::logic)
                                         .field("node", &Self::node)
                                         .field("bgLayer", &Self::bgLayer)
                                         .field("groundLayer", &Self::groundLayer)
                                         .field("layerArr", &Self::layerArr)
                                         .field("playerLayer", &Self::playerLayer)
                                         .field("overLayer", &Self::overLayer)
                                         .field("cameraX", &Self::cameraX)
                                         .field("cameraY", &Self::cameraY)
                                         .field("backgroundName", &Self::backgroundName)
                                         .field("baseTileName", &Self::baseTileName)
                                         .field("baseTile2Name", &Self::baseTile2Name)
                                         .field("pathTileName", &Self::pathTileName)
                                         .field("baseTilePivotX", &Self::baseTilePivotX)
                                         .field("baseTilePivotY", &Self::baseTilePivotY)
                                         .field("baseTileWidth", &Self::baseTileWidth)
                                         .field("baseTileHeight", &Self::baseTileHeight)
                                         .field("moveSpeed", &Self::moveSpeed)
                                         .field("baseTile2Mode", &Self::baseTile2Mode)
                                         .method("init", &Self::init)
                                         .method("create", &Self::create)
                                         .method("clear", &Self::clear)
                                         .method("update", &Self::update)
                                         .method("destroy", &Self::destroy)
                                         .method("createDecal", &Self::createDecal, 0, 0, 0, 0, 0)
                                         .method("createFrameClip", &Self::createFrameClip, 0, 0, 0, 0, 0)
                                         .method("createCoin", launchCoin, 0, POP.moveSpeedY, POP.moveSpeedXDamping,
                                                 POP.moveSpeedYDamping, POP.alphaSpeedDamping, POP.gravity)
                                         .method("createBullet", &Self::createBullet, nullptr)
                                         .method("createGFrameAnimator", &Self::createGFrameAnimator, nullptr, nullptr)
                                         .method("addDecal", &Self::addDecal, 0, 0);
    return table;
}

} // namespace pelvorn

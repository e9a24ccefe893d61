/*
 * Fills a pool with sprites that hang under one parent from the start, so a launch only takes one
 * out, and a landing hides it and gives it back.
 */
#include "game/components/gui/base/FlyingSprites.h"

namespace pelvorn {

namespace {

constexpr double START_SPEED_Y = -16;
constexpr double SPEED_Y_DAMPING = 0.85;

} // namespace

void FlyingSprites::build(SceneNode& parent, int count, double lifeDamping) {
    pool_.clear();
    for (int i = 0; i < count; ++i) {
        GCoin& coin = pool_.add();
        coin.moveSpeedYDef = START_SPEED_Y;
        coin.moveSpeedYDamping = SPEED_Y_DAMPING;
        coin.alphaSpeedDamping = lifeDamping;
        parent.addChild(coin.sprite);
    }
}

GCoin* FlyingSprites::launch(std::string_view textureId, double x, double y, double speedX, double speedY) {
    GCoin* coin = pool_.take();
    if (coin) {
        coin->launch(textureId, x, y, speedX, speedY);
    }
    return coin;
}

void FlyingSprites::land(GCoin& coin) {
    coin.sprite.visible = false;
    pool_.giveBack(coin);
}

void FlyingSprites::landAll() {
    // Each `land` gives a coin back in the middle of this walk, so `forEachActive` has to allow
    // for active coins leaving as it goes.
    pool_.forEachActive([this](GCoin& coin) { land(coin); });
}

} // namespace pelvorn

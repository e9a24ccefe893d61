#pragma once

#include "game/Pool.h"
#include "game/components/gpu/ScriptAnimators.h"
#include "game/scripts/GBullet.h"
#include "game/scripts/GCoin.h"
#include "game/scripts/Ground.h"

namespace pelvorn {

class LogicComponent;

/// How a coin flies, apart from its speed along the lane. The defaults pop it straight up for a moment.
struct CoinFlight {
    double moveSpeedY = -20;
    double moveSpeedXDamping = 1;
    double moveSpeedYDamping = 0.8;
    double alphaSpeedDamping = 0.9;
    double gravity = 0;
};

/// The world's scene: background, ground, depth layers, scenery, and the coins and bullets in flight. A world's
/// script sets the fields, has it created, and places the scenery. Whatever finds its pool empty is left out.
class GameWorldScript : public HostObject, public Ground, public ScriptAnimators {
public:
    static constexpr int DEPTH_LAYERS = 7;

    LogicComponent* logic;
    /// In drawing order. `node` holds the layers after it; `bgLayer` is not scaled with them.
    SceneNode bgLayer;
    SceneNode node;
    SceneNode groundLayer;
    SceneNode playerLayer;
    std::array<SceneNode, DEPTH_LAYERS> layerArr;
    SceneNode overLayer;

    double cameraX = 0;
    double cameraY = -45;
    std::string backgroundName;

    explicit GameWorldScript(LogicComponent& owner) : logic(&owner) {}

    /// Builds the layers and pools, once the GPU is ready.
    void init();
    /// Lays the scene out from the fields, once until the next `clear`.
    void create();
    void clear();
    void update(double dt);
    void destroy();

    /// While the ground scrolls, scenery moves by its own `moveSpeed` and jumps back every `moveCycleDistance`.
    /// `layerMode` 0 picks the depth layer by `p_y`, a positive mode the over layer, a negative one the backmost.
    SceneSprite* createDecal(std::string_view p_textureId, double p_x, double p_y, double piv_x = 0, double piv_y = 0,
                             double moveSpeed = 0, double moveCycleDistance = 0, int layerMode = 0);
    /// The same for a prop; here `p_textureId` names one of the prop animations, which starts to play.
    GFrameAnimator* createFrameClip(std::string_view p_textureId, double p_x, double p_y, double piv_x = 0,
                                    double piv_y = 0, double moveSpeed = 0, double moveCycleDistance = 0,
                                    int layerMode = 0);
    GCoin* createCoin(std::string_view p_textureId, double p_x, double p_y, double moveSpeedX = 0,
                      const CoinFlight& flight = {});
    GBullet* createBullet(std::string_view p_textureId, double p_x, double p_y, double moveSpeedX,
                          EntityBaseComponent* target);
    void addDecal(std::string_view /*p_textureId*/, int /*p_x*/, int /*p_y*/, int /*p_pivotX*/, int /*p_pivotY*/) {}

    /// For an entity that is being destroyed: the bullets that fly at it fly on without it.
    void forgetTarget(const EntityBaseComponent& entity);

    const MemberTable& members() const override;

private:
    /// How one piece of scenery moves.
    struct Drift {
        double speed = 0;
        double cycleDistance = 0;
        double offset = 0;

        void move(SceneNode& scenery);
    };
    struct Decal {
        SceneSprite sprite;
        Drift drift;
    };
    struct Prop {
        std::unique_ptr<GFrameAnimator> animator;
        Drift drift;
    };

    void layersInit();
    void poolInit();
    void placeWorldNode();
    void stretchBackground();
    void placeScenery(SceneNode& scenery, double x, double y, double pivotX, double pivotY, int layerMode);
    void updateScenery();
    void returnDecal(Decal& decal);
    void returnFrameClip(Prop& prop);
    void returnCoin(GCoin& coin);
    void returnBullet(GBullet& bullet);

    bool created = false;
    SceneSprite bg_gs;
    Pool<Decal> decalCache;
    Pool<Prop> gmcaCache;
    Pool<GCoin> coinCache;
    Pool<GBullet> bulletCache;
};

} // namespace pelvorn

-- The scene that world scripts build: tiles, depth, scrolling, coins and bullets.
local arena = require "lib.arena"
local check = require "lib.check"
local game = require "lib.game"

arena.load()
local world = logic().gameWorld
local A, B = "world_cowboy_atlas_bonus_red", "world_cowboy_atlas_bonus_blue"

local function build(fields)
    world:clear()
    world.baseTileName, world.baseTileWidth, world.baseTileHeight = A, 126, 53
    for name, value in pairs(fields) do world[name] = value end
    world:create()
    step()
end

for mode, expected in pairs({[0] = "ABA BAB", "BAB BAB", "BBB AAA"}) do
    build({baseTile2Name = B, baseTile2Mode = mode})
    local tiles, letters = sprites(), ""
    for _, index in ipairs({1, 2, 3, 12, 13, 14}) do letters = letters .. (tiles[index].id == A and "A" or "B") end
    check.equal(letters, expected:gsub(" ", ""), "pattern " .. mode)
end

build({})
for y, layer in pairs({[0] = 3, [26.5] = 4, [-26.5] = 3, [80] = 5, [200] = 6, [-300] = 0}) do
    check.equal(world:createDecal(A, 0, y, 0, 500).parent, world.layerArr[layer + 1], "the layer at " .. y)
end
check.equal(world:createDecal(A, 0, 0, 0, 0, 0, 0, 1).parent, world.overLayer)
check.equal(world:createDecal(A, 0, 0, 0, 0, 0, 0, -1).parent, world.layerArr[1])
for _ = 9, 50 do check.that(world:createDecal(A, 0, 0)) end
check.equal(world:createDecal(A, 0, 0), nil, "the pool is empty")

build({})
local tileX = sprites()[1].x
local decal = world:createDecal(B, 10, 0, 0, 0, 1, 100)
step(5)
check.equal(decal.x, 10, "nothing moves while the ground stands")
world.moveSpeed = 1
step(102)
check.equal(decal.x, 12)
step(25)
check.equal(sprites()[1].x, tileX + 1, "the ground wraps on its 127th update")

local function lifeOf(flier)
    return game.waitFor(function() return not flier.sprite.visible end)
end
check.equal(lifeOf(world:createCoin(A, 0, 0)), 12)
check.equal(lifeOf(world:createCoin(A, 0, 0, 8, -10, 1, 0.98, 0.98, 0.5)), 60)
check.equal(lifeOf(world:createBullet(A, 286, 0, -200)), 4)

local blinker = world:createGFrameAnimator(world.overLayer, {{name = "blink", frames = {B, A}, frameRate = 1}})
check.equal(blinker.clip.textureId, B)
world:clear()
check.equal(blinker.clip.parent, nil)

-- An animator that a script borrows comes as a new one, whatever the last world did with it.
local AS_NEW = {frame = 0, speed = 1, currentAnimationName = "", currentAnimationID = -1,
                currentAnimationTotalFrames = -1, ["repeat"] = false, isPlay = false, filteringType = 0}
build({})
local used = world:createGFrameAnimator(world.overLayer, {{name = "blink", frames = {B, A}, frameRate = 3}})
used.filteringType, used.speed = 1, 5
used:playAnimation("blink", function() end)
used:addFrameCallback(1, function() end)
used:update(0.5)
used.clip.x, used.clip.alpha, used.clip.mouseEnabled, used.clip.mouseChildren = 40, 0.5, true, false
world:clear()
local lent, fresh = world:createGFrameAnimator(), world:createGFrameAnimator()
check.equal(lent, used, "the pool lends its animators again")
for name, value in pairs(AS_NEW) do
    check.equal(lent[name], value, name)
    check.equal(fresh[name], value, name)
end
check.equal(lent.currentAnimationCallback, nil)
check.equal(#lent.animationNameArr + #lent.frameCallbackIDArr, 0)
for _, name in ipairs({"x", "y", "alpha", "scaleX", "visible", "mouseEnabled", "mouseChildren", "textureId", "parent"}) do
    check.equal(lent.clip[name], fresh.clip[name], "clip." .. name)
end

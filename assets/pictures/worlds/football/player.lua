-- The limbs and the ball, which everyone on the pitch shares.

local scene = require "world.scene"
local P = require "palette"

local player = {WIDTH = 52}

player.BALL = grid([[
    ...kkkkk
    ..kwwnnwk
    .kwwwwwwgk
    knwwwnwwwnk
    knwwnnnwwnk
    kwwwnnnwwgk
    kwwwwwwwggk
    kwnnwwwnngk
    .knnwggnnk
    ..kgggggk
    ...kkkkk
]], P)

local RAMPS = {
    [P.b] = {P.B, P.c}, [P.s] = {P.S, P.t}, [P.w] = {P.w, P.g}, [P.r] = {P.R, P.q}, [P.v] = {P.V, P.u},
    [P.y] = {P.Y, P.o}, [P.n] = {P.N, P.n}, [P.h] = {P.H, P.h},
}

local function limb(draw)
    return scene.inked(player.WIDTH, scene.ACTOR_HEIGHT, function(c)
        draw(c)
        return c:light{ramps = RAMPS}
    end)
end

--- An arm in a `kit`, by its shoulder, elbow and fist.
function player.arm(kit, joints)
    local x1, y1, x2, y2, x3, y3 = table.unpack(joints)
    return limb(function(c)
        c:lines(joints, kit.skin, kit.girth):circle(x3 + 0.5, y3 + 0.5, kit.girth / 2 + 0.6, kit.skin)
        c:line(x1, y1, (x1 + x2) // 2, (y1 + y2) // 2, kit.sleeve, kit.girth + 1)
    end)
end

--- A leg in a `kit`, by its hip, knee, ankle and toe.
function player.leg(kit, joints)
    local x1, y1, x2, y2, x3, y3, x4, y4 = table.unpack(joints)
    return limb(function(c)
        c:line(x1, y1, x2, y2, kit.skin, kit.girth):line(x2, y2, x3, y3, kit.sock, 3)
        c:line(x3, y3, x4, y4, kit.boot, 3)
        c:line(x1, y1, (3 * x1 + x2) // 4, (3 * y1 + y2) // 4, kit.shorts, kit.girth + 2)
    end)
end

--- A whole figure. The pose has `farArm`, `farLeg`, `nearLeg` and `nearArm` as joints, and `torso` and `head` as
--- a canvas and its place.
function player.figure(kit, pose)
    local image = player.arm(kit, pose.farArm):stamp(player.leg(kit, pose.farLeg)):stamp(player.leg(kit, pose.nearLeg))
    return image:stamp(table.unpack(pose.torso)):stamp(player.arm(kit, pose.nearArm)):stamp(table.unpack(pose.head))
end

return player

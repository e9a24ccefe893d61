-- The powder keg. It rolls to the right with its lid towards the player, an eighth of a turn a frame.

local scene = require "world.scene"
local P = require "palette"

local SIZE, FRAMES, STAVES = scene.ACTOR_HEIGHT, 8, 11
local LID_X, LID_Y, LID_RADIUS = 28.5, 29.5, 11.6
local DEPTH_X, DEPTH_Y, BULGE = -10, -8, 1.6
local WOOD, IRON = {P.u, P.v, P.h, P.k}, {P.m, P.e, P.n}

local SKULL = grid([[
    ...wwwww
    ..wwwwwww
    .wwwwwwwww
    .wkkwwwkkw
    .wkkkwkkkw
    .wwkkwkkww
    ..wwwkwww
    ...wwwww
    ...wkwkw
    ...wkwkw
    ...........
]], P)
local TILTED_SKULL = grid([[
    ....wwww
    ...wwwwwww
    ..wwkkwwww
    ..wkkkwwwww
    ..wwkkwwwww
    .wwwwwkkkww
    wkwwkwkkkww
    kwwwwwwkww
    .wkwwwwww
    ..wkw
    ...w
]], P)

--- The side at `depth`, from 0 at the lid to 1 at the far end, where it faces `angle`.
local function sideColour(depth, angle, turned)
    local facing = math.cos(angle - math.rad(-115))
    local tone = facing > 0.85 and 1 or facing > 0.1 and 2 or 3
    if depth > 0.16 and depth < 0.32 or depth > 0.7 and depth < 0.86 then return IRON[tone] end
    local seam = (angle - turned) / (2 * math.pi) * STAVES % 1 < 0.17
    return WOOD[seam and math.min(tone + 2, #WOOD) or tone]
end

local function side(turned)
    local image = canvas(SIZE, SIZE)
    for step = 24, 0, -1 do
        local depth = step / 24
        local cx, cy = LID_X + DEPTH_X * depth, LID_Y + DEPTH_Y * depth
        image:circle(cx, cy, LID_RADIUS + BULGE * math.sin(depth * math.pi), function(x, y)
            return sideColour(depth, math.atan(y + 0.5 - cy, x + 0.5 - cx), turned)
        end)
    end
    return image
end

--- The lid's boards, which turn with it.
local function boards(turned)
    return function(x, y)
        local across = (x + 0.5 - LID_X) * math.cos(turned) + (y + 0.5 - LID_Y) * math.sin(turned)
        return (across + 0.5) % 6 < 1 and P.j or P.h
    end
end

local function keg(frame)
    local turned = frame * 2 * math.pi / FRAMES
    local image = side(turned)
    image:circle(LID_X, LID_Y, LID_RADIUS + 0.8, P.k):circle(LID_X, LID_Y, LID_RADIUS, P.u)
    image:circle(LID_X - 0.5, LID_Y - 0.5, LID_RADIUS - 0.8, P.W):circle(LID_X, LID_Y, LID_RADIUS - 2, P.k)
    image:circle(LID_X + 0.6, LID_Y + 0.6, LID_RADIUS - 2.8, boards(turned))
    local skull = (frame % 2 == 0 and SKULL or TILTED_SKULL):turn(frame // 2)
    return image:stamp(skull, LID_X, LID_Y, {centre = true}):outline(P.k)
end

local frames = {}
for frame = 1, FRAMES do
    frames[frame] = actor("barrel_rolling_frame" .. frame, keg(frame - 1):shift(0, frame % 4 == 2 and -1 or 0),
        {shadow = {25, scene.FEET - 3, 18, 5}, wos = true, hit = true})
end
return frames

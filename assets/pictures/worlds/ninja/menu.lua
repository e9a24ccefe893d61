-- The menu's card: a spirit breaks into the yard under the moon.

local scene = require "world.scene"
local P = require "palette"
local distance = require "distance"
local garden = require "garden"
local ground = require "ground"
local spirit = require "spirit"
local temple = require "temple"

require "portrait"

local view = scene.backdrop(P.sky, 56, P.gravel):stamp(distance.stars):stamp(distance.moon, 41, -12)
for x = 0, view.w, ground.lane.w do view:stamp(ground.lane, x, 80) end
card(scene.arrange(view, {
    {distance.cloud, 128, 17}, {distance.hills, 82, 66}, {distance.pagoda, 22, 84}, {temple.wall, 82, 78},
    {garden.cherry_tree, 148, 80}, {garden.stone_lantern, 128, 102}, {spirit, 24, 95},
}))

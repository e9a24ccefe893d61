-- The menu's card: a gangster runs out of the neon light.

local scene = require "world.scene"
local P = require "palette"
local gangster = require "gangster"
local ground = require "ground"
local skyline = require "skyline"
local street = require "street"
local vehicles = require "vehicles"

require "portrait"

card(scene.arrange(scene.backdrop(P.sky, 56, P.asphalt), {
    {skyline.searchlights, 76, 70}, {skyline.far_towers, 92, 84},
    {skyline.near_towers, 110, 80}, {ground.pavement, 82, 85}, {street.hotel, 10, 70}, {street.club, 142, 70},
    {ground.pink_reflection, 140, 146}, {ground.lamp_reflection, 94, 168}, {street.lamp, 94, 80},
    {vehicles.parked:flipX(), 152, 97}, {gangster, 23, 99},
}))

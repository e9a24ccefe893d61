-- The menu's card: a full house, and two defenders closing in.

local scene = require "world.scene"
local P = require "palette"
local defender = require "defender"
local ground = require "ground"
local skyline = require "skyline"
local stands = require "stands"

require "portrait"

local upperRows = stands.block:crop(0, 0, 80, 36)

local view = scene.backdrop(P.sky, 40, P.grass)
for x = 0, view.w, 44 do view:rect(x, 40, 22, 60, P.grassDark) end
for x = 0, view.w, ground.lane.w do view:stamp(ground.lane, x, 84) end
view:rect(0, 79, view.w, 1, P.chalk)
card(scene.arrange(view, {
    {skyline.sun, 46, 28}, {skyline.town, 82, 46}, {skyline.floodlight, 19, 68}, {skyline.blimp, 128, 26},
    {upperRows, 0, 63}, {upperRows, 80, 63}, {upperRows, 160, 63}, {stands.banner, 141, 56},
    {stands.hoardings, 80, 75}, {stands.hoardings, 240, 75}, {defender.run1, 24, 99},
    {defender.run2, 144, 99, flipX = true},
}))

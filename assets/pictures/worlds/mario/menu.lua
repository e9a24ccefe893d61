-- The menu's card: a beetle on its way to the cabbages, watched by a mole.

local scene = require "world.scene"
local P = require "palette"
local beetle = require "beetle"
local distance = require "distance"
local ground = require "ground"
local mole = require "moles"
local plot = require "plot"

require "portrait"

local view = scene.backdrop(P.sky, 48, P.grass)
for x = 0, view.w, ground.lane.w do view:stamp(ground.lane, x, 78) end
card(scene.arrange(view, {
    {distance.cloud, 62, 21}, {distance.swallows, 104, 14}, {distance.hills, 82, 62}, {plot.fence, 82, 63},
    {plot.greenhouse, 146, 72}, {plot.sunflowers, 20, 66}, {beetle, 24, 98}, {mole, 143, 100},
}))

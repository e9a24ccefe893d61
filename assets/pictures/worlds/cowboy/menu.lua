-- The menu's card: the street at the moment the kegs come.

local scene = require "world.scene"
local P = require "palette"
local barrels = require "barrel"
local distance = require "distance"
local ground = require "ground"
local props = require "props"
local town = require "town"

require "portrait"

local view = scene.backdrop(P.sky, 48, P.sand)
for x = 0, view.w, ground.lane.w do view:stamp(ground.lane, x, 78) end
card(scene.arrange(view, {
    {distance.sun, 44, 32}, {distance.cloud_long, 86, 19}, {distance.range, 82, 60}, {distance.mesa, 62, 52},
    {props.saguaro, 14, 55}, {props.fence, 24, 62}, {town.saloon, 136, 82},
    {barrels[1], 22, 99}, {props.prickly_pear, 152, 102}, {props.steer_skull, 128, 97},
}))

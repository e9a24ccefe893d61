-- The interface's atlas. Most pictures are untrimmed: the pages lay out and take taps by their size.

local S = require "interface.style"
local brand = require "interface.brand"
local caption = require "interface.caption"

require "buttons"
require "numerals"
require "hud"
require "shop"
require "piggy"

tile("shop_bg", canvas(2, 2):fill(S.WHITE))
tile("preloader_bg", canvas(2, 2):fill(S.CORAL))
tile("logo", S.drawCentred(240, 240, brand.emblem()))
tile("splashscreen_txt", S.drawCentred(380, 160, brand.title()))

for _, language in ipairs((require "interface.languages")) do
    tile("lang_" .. language.code, caption(language.name, language, {w = 360, h = 44, size = 28, plate = true}))
end

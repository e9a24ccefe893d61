-- What remains of the temple's forecourt, and the animals that have moved in.

local scene = require "world.scene"
local P = require "palette"
local masonry = require "masonry"
local plants = require "plants"

local ruins = {}
local function add(name, image)
    ruins[name] = scene.standing(name, image:shadow(image.w / 2, image.h - 3, image.w / 2, 3, P.shade))
end

local TOUCAN = grid([[
    ...kkkkkkkk
    .kkYYyykwwnk
    kRyyyyykwknnk
    kqkoooRkwwnnk
    .k.kkkkYYwnnnk
    ......kYYnnmnk
    ......kYnnmnnk
    .......knnmnnk
    .......krnnnnk
    ........ykyknnk
    ............kk
]], P)
local MONKEY = grid([[
    ...kkkkkk
    .kkHHHHHhkk
    kSkHSSHSShSk
    kskSkSSkShsk
    .kkSSSSSskk...kk
    ..kSSttSsk...kHHk
    .k.kkkkkk....khkHk
    kykkHHHHhk....kkHk
    kySHHSSHHhk....kHk
    .kykkSShHhk...kHk
    ..kHHkSHHhhkkkHk
    .kSSkkSSkhhHHHk
    ..kk..kk.kkkkk
]], P)

local head = masonry.wall(canvas(56, 56), "M5 41H51V53H5Z", 3)
masonry.face(head, 10, 2, P.WATER)
add("head", plants.fern(plants.vine(plants.vine(head, 14, 3, 20), 40, 3, 12), 44, 53, 10))

local arch = masonry.wall(canvas(76, 70), "M6 24H20V67H6ZM52 40L58 34L62 38L66 36V67H52Z", 5)
masonry.frieze(masonry.frieze(arch, 2, 16, 39), 28, 58, 21):stamp(MONKEY, 12, 3)
add("arch", plants.fern(plants.vine(plants.vine(arch, 26, 25, 18), 36, 25, 10), 14, 67, 12))

local pillar = masonry.wall(canvas(28, 52), "M7 20H21V49H7Z", 8)
add("pillar", plants.vine(masonry.frieze(pillar, 3, 12, 21), 9, 21, 20):stamp(TOUCAN, 4, 1))

local altar = masonry.frieze(masonry.wall(canvas(60, 44), "M3 33H57V41H3Z", 2), 6, 24, 48)
masonry.brazier(masonry.brazier(altar, 12, 24), 48, 24)
add("altar", altar:stamp(grid([[
    .k..kkk..k
    kYkkYYykkyk
    kYYYYyyyyok
    .kYYyyyyok
    .kYckyckok
    .kYyyoyyok
    .kykkkkkok
    ..kyyyook
    .kYYyyyyok
    kYkYyCyokok
    kykyyyookok
    .kYyokyyok
    kYyyokyyook
]], P), 25, 10))

local rubble = masonry.frieze(canvas(40, 16), 2, 4, 21)
add("rubble", masonry.carve(rubble, "M26 13L27 8L34 7L37 13Z", P.STONE, 2):rect(4, 4, 8, 2, P.l))

local pond = canvas(56, 18):ellipse(28, 9, 27, 8, P.grassDark):ellipse(28, 9, 24, 6, P.d):ellipse(28, 10, 23, 5, P.c)
pond:rect(22, 12, 9, 1, P.C):rect(33, 8, 6, 1, P.C):ellipse(15, 10, 5, 2, P.l):ellipse(42, 11, 4, 2, P.l)
scene.standing("pond", pond:stamp(grid("..w w.w.w .SwS", P), 13, 7))
return ruins

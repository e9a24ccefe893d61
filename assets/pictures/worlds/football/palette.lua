-- The football world's colours. Single letters are for grids, from light to dark within a material.

return {
    k = require("world.scene").INK,
    w = 0xFFFFFF, g = 0xC9D2EA, e = 0x8E98BC, -- white cloth, paint and steel
    R = 0xFF9468, r = 0xF4503C, q = 0xB82E44, -- the home side's red
    N = 0x4C68B8, n = 0x2E3C7C, -- navy
    V = 0xB47AE8, v = 0x7F45C4, u = 0x4E2A8A, -- the visitors' violet
    Y = 0xFFF3A8, y = 0xFFC93C, o = 0xD9822B, -- gold
    B = 0xE0A068, b = 0xC07C4C, c = 0x925436, -- brown skin
    S = 0xFFDDB8, s = 0xF5B88C, t = 0xD0845F, -- fair skin
    H = 0x74505A, h = 0x472C3C, -- dark hair and leather
    A = 0xB8F0F4, a = 0x48C4D0, d = 0x25849C, -- glass

    sky = {0x46A4E8, 0x5CB6F0, 0x78C8F4, 0x9AD9F7, 0xC0EAF8},
    grass = 0x4CA64C, grassDark = 0x459E4B, blade = 0x5CB452, worn = 0x9CB45C, chalk = 0xE2F4D4,
    terrace = 0x3C4674, step = 0x505C8C, haze = 0xA4BCE0,
}

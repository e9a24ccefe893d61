-- A city night after rain, lit by street lamps and neon. Single letters are for grids: the capital is the lit tone.

local P = {
    k = 0x160A14,
    w = 0xFFF8EC, g = 0xC4B4C0, -- linen and paint
    S = 0xFFD2A0, s = 0xF0A478, t = 0xBC6C58, z = 0xD09884, -- skin and stubble
    C = 0xFFE0A0, c = 0xE0AC64, d = 0xA86C44, -- the trench coat
    H = 0xB8784C, h = 0x84503C, j = 0x4C2830, -- felt and leather
    B = 0xB4D4FC, b = 0x6490DC, n = 0x4058A8, -- pinstripes
    R = 0xFF7860, r = 0xE03440, q = 0x8C1C38, -- red
    Y = 0xFFF3B0, y = 0xFFC850, o = 0xE88438, -- lamplight and brass
    M = 0xE4E4F0, m = 0x9890A8, e = 0x504458, x = 0x2C2030, -- steel

    pink = 0xFF4C9C, mint = 0x48F0C8, amber = 0xFFA838,
    asphalt = 0x3C2A34, worn = 0x30212C, sheen = 0x48343C, marking = 0x80645C, gloom = 0x20141E,
    pavement = 0x70504C, pavementLight = 0x94705C, pavementDark = 0x543A40,
    far = 0x6C3460, near = 0x4C2040, glass = 0x2C1C34,
    shade = alpha(0x100410, 0.4),
    sky = {0x2C122E, 0x381634, 0x461A3A, 0x582040, 0x6E2844, 0x883448, 0xA4444A, 0xC05C4C},
}

-- Materials, as {light, base, shade}.
P.COAT, P.FELT, P.SKIN, P.LINEN = {P.C, P.c, P.d}, {P.H, P.h, P.j}, {P.S, P.s, P.t}, {P.w, P.w, P.g}
P.BRICK, P.SOOT = {0x9C4C40, 0x803838, 0x5C2830}, {0x64405C, 0x50304C, 0x3C223C}
P.STONE, P.CHROME = {0xD0A480, 0xA07864, 0x6C4C4C}, {0xE8D4C4, 0xB098A0, 0x74607C}
P.GREEN, P.WINE = {0x589878, 0x306858, 0x204040}, {0xB84050, 0x7C2440, 0x4C1830}
P.OCHRE, P.IRON = {0xA87450, 0x8C5C44, 0x6C4238}, {P.m, P.e, P.x}

return P

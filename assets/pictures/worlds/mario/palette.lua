-- A summer morning in the kitchen garden. Single letters are for grids: the capital is the lit tone.

local P = {
    k = 0x2B1820,
    w = 0xFFFAEC, g = 0xCFC4CC, -- linen and white paint
    S = 0xFFDCB4, s = 0xF6B88C, t = 0xC87850, -- skin and freckles
    A = 0xF4A060, a = 0xD8703C, b = 0x9C4434, -- terracotta and ginger hair
    Y = 0xFFF0A8, y = 0xF4C850, o = 0xC88C34, -- straw
    W = 0xD4A468, u = 0xA87448, v = 0x6E4638, -- wood
    C = 0x68C8BC, c = 0x349498, d = 0x26607A, -- teal
    V = 0xB08CD8, p = 0x7C54A8, n = 0x48306C, -- plum
    M = 0xDCE6EC, m = 0x9CACC0, e = 0x606888, -- zinc
    L = 0xB4DC6C, l = 0x64AC4C, f = 0x387848, F = 0x24503C, -- leaves
    R = 0xFFA8B0, r = 0xE04848, -- pink and tomato

    grassLight = 0x9CC864, grass = 0x8CBC5C, grassDark = 0x70A450,
    pathLight = 0xD4B484, path = 0xC8A474, pathDark = 0xB89064, soil = 0x7C543C, soilLight = 0x98694A,
    shade = alpha(0x183040, 0.28),
    sky = {0x58A8DC, 0x64B0E0, 0x74BCE4, 0x84C4E8, 0x98D0E8, 0xACDCE8, 0xC0E4E8, 0xD4ECE4, 0xE8F4DC},
}

-- Materials, as {light, base, shade}.
P.SKIN, P.CLAY, P.STRAW, P.WOOD = {P.S, P.s, P.t}, {P.A, P.a, P.b}, {P.Y, P.y, P.o}, {P.W, P.u, P.v}
P.TEAL, P.PLUM, P.ZINC = {P.C, P.c, P.d}, {P.V, P.p, P.n}, {P.M, P.m, P.e}
P.LINEN = {P.w, P.w, P.g}

return P

-- A clear night under the full moon. Single letters are for grids: the capital is the lit tone.

local P = {
    k = 0x120F26,
    w = 0xF8FAFF, g = 0xB4BCE0, -- cloth, bone and steel
    S = 0xFFD8B0, s = 0xF0A880, t = 0xC07060, -- skin
    R = 0xFF7A68, r = 0xE8384C, q = 0x9C2250, -- the ninja's crimson
    Y = 0xFFF3B0, y = 0xFFC850, o = 0xE8843C, -- gold and candlelight
    N = 0x585C98, n = 0x30305E, -- wrappings
    G = 0xD8FFE8, a = 0x6CF0C0, b = 0x28A8A0, -- ghost light
    V = 0xC89CFF, v = 0x8C5CE0, u = 0x55349C, -- manes
    M = 0x98ACD0, m = 0x6A7CA8, e = 0x465282, -- stone
    H = 0x86566A, h = 0x5A3A58, j = 0x33233F, -- timber
    L = 0x74C0A0, l = 0x3C8880, f = 0x235664, d = 0x173650, -- bamboo and moss
    B = 0xFFE0F0, p = 0xF4A4D0, c = 0xC070B0, i = 0x7C4890, -- blossom

    gravel = 0x25345C, raked = 0x202D54, gravelLight = 0x2C3E68,
    slab = 0x3F5682, slabLight = 0x4A648F, slabDark = 0x3A4F7B, joint = 0x30436E, gloom = 0x182044,
    far = 0x2C5488, farLight = 0x3C6C9C, near = 0x1F3C6C, mist = 0x5890B4,
    shade = alpha(0x0C0C28, 0.35),
    sky = {0x131C48, 0x162454, 0x1A2E62, 0x1E3A70, 0x24487E, 0x2C588C, 0x366C9A, 0x4480A6},
}

-- Materials, as {light, base, shade}.
P.SUIT, P.GOLD, P.WRAP, P.LINEN = {P.R, P.r, P.q}, {P.Y, P.y, P.o}, {0x7C80B8, P.N, P.n}, {P.w, P.w, P.g}
P.STONE, P.TIMBER, P.LACQUER = {P.M, P.m, P.e}, {P.H, P.h, P.j}, {0xD86468, 0xA83C58, 0x6C2850}
P.TILES, P.SLATE = {0x6CB0C0, 0x36708C, 0x244870}, {0x8088C0, 0x484C88, 0x2E3062}
P.BLOSSOM, P.LEAVES = {P.B, P.p, P.c, P.i}, {P.L, P.l, P.f, P.d}

return P

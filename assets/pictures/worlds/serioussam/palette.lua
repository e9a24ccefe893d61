-- A misty morning in the jungle. Single letters are for grids: the capital is the lit tone.

local P = {
    k = 0x1C1C24,
    w = 0xFFF8E8, g = 0xD4C8B0, -- canvas and the whites of eyes
    S = 0xFFD0A4, s = 0xECA078, t = 0xBC6C54, -- skin
    A = 0xF4E4B0, a = 0xD4B478, b = 0x9C7C54, -- khaki
    H = 0x9C6840, h = 0x68402C, -- leather and bark
    R = 0xFC8048, r = 0xD84434, q = 0x902838, -- red
    Y = 0xFFF4A8, y = 0xFCC43C, o = 0xC87C28, -- brass
    C = 0xA8F4E4, c = 0x44BCC0, d = 0x28749C, -- water and jade
    M = 0x9CA8CC, m = 0x505878, n = 0x30344C, -- iron
    L = 0xA8D850, l = 0x58A444, f = 0x2C7444, F = 0x1C4C40, -- leaves

    stoneLight = 0xD0CCA0, stone = 0xA0A484, stoneShade = 0x6C7C70, joint = 0x4C5C58,
    grassLight = 0x78AC54, grass = 0x689C4C, grassDark = 0x588C48,
    slabLight = 0xB8B480, slab = 0xACA878, slabDark = 0xA09E70, slabJoint = 0x848C5C,
    shade = alpha(0x102C30, 0.32),
    sky = {0x58B4B8, 0x68BCBC, 0x7CC8BC, 0x94D4BC, 0xB0E0BC, 0xCCE8B8, 0xE8F0B8, 0xF8F4C4},
}

P.SKIN, P.KHAKI, P.LEATHER, P.RED = {P.S, P.s, P.t}, {P.A, P.a, P.b}, {P.b, P.H, P.h}, {P.R, P.r, P.q}
P.BRASS, P.WATER, P.IRON = {P.Y, P.y, P.o}, {P.C, P.c, P.d}, {P.M, P.m, P.n}
P.LEAF, P.DARK_LEAF, P.STONE = {P.L, P.l, P.f}, {P.l, P.f, P.F}, {P.stoneLight, P.stone, P.stoneShade}
return P

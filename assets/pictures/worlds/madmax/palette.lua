-- Rust and poison at dusk. Single letters are for grids: the capital is the lit tone.

local P = {
    k = 0x1E1226,
    w = 0xFFF4DC, g = 0xCCBCC0, -- bone
    S = 0xFFCC9C, s = 0xE89C70, t = 0xB4644C, -- skin
    H = 0x9C5C40, h = 0x683838, -- leather
    R = 0xF8784C, r = 0xD03C40, q = 0x842444, -- red
    U = 0xD8844C, u = 0xA45438, v = 0x6C3438, -- rust
    Y = 0xFFF0A0, y = 0xFFC034, o = 0xD87C24, -- yellow
    C = 0x98F0E0, c = 0x38A8A8, d = 0x24607C, -- teal
    M = 0xDCDCE8, m = 0x9890AC, e = 0x5C5474, n = 0x383048, -- steel and rubber
    L = 0xE0FF70, l = 0x90DC38, f = 0x449444, -- poison

    asphalt = 0x665872, worn = 0x786880, scuff = 0x84728A, crack = 0x4E4260, paint = 0xC0A474,
    ashLight = 0x8C5460, ash = 0x74445C, ashDark = 0x583450,
    haze = 0xD07070, far = 0xA04C70, middle = 0x683064, dark = 0x4C2454,
    shade = alpha(0x140820, 0.4),
    sky = {0x281848, 0x381C58, 0x502064, 0x70286C, 0x983070, 0xC4406C, 0xE86060, 0xF88C54, 0xF4BC54, 0xD8E068},
}

P.BONE, P.SKIN, P.LEATHER, P.RED = {P.w, P.w, P.g}, {P.S, P.s, P.t}, {P.U, P.H, P.h}, {P.R, P.r, P.q}
P.RUST, P.YELLOW, P.TEAL = {P.U, P.u, P.v}, {P.Y, P.y, P.o}, {P.C, P.c, P.d}
P.STEEL, P.IRON, P.POISON = {P.M, P.m, P.e}, {P.m, P.e, P.n}, {P.L, P.l, P.f}
return P

-- Late afternoon in the desert. Single letters are for grids: the capital is the lit tone.

return {
    k = 0x2B1820,
    w = 0xFFF6E4, g = 0xC9B8B8, -- whitewash, bone and whiskers
    S = 0xFFD2A0, s = 0xF0A878, t = 0xC47456, -- skin
    H = 0x9A6440, h = 0x6E4230, j = 0x4A2A2A, -- leather
    W = 0xDDA05C, u = 0xB87440, v = 0x8A4E34, -- wood
    R = 0xF0704C, r = 0xCC3C38, q = 0x8A2638, -- red
    Y = 0xFFF3A8, y = 0xFFC93C, o = 0xD9822B, -- gold and straw
    C = 0x5CC0B4, c = 0x2E8C94, d = 0x235870, -- teal
    N = 0x56589A, n = 0x38366A, -- denim
    M = 0xE4ECF4, m = 0x98A0BC, e = 0x585674, -- iron
    L = 0x9CBC5C, l = 0x5E944C, f = 0x3A6448, -- cactus

    sandLight = 0xF8D8A0, sand = 0xEFC486, ripple = 0xE6B678, track = 0xE0AA6E, rut = 0xD0955E, sandDark = 0xB97C52,
    rockLight = 0xEEA47C, rock = 0xD88468, rockShade = 0xB06C70, haze = 0xDCACA4, hazeShade = 0xC89CA4,
    shade = alpha(0x5A2440, 0.28),
    sky = {0x4C9CC4, 0x58A8C8, 0x68B4CC, 0x7CC0CC, 0x94CCCC, 0xB0D8C8, 0xCCE0C4, 0xE8E4BC, 0xFCE4B0, 0xFCD8A0},
}

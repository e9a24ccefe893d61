-- The worlds' carousel, and the money that opens it.

local S = require "interface.style"
local coin = require "coin"

local CARD_WIDTH, CARD_HEIGHT, CARD_RADIUS = 330, 200, 9

--- The card's outline, grown by `margin`.
local function screen(margin)
    return S.box(-CARD_WIDTH / 2 - margin, -CARD_HEIGHT / 2 - margin, CARD_WIDTH + 2 * margin,
        CARD_HEIGHT + 2 * margin, CARD_RADIUS + margin)
end

-- The screen is a hole, so that nothing shows through a card as it fades.
local shell = S.box(-196, -107, 392, 214, 30)
tile("shop_phone", S.drawCentred(400, 230, {
    S.inkedLine("M-140-109H-116M-104-109H-80M100-109H136", S.MIST, 3, 2),
    S.line(shell, S.INK, 6),
    S.fill(shell .. screen(1), 0xB9B0D4),
    S.clipped(shell, S.fill(S.box(-197, -108, 393, 210, 30) .. screen(1), 0xF8F5FF)),
    S.line(screen(1), S.INK, 5),
    S.line("M-182-20V20", S.SLATE, 5),
    S.fill(S.circle(-182, -40, 4.5), S.INK), S.fill(S.circle(-183, -41, 1.6), S.SKY),
    S.fill(S.circle(182, 0, 10), S.SLATE), S.fill(S.circle(182, 0, 7.5), S.CORAL),
}))

--- Keeps a hero's feet off the play button, and the padlock off the face.
local PORTRAIT_LIFT = 22

local roundedCard = S.drawCentred(CARD_WIDTH, CARD_HEIGHT, S.fill(screen(0), S.WHITE))

for name, image in pairs(menuPictures()) do
    if name:find("^shop_level_") then
        tile(name, image:map(function(colour, x, y) return colour | (roundedCard:get(x, y) or CLEAR) & CLEAR end))
    else
        sprite(name, image, {origin = {image.w // 2, image.h // 2 + PORTRAIT_LIFT}})
    end
end

local function padlock(shackle)
    local case = S.box(-26, -4, 52, 40, 9)
    return {
        S.inkedLine(shackle, S.MIST, 8, 3), S.at(-1, -1, S.line(shackle, S.WHITE, 3)),
        S.inked(case, S.BRONZE, 3),
        S.clipped(case, {S.at(0, -5, S.fill(case, S.AMBER)), S.at(-5, -7, S.fill(case, S.GOLD))}),
        S.line("M-20 12V6Q-20 2-16 2H-10", S.LEMON, 3.5),
        S.fill(S.circle(0, 11, 6), S.INK), S.soft("M-1 12H1L3 24H-3Z", S.INK, 1.2),
    }
end

tile("lock_on", S.drawCentred(64, 80, padlock("M-15 0V-14A15 15 0 0 1 15-14V0")))
tile("lock_off", S.drawCentred(64, 92, padlock("M-15-20V-22A15 15 0 0 1 15-22V0")))

tile("coin_small", S.drawCentred(32, 32, coin(32)))
tile("coin_big", S.drawCentred(52, 52, coin(52)))
tile("bonus_coin", S.drawCentred(40, 40, coin(40)))

local star, stars = S.star(13, 6.4), {}
for i = 1, 5 do
    stars[i] = S.at(34 * (i - 3), 1, {
        S.soft(star, S.INK, 3.6), S.soft(star, S.GOLD, 1.4),
        S.clipped("M0 0L20-8V20H-15Z", S.soft(star, S.AMBER, 1.4)),
        S.fill(S.circle(-2.5, -3, 1.8), S.LEMON),
    })
end
tile("5stars", S.drawCentred(170, 34, stars))

-- The buttons' symbols, about 56 across around the origin. Each is drawn in `on`, with its cut-outs in `off`.

local S = require "interface.style"

local symbols = {}

local function arrow(degrees)
    return function(on) return S.at(0, 0, S.soft("M0-24L21 0H8V21H-8V0H-21Z", on, 3.5), 1, degrees) end
end

local function speaker(on) return S.soft("M-24-7H-15L-2-18V18L-15 7H-24Z", on, 3) end

local function cross(on, x) return S.at(x, 0, S.line("M-7-7L7 7M7-7L-7 7", on, 6)) end

local function person(colour, grow)
    return S.soft(S.circle(0, -11, 9) .. "M-15 19C-15-1 15-1 15 19Z", colour, grow)
end

symbols.up, symbols.down, symbols.back = arrow(0), arrow(180), arrow(-90)

function symbols.options(on, off)
    return {
        S.around(8, S.soft("M-3.2-25H3.2L5-16H-5Z", on, 2)),
        S.fill(S.circle(0, 0, 20), on), S.fill(S.circle(0, 0, 8.5), off),
    }
end

function symbols.music(on)
    return {
        S.line("M-8 15V-15M17 10V-20", on, 6), S.soft("M-9-17L18-23V-14L-9-8Z", on, 2),
        S.at(-14.5, 16, S.fill(S.ellipse(0, 0, 9.7, 7.8), on), 1, -18),
        S.at(10.5, 11, S.fill(S.ellipse(0, 0, 9.7, 7.8), on), 1, -18),
    }
end

function symbols.music_off(on) return {S.at(-10, -1, symbols.music(on), 0.78), cross(on, 21)} end

function symbols.sound(on) return {speaker(on), S.line(S.arc(13, 0.14, 0.36) .. S.arc(24.5, 0.13, 0.37), on, 5.5)} end

function symbols.sound_off(on) return {speaker(on), cross(on, 18)} end

--- Our community page: people side by side in a speech bubble.
function symbols.facebook(on, off)
    return S.at(0, 0, {
        S.fill(S.box(-28, -26, 56, 42, 14), on), S.soft("M-18 10L-23 28L-2 15Z", on, 1.5),
        S.clipped(S.box(-30, -30, 60, 41, 0), {
            S.at(-13.5, 2, person(off, 0.8), 0.6), S.at(13.5, 2, person(off, 0.8), 0.6),
            S.at(0, 5, {person(on, 3.5), person(off, 0.8)}, 0.74),
        }),
    }, 0.94)
end

--- Our news page: a megaphone that calls out, its bell turned up.
function symbols.twitter(on, off)
    return S.at(-4, 3, {
        S.soft("M-14-5L12-17V17L-14 5Z", on, 2), S.soft("M-7 6L-4 19H3L1 6Z", on, 2.5),
        S.fill(S.box(-25, -7, 10, 14, 3), on),
        S.fill(S.ellipse(12, 0, 6, 19), on), S.fill(S.ellipse(12.8, 0, 3.2, 15), off),
        S.line("M23-14L28-19M25 0H32M23 14L28 19", on, 4.5),
    }, 1.02, -16)
end

function symbols.share(on)
    return {
        S.line("M12-16L-17 0L12 16", on, 5.5),
        S.fill(S.circle(12, -16, 9.5) .. S.circle(-17, 0, 9.5) .. S.circle(12, 16, 9.5), on),
    }
end

function symbols.rateus(on) return S.at(0, 1, S.soft(S.star(26, 12.5), on, 3)) end

function symbols.fire(on)
    return {S.line(S.circle(0, 0, 20), on, 6), S.around(4, S.line("M0-28V-14", on, 6)), S.fill(S.circle(0, 0, 5.5), on)}
end

function symbols.check(on) return S.line("M-19 2L-6 15L20-13", on, 13) end

function symbols.heart(on)
    return S.soft("M0 24C-10 16-25 6-25-7C-25-22-6-24 0-10C6-24 25-22 25-7C25 6 10 16 0 24Z", on, 1.5)
end

function symbols.play(on) return S.soft("M-10-19L22 0L-10 19Z", on, 5) end

function symbols.restart(on)
    return {S.line(S.arc(20, 0.29, 1.08), on, 9.5), S.at(0, 0, S.soft("M-1-31L13-19L-1-8Z", on, 2.2), 1, 32)}
end

function symbols.rating(on, off)
    return {
        S.line("M-14-16H-25C-25-4-19 0-11 2M14-16H25C25-4 19 0 11 2", on, 4.5),
        S.soft("M-14-22H14V-6C14 12-14 12-14-6Z", on, 2),
        S.line("M0 8V20", on, 7), S.soft("M-10 19H10L12 24H-12Z", on, 2),
        S.at(0, -8, S.soft(S.star(7.5, 3.4), off, 0.8)),
    }
end

function symbols.rewarded(on, off)
    return {
        S.line("M-11-26L0-15L11-26", on, 4.5), S.fill(S.box(-26, -15, 52, 39, 8), on),
        S.soft("M-5-4L10 4.5L-5 13Z", off, 2),
    }
end

function symbols.email(on, off)
    return {S.fill(S.box(-26, -19, 52, 38, 6), on), S.line("M-20-12L0 4L20-12", off, 4.5)}
end

function symbols.plus_small(on) return S.line("M-20 0H20M0-20V20", on, 15) end

return symbols

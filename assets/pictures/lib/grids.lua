-- Canvases made from text: palette grids, unsmoothed SVG and sign lettering.

function grid(text, palette)
    local rows, width = {}, 0
    for row in text:gmatch("%S+") do
        rows[#rows + 1] = row
        width = math.max(width, #row)
    end
    local image = canvas(width, #rows)
    for y, row in ipairs(rows) do
        for x = 1, #row do
            local key = row:sub(x, x)
            if key ~= "." then
                local colour = palette[key] or error(("row %d has '%s', which is not in the palette"):format(y, key), 2)
                image:set(x - 1, y - 1, colour)
            end
        end
    end
    return image
end

function pixelSvg(w, h, elements, palette)
    elements = elements:gsub("%$([%w_]+)", function(key)
        return hex(palette and palette[key] or error("$" .. key .. " is not in the palette"))
    end)
    return svg(w, h, '<g shape-rendering="crispEdges">' .. elements .. "</g>"):snap(palette)
end

local SIGN_LETTERS = {
    A = ".#. #.# ### #.# #.#", B = "##. #.# ##. #.# ##.", C = ".## #.. #.. #.. .##", D = "##. #.# #.# #.# ##.",
    E = "### #.. ##. #.. ###", F = "### #.. ##. #.. #..", G = ".## #.. #.# #.# .##", H = "#.# #.# ### #.# #.#",
    I = "### .#. .#. .#. ###", J = "..# ..# ..# #.# .#.", K = "#.# #.# ##. #.# #.#", L = "#.. #.. #.. #.. ###",
    M = "#...# ##.## #.#.# #...# #...#", N = "#..# ##.# #.## #..# #..#", O = "### #.# #.# #.# ###",
    P = "### #.# ### #.. #..", Q = "### #.# #.# ### ..#", R = "##. #.# ##. #.# #.#", S = "### #.. ### ..# ###",
    T = "### .#. .#. .#. .#.", U = "#.# #.# #.# #.# ###", V = "#.# #.# #.# #.# .#.",
    W = "#...# #...# #.#.# #.#.# .#.#.", X = "#.# #.# .#. #.# #.#", Y = "#.# #.# .#. .#. .#.",
    Z = "### ..# .#. #.. ###", ["0"] = "### #.# #.# #.# ###", ["1"] = ".#. ##. .#. .#. ###",
    ["2"] = "### ..# ### #.. ###", ["3"] = "### ..# .## ..# ###", ["4"] = "#.# #.# ### ..# ..#",
    ["5"] = "### #.. ##. ..# ##.", ["6"] = "### #.. ### #.# ###", ["7"] = "### ..# .#. .#. .#.",
    ["8"] = "### #.# ### #.# ###", ["9"] = "### #.# ### ..# ###", [" "] = ".. .. .. .. ..", ["!"] = "# # # . #",
    ["."] = ". . . . #", [":"] = ". # . # .", ["-"] = ".. .. ## .. ..", ["$"] = ".## ##. .#. .## ##.",
}

function lettering(text, colour)
    local image, x = canvas(6 * #text, 5), 0
    for letter in text:upper():gmatch(".") do
        local glyph = grid(SIGN_LETTERS[letter] or error("no sign letter '" .. letter .. "'", 2), {["#"] = colour})
        image:stamp(glyph, x, 0)
        x = x + glyph.w + 1
    end
    return image:crop(0, 0, x - 1, 5)
end

-- Runs before every picture source and defines its globals; assets/README.md describes them.

require "colour"
require "shapes"
require "effects"
require "grids"

local currentAtlas = (SOURCE_IS_WORLD and "world_" or "") .. SOURCE_NAME .. "_atlas"
local defaultScale = SOURCE_IS_WORLD and 2 or 1
local CARD_WIDTH, CARD_HEIGHT = 330, 200
local PORTRAIT_WIDTH, PORTRAIT_HEIGHT = 150, 170

--- Pads a canvas so that the point x, y becomes its centre.
local function centredOn(image, x, y)
    local halfWidth, halfHeight = math.max(x, image.w - x), math.max(y, image.h - y)
    return image:crop(x - halfWidth, y - halfHeight, 2 * halfWidth, 2 * halfHeight)
end

local function inPoints(image, options)
    assert(image, "a picture is missing")
    options = options or {}
    local scale, origin = options.scale or defaultScale, options.origin
    image = image:enlarge(scale)
    return origin and centredOn(image, math.floor(origin[1] * scale), math.floor(origin[2] * scale)) or image
end

function atlas(id) currentAtlas = id end

function sprite(name, image, options)
    emit(currentAtlas, name, inPoints(image, options), not (options and options.trim == false))
    return image
end

function tile(name, image, options)
    return sprite(name, image, {trim = false, scale = options and options.scale})
end

function actor(name, body, options)
    options = options or {}
    local function derived(suffix, image)
        local choice = options[suffix]
        if choice then sprite(choice == true and name .. "_" .. suffix or choice, image, options) end
    end
    local grounded = sprite(name, options.shadow and body:copy():shadow(table.unpack(options.shadow)) or body, options)
    derived("wos", body)
    derived("hit", body:silhouette(0xFFFFFF))
    return grounded
end

function card(image, options)
    image = inPoints(image, options)
    if image.w ~= CARD_WIDTH or image.h ~= CARD_HEIGHT then
        error(("a card is %d x %d points, not %d x %d"):format(CARD_WIDTH, CARD_HEIGHT, image.w, image.h), 2)
    end
    emit("menu", "shop_level_" .. SOURCE_NAME, image)
end

function portrait(image, options)
    image = inPoints(image, options)
    if image.w > PORTRAIT_WIDTH or image.h > PORTRAIT_HEIGHT then
        error(("a portrait is at most %d x %d points, not %d x %d")
            :format(PORTRAIT_WIDTH, PORTRAIT_HEIGHT, image.w, image.h), 2)
    end
    emit("menu", "shop_hero_" .. SOURCE_NAME, image)
end

function single(name, image, options) emit("single", name, inPoints(image, options)) end

function preview(name, image, options) emit("preview", name, inPoints(image, options)) end

-- A misspelt name would otherwise read as nil and quietly draw nothing.
setmetatable(_G, {__index = function(_, name) error("unknown name '" .. tostring(name) .. "'", 2) end})

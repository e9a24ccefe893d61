-- The drones' mothership: an armoured head with a great eye, over one launch tube for each lane.

local scene = require "world.scene"
local P = require "palette"

local WIDTH, HEIGHT = 184, 250
local TUBE_ROWS = {94, 147, 200}
local MOUTH_X, MOUTH_WIDTH, TUBE_RADIUS = 159, 7, 23

local function part(draw) return scene.inked(WIDTH, HEIGHT, draw, P.k) end

--- Bevelled plates in staggered courses, some with lit windows and some with vents.
local function plating(image, seed)
    local pick = random(seed)
    for y = 0, HEIGHT, 13 do
        local x = -pick(0, 20)
        while x < WIDTH do
            local w, fitting = pick(18, 36), pick(4)
            image:rect(x, y, w, 13, P.n):rect(x, y, w - 1, 12, P.e):rect(x, y, w - 1, 1, P.m)
            for left = x + 4, x + w - 7, 4 do
                if fitting == 1 then image:rect(left, y + 5, 2, 3, pick {P.l, P.l, P.L, P.n}) end
                if fitting == 2 and left < x + 16 then image:rect(left, y + 4, 2, 6, P.n) end
            end
            x = x + w
        end
    end
end

--- A cylinder on its side, in `tones` from top to bottom.
local function drum(image, x, middle, w, radius, tones)
    local top = middle - radius
    return image:roundRect(x, top, w, 2 * radius, 3, gradient(tones, 0, top, 0, middle + radius))
end

local STEEL = {P.m, P.M, P.g, P.M, P.m, P.m, P.m, P.m, P.e, P.e, P.e, P.n}
local ARMOUR = {P.v, P.V, P.V, P.v, P.v, P.v, P.v, P.u, P.u, P.u, P.j, P.j}

--- The curved band of a tube that lies `back` pixels behind its mouth.
local function hoop(image, middle, back, w, paint)
    local band = canvas(WIDTH, HEIGHT):ellipse(MOUTH_X - back - w, middle, MOUTH_WIDTH, TUBE_RADIUS + 1, paint)
    band:rect(MOUTH_X - back - w, middle - TUBE_RADIUS - 1, w, 2 * TUBE_RADIUS + 2, paint)
    return image:stamp(band:ellipse(MOUTH_X - back, middle, MOUTH_WIDTH, TUBE_RADIUS + 1, CLEAR):outline(P.k))
end

local function tube(middle)
    local function shaded(tones) return gradient(tones, 0, middle - TUBE_RADIUS, 0, middle + TUBE_RADIUS) end
    local image = part(function(c)
        drum(c, 8, middle, 80, 4, STEEL)
        for x = 16, 70, 18 do drum(c, x, middle, 4, 6, ARMOUR) end
    end)
    image:stamp(part(function(c) drum(c, 78, middle, 24, 13, STEEL):rect(84, middle - 13, 1, 26, P.n) end))
    image:stamp(part(function(c)
        c:ellipse(102, middle, 12, TUBE_RADIUS - 2, shaded(STEEL))
        drum(c, 100, middle, MOUTH_X - 100, TUBE_RADIUS - 2, STEEL)
    end))
    hoop(image, middle, 47, 5, shaded(STEEL))
    hoop(image, middle, 0, 11, shaded(ARMOUR))
    for _, dy in ipairs {-14, -5, 5, 14} do image:set(146 + math.abs(dy) // 9, middle + dy, P.Y) end
    return image
end

local function eye(image, x, y)
    image:circle(x, y, 20, P.k):circle(x, y, 19, P.m):circle(x - 1, y - 1, 17.5, P.M):circle(x, y, 16, P.k)
    scene.ball(image, x, y, 15, 15, {P.w, P.G, P.g})
    image:ellipse(x + 5, y + 2, 9, 10, P.f):ellipse(x + 5, y + 2, 7.5, 8.5, P.l):ellipse(x + 5, y + 6, 5, 4, P.L)
    return image:ellipse(x + 6, y + 2, 2.2, 8, P.k):rect(x, y - 1, 3, 3, P.w)
end

local function armour(path) return scene.shape(WIDTH, HEIGHT, path, {P.V, P.v, P.u}, 4):outline(P.k) end

-- Overlapping plates, from the stern to the beak.
local BROW = {
    "M0 45L30 43L26 57L0 61Z", "M20 38L56 37L50 51L26 57Q28 46 20 38Z", "M44 31L80 28L74 44L50 51Q53 39 44 31Z",
    "M68 22L104 18L98 36L74 44Q77 30 68 22Z", "M92 14Q124 10 142 22L136 37Q116 30 98 36Q101 22 92 14Z",
    "M130 14Q162 26 180 60Q160 45 134 38Q139 25 130 14Z",
}

local function girder(image, x)
    image:stamp(part(function(c)
        c:rect(x, 48, 12, HEIGHT, P.m):rect(x, 48, 1, HEIGHT, P.M):rect(x + 3, 48, 6, HEIGHT, P.n)
        for y = 50, HEIGHT, 9 do c:rect(x + 5, y, 2, 7, P.f):rect(x + 5, y + 2, 2, 3, P.l) end
    end))
end

local function head()
    local image = part(function(c)
        for _, mast in ipairs {{12, 22}, {38, 14}, {56, 6}} do
            local x, y = table.unpack(mast)
            c:rect(x, y, 2, 34, P.m):rect(x - 1, y + 7, 4, 2, P.M):rect(x, y, 2, 2, P.L)
        end
    end)
    local hull = armour("M0 51Q50 41 84 27Q126 13 151 35L165 60L151 70V250H0Z")
    image:stamp(hull:inside(function(c) plating(c, 6) end):outline(P.k))
    for _, x in ipairs {30, 62, 132} do girder(image, x) end
    eye(image, 136, 49)
    for _, plate in ipairs(BROW) do image:stamp(armour(plate)) end
    image:dots({14, 51, 38, 45, 62, 38, 86, 29, 110, 23, 130, 24, 146, 31}, P.Y)
    return image
end

local ship = head()
for _, middle in ipairs(TUBE_ROWS) do ship:stamp(tube(middle)) end
for _, middle in ipairs(TUBE_ROWS) do ship:ellipse(MOUTH_X, middle, MOUTH_WIDTH - 0.5, TUBE_RADIUS, CLEAR) end
sprite("mothership", ship)

-- A tube's lit throat lies behind the drones, and the hull before them.
local throat = scene.inked(20, 52, function(c)
    c:ellipse(10, 26, MOUTH_WIDTH + 2, TUBE_RADIUS + 1, gradient(ARMOUR, 0, 2, 0, 50))
    c:ellipse(9, 26, MOUTH_WIDTH, TUBE_RADIUS - 2, P.k):ellipse(8, 26, 7, 20, P.f):ellipse(6, 26, 6, 17, P.l)
    c:ellipse(4, 26, 4, 12, P.L)
end, P.k)
sprite("throat", throat)

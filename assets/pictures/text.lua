-- One small atlas of texts for each language.

local caption = require "interface.caption"
local plain = require "interface.plain"

-- The services' phrases are lettered large, for the screens to scale down.
local PHRASE_SIZE = 48

local BOXES = {
    rateus = {w = 510, h = 126, size = 42},
    problems = {w = 430, h = 44, size = 26},
    adstime = {w = 600, h = 76, size = 44},
}

for _, language in ipairs((require "interface.languages")) do
    atlas("txt_" .. language.code .. "_atlas")
    for name, box in pairs(BOXES) do
        sprite(name, caption(language[name], language, box), {trim = false})
    end
end

-- The services' own screens letter their fixed words in the player's language too, each word a picture of its own,
-- and again on two lines, for a place where one line would have to be too small.
for _, language in ipairs((require "interface.languages")) do
    for key, text in pairs(language.services) do
        single("service_" .. language.code .. "_" .. key, plain(text, language, PHRASE_SIZE))
        local broken = plain(text, language, PHRASE_SIZE, 2)
        if broken then single("service2_" .. language.code .. "_" .. key, broken) end
    end
end

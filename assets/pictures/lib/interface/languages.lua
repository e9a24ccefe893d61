-- The translations, checked: every language has every text, and every phrase of the services that English has.

local languages = require "translations"

for _, language in ipairs(languages) do
    for _, key in ipairs {"code", "name", "rateus", "problems", "adstime"} do
        if type(language[key]) ~= "string" or not language[key]:find("%S") then
            error(("translations.lua: missing translation '%s' of '%s'"):format(key, language.code), 0)
        end
    end
    for key in pairs(languages[1].services) do
        local phrase = (language.services or {})[key]
        if type(phrase) ~= "string" or not phrase:find("%S") then
            error(("translations.lua: missing translation 'services.%s' of '%s'"):format(key, language.code), 0)
        end
    end
    language.tag = language.tag or language.code
end

return languages

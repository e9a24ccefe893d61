-- The kinds of sound and their levels. The game's mixer only adds, so this table is the whole mix: loudness in LUFS,
-- and a ceiling in dBFS that leaves room for all that a busy run plays at once.
local synth = require "synth"

local KINDS = {
    music = { form = "music", loudness = -21.5, ceiling = -11.5 },
    tap = { form = "effect", loudness = -24, ceiling = -10 },
    reward = { form = "effect", loudness = -22.5, ceiling = -16.5 },
    start = { form = "effect", loudness = -19, ceiling = -10 },
    shot = { form = "effect", loudness = -24, ceiling = -14.5 },
    enemyDeath = { form = "effect", loudness = -22.5, ceiling = -15 },
    heroDeath = { form = "effect", loudness = -17.5, ceiling = -9 },
    ambience = { form = "loop", loudness = -30, ceiling = -20 },
    swarm = { form = "loop", loudness = -32, ceiling = -24 }, -- Every enemy on the screen plays its own copy.
}

local sounds = {}

-- sounds.shot(name, recipe) and so on. A recipe lists its voices, and may set the room and a loop's period.
for kind, levels in pairs(KINDS) do
    sounds[kind] = function(name, recipe)
        local sound = synth.merge(levels, { name = name, voices = synth.group({}, recipe) })
        for key, value in pairs(recipe) do
            if type(key) == "string" then sound[key] = value end
        end
        return sound
    end
end

local WORLD_KINDS = {
    start = "start", shoot_1 = "shot", shoot_2 = "shot", hero_die = "heroDeath", enemy_die = "enemyDeath",
    bg = "ambience", hero = "ambience", enemy = "swarm",
}

--- The sounds of one world, from recipes keyed by the ends of their names.
function sounds.world(theme, recipes)
    local list = {}
    for ending, recipe in pairs(recipes) do
        local kind = assert(WORLD_KINDS[ending], ("a world has no sound '%s'"):format(ending))
        list[#list + 1] = sounds[kind](("sfx_world_%s_%s"):format(theme, ending), recipe)
    end
    return list
end

return sounds

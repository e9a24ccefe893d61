-- Things that sound in more than one world. Each takes its own fields, and any that `synth.group` shares out.
local s = require "synth"

local foley = {}

--- Makes a function of a table, whose fields named in `own` go to `make` and whose others go to all its voices.
local function thing(own, make)
    return function(fields)
        local shared = s.merge(fields, {})
        for _, key in ipairs(own) do shared[key] = nil end
        return s.group(shared, make(fields))
    end
end

--- A struck body: a tick and overtones at `ratios`, the higher ones weaker by `rolloff` and shorter.
local function struck(ratios, rolloff, tick)
    return thing({ "pitch", "decay" }, function(body)
        local voices = { s.noise { bandpass = math.min(body.pitch * 3, 6000), attack = 0.0004, decay = 0.02,
                                   gain = tick } }
        for i, ratio in ipairs(ratios) do
            voices[i + 1] = s.sine { pitch = s.scale(body.pitch, ratio), attack = 0.0008,
                                     decay = body.decay / math.sqrt(ratio), gain = rolloff ^ (i - 1) }
        end
        return voices
    end)
end

foley.wood = struck({ 1, 1.83, 2.71, 4.1 }, 0.55, 1.2)
foley.metal = struck({ 1, 1.47, 2.09, 2.56, 3.39, 4.23 }, 0.72, 0.8)
foley.chime = struck({ 1, 2, 3.01, 4.17 }, 0.36, 0.15)
foley.bell = struck({ 1, 0.5, 2, 1.19, 1.5, 2.51, 3.01, 4.07 }, 0.7, 0.4)

--- The weight of a blow: a sine that drops from `pitch`, driven so that small speakers hear it too.
foley.thump = thing({ "pitch" }, function(blow)
    return s.sine { pitch = { blow.pitch, blow.decay / 3, blow.pitch * 0.35 }, attack = 0.001, drive = 1.8 }
end)

--- Air rushing past for `length` seconds, its `tone` a curve.
foley.whoosh = thing({ "tone", "length" }, function(rush)
    return s.noise { bandpass = rush.tone, resonance = 2.2, attack = rush.length * 0.45, length = rush.length * 0.45,
                     release = rush.length * 0.55, gain = 3 }
end)

--- A blast whose roar darkens from `tone` over `decay` seconds.
foley.explosion = thing({ "tone", "decay" }, function(blast)
    return {
        s.noise { lowpass = blast.tone * 1.5, attack = 0.001, decay = 0.09, gain = 0.8 },
        s.noise { pitch = { blast.tone, blast.decay / 2, 220 }, lowpass = { blast.tone, blast.decay, 260 }, bits = 3,
                  decay = blast.decay },
        foley.thump { pitch = 135, decay = blast.decay * 0.6, gain = 0.55 },
    }
end)

--- `count` pieces of `material` landing within `length` seconds, pitched from `pitch` to an octave above.
foley.debris = thing({ "material", "count", "length", "pitch", "decay" }, function(heap)
    return s.at(s.scatter(0, heap.length, heap.count), function()
        return heap.material { pitch = heap.pitch * s.between(1, 2), decay = heap.decay }
    end, 0.25 ^ (1 / heap.count))
end)

local FORMANTS = { a = { 760, 1200, 2600 }, e = { 520, 1850, 2550 }, i = { 310, 2250, 2950 }, o = { 480, 820, 2500 },
                   u = { 330, 720, 2350 } }

--- A throat at `pitch` gliding between two `vowels`, such as "ou", over its `length`.
foley.cry = thing({ "vowels" }, function(cry)
    local from, to = FORMANTS[cry.vowels:sub(1, 1)], FORMANTS[cry.vowels:sub(-1)]
    local voices = {}
    for i, gain in ipairs { 2, 1.7, 0.8 } do
        voices[i] = s.saw { bandpass = { from[i], cry.length, to[i] }, resonance = 5 + i, gain = gain }
    end
    return s.group({ attack = cry.attack or 0.012, release = cry.release or cry.length / 2 }, voices)
end)

--- Many throats on the same `vowels`, their pitch bending by the factor `bend` over `length` seconds.
foley.crowd = thing({ "vowels", "length", "bend" }, function(crowd)
    local throats = s.at(s.scatter(0, crowd.length / 5, 14), function()
        local pitch = s.between(130, 310)
        return foley.cry { vowels = crowd.vowels, pitch = { pitch, crowd.length * 1.5, pitch * crowd.bend },
                           vibrato = { rate = s.between(4, 8), depth = 0.5 }, attack = crowd.length / 3,
                           length = crowd.length * 0.6, release = crowd.length * 0.7, gain = 0.22 }
    end)
    return { throats, foley.whoosh { tone = { 900, crowd.length, 900 * crowd.bend }, length = crowd.length * 1.4,
                                     gain = 0.5 } }
end)

--- One pair of hands.
foley.clap = thing({ "tone" }, function(clap)
    return s.noise { bandpass = clap.tone, resonance = 1.8, attack = 0.001, decay = 0.09, gain = 3 }
end)

--- A referee's whistle, with the pea rattling in it.
foley.whistle = thing({ "pitch" }, function(whistle)
    local pea = { rate = whistle.pitch / 62, depth = 0.6 }
    return s.group({ attack = 0.015, release = 0.04, tremolo = pea }, {
        s.sine { pitch = { whistle.pitch * 0.9, 0.03, whistle.pitch }, vibrato = pea },
        s.noise { bandpass = whistle.pitch, resonance = 6, gain = 1.2 },
    })
end)

return foley

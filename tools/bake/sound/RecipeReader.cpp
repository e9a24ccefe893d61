/*
 * Turns a Lua source into checked recipes, so that later stages can rely on the ranges given here.
 * The script runs first, then its list is walked sound by sound and voice by voice, each level
 * with its own reader function. Defaults mostly come from the recipe types themselves, by passing
 * a member's initial value as the fallback. The first error ends the whole reading, and no partial
 * list is returned.
 */
#include "bake/sound/RecipeReader.h"

#include "bake/LuaSource.h"
#include "bake/sound/Fields.h"
#include "bake/sound/Oscillator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pelvorn::bake {
namespace {

constexpr Range TIME{0, 600};
// Excludes 0, as some of these values become divisors. Even the least period, 0.0001 seconds,
// still rounds to 4 frames, which folding a loop needs for its modulo.
constexpr Range DURATION{0.0001, 600};
constexpr Range ROOM_TIME{0.001, 10};
// Staying below 1 makes each echo weaker than the last.
constexpr Range FEEDBACK{0, 0.9};
// Matches the limits to which the oscillator clamps its pitch. Being above 0, the values also suit
// Curve::geometricAt.
constexpr Range FREQUENCY{LOWEST_PITCH, HIGHEST_PITCH};
constexpr Range RATE{0, 1000};
constexpr Range SHARE{0, 1};
constexpr Range AMOUNT{0, 100};
// Must exclude 0, because the filter divides by it.
constexpr Range RESONANCE{0.1, 100};
constexpr Range SEMITONES{-48, 48};
constexpr Range VIBRATO_SEMITONES{0, 12};
// The 0 that means uncrushed cannot be written in a source; it comes from leaving the field out.
constexpr Range BITS{1, 16};
constexpr Range PAN{-1, 1};
constexpr Range DECIBELS{-70, 0};

template <typename Value>
using Named = std::pair<const char*, Value>;

constexpr std::array<Named<Wave>, 6> WAVES{{{"sine", Wave::Sine},
                                            {"triangle", Wave::Triangle},
                                            {"saw", Wave::Saw},
                                            {"pulse", Wave::Pulse},
                                            {"noise", Wave::Noise},
                                            {"pluck", Wave::Pluck}}};
// Also sets the order of a voice's filters, since the fields of a Lua table have none of their
// own.
constexpr std::array<Named<Passband>, 3> PASSBANDS{
    {{"highpass", Passband::High}, {"bandpass", Passband::Band}, {"lowpass", Passband::Low}}};
constexpr std::array<Named<Form>, 3> FORMS{{{"effect", Form::Effect}, {"loop", Form::Loop}, {"music", Form::Music}}};

// Matches the word exactly, including its case. The key doubles as the noun in the error, as in
// "unknown wave 'sin'".
template <typename Choices>
auto choose(Fields& fields, const char* key, const Choices& choices) {
    const std::string word = fields.text(key);
    for (const auto& [name, value] : choices) {
        if (word == name) {
            return value;
        }
    }
    throw std::runtime_error(fmt::format("unknown {} '{}'", key, word));
}

/// A voice with a decay dies away and needs no length; one without holds its level for its length.
Envelope readEnvelope(Fields& fields) {
    // The presence of a decay picks the defaults below. With just a decay of 0.3, the sustain is 0
    // and the length 0.002 + 0.3 = 0.302 seconds; without one, the sustain is 1 and the length is
    // required.
    const bool decays = fields.has("decay");
    Envelope envelope;
    envelope.attack = fields.number("attack", DURATION, envelope.attack);
    envelope.decay = fields.number("decay", DURATION, envelope.decay);
    envelope.sustain = fields.number("sustain", SHARE, decays ? 0 : 1);
    // Uses the attack and decay just read, so it has to come after them.
    envelope.length =
        fields.number("length", DURATION, decays ? std::optional(envelope.attack + envelope.decay) : std::nullopt);
    envelope.release = fields.number("release", DURATION, envelope.release);
    return envelope;
}

// Rate and depth are required once the table exists. The caller gives the depth's range, as its
// unit differs between vibrato and tremolo.
Wobble readWobble(Fields& fields, Range depth) {
    return {fields.number("rate", RATE), fields.number("depth", depth), fields.number("onset", TIME, 0)};
}

// A missing table leaves the voice's defaults, which change nothing: wobbles of depth 0, a single
// step of 0 semitones and no modulator.
void readModulation(Fields& fields, Voice& voice) {
    fields.table("vibrato", [&](Fields& wobble) { voice.vibrato = readWobble(wobble, VIBRATO_SEMITONES); });
    fields.table("tremolo", [&](Fields& wobble) { voice.tremolo = readWobble(wobble, SHARE); });
    fields.table("arpeggio", [&](Fields& arpeggio) {
        voice.arpeggio = {arpeggio.number("step", DURATION), arpeggio.numbers("semitones", SEMITONES)};
    });
    fields.table("fm", [&](Fields& fm) { voice.fm = {fm.number("ratio", AMOUNT), fm.curve("index", AMOUNT)}; });
}

void readTone(Fields& fields, Voice& voice) {
    for (const auto& [key, passband] : PASSBANDS) {
        // Asks first, because a curve without a fallback is required. A voice thus gets at most
        // one filter of each passband, and all of them share one resonance.
        if (fields.has(key)) {
            voice.filters.push_back({passband, fields.curve(key, FREQUENCY)});
        }
    }
    voice.resonance = fields.number("resonance", RESONANCE, voice.resonance);
    voice.duty = fields.curve("duty", SHARE, voice.duty.start);
    voice.drive = fields.number("drive", AMOUNT, voice.drive);
    voice.bits = fields.number("bits", BITS, voice.bits);
}

Voice readVoice(Fields& fields) {
    Voice voice;
    // Has to be read before the pitch, whose default depends on it.
    voice.wave = choose(fields, "wave", WAVES);
    voice.at = fields.number("at", TIME, voice.at);
    // Noise may omit its pitch and then runs at 22050 Hz, half a cycle per sample, so that it
    // draws a new value for every sample. Other waves must name one.
    voice.pitch =
        fields.curve("pitch", FREQUENCY, voice.wave == Wave::Noise ? std::optional(HIGHEST_PITCH) : std::nullopt);
    voice.envelope = readEnvelope(fields);
    readModulation(fields, voice);
    readTone(fields, voice);
    voice.gain = fields.curve("gain", AMOUNT, voice.gain.start);
    voice.pan = fields.number("pan", PAN, voice.pan);
    voice.echo = fields.number("echo", SHARE, voice.echo);
    voice.reverb = fields.number("reverb", SHARE, voice.reverb);
    return voice;
}

/// A name becomes a file name, so it cannot be allowed to lead out of the folder.
std::string readName(Fields& fields) {
    std::string name = fields.text("name");
    if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
        throw std::runtime_error(fmt::format("name '{}' must be lower-case letters, digits and underscores", name));
    }
    return name;
}

void readSound(Fields& fields, Recipe& recipe) {
    recipe.form = choose(fields, "form", FORMS);
    // The period is asked for in loops alone, so giving one to an effect or to music fails as an
    // unknown field.
    if (recipe.form == Form::Loop) {
        recipe.period = fields.number("period", DURATION);
    }
    recipe.loudness = fields.number("loudness", DECIBELS);
    recipe.ceiling = fields.number("ceiling", DECIBELS);
    Room& room = recipe.room;
    room.echoTime = fields.number("echoTime", ROOM_TIME, room.echoTime);
    room.echoFeedback = fields.number("echoFeedback", FEEDBACK, room.echoFeedback);
    room.reverbTime = fields.number("reverbTime", ROOM_TIME, room.reverbTime);
    // The list is required and keeps the order of the source.
    fields.tables("voices", "voice", [&](Fields& voice) { recipe.voices.push_back(readVoice(voice)); });
}

void addRecipe(std::vector<Recipe>& recipes, Fields& fields) {
    Recipe recipe;
    recipe.name = readName(fields);
    // Names become the keys under which the baked files are collected, so a second sound of the
    // same name and file type would replace the first.
    if (std::ranges::count(recipes, recipe.name, &Recipe::name) > 0) {
        throw std::runtime_error(fmt::format("duplicate name '{}'", recipe.name));
    }
    // Only now is the name known to be valid, so earlier errors show just the position. Later ones
    // read like "sound 3: laser: voice 2: 'pan' is 2, outside -1 to 1", after the source's path.
    within(recipe.name, [&] { readSound(fields, recipe); });
    recipes.push_back(std::move(recipe));
}

} // namespace

std::vector<Recipe> readRecipes(const std::filesystem::path& source) {
    LuaSource lua({source.parent_path() / "lib"});
    // The script has to leave its list on top of the stack, where readEach looks for it.
    lua.run(source, 1);
    std::vector<Recipe> recipes;
    within(source.string(),
           [&] { Fields::readEach(lua.state(), "sound", [&](Fields& fields) { addRecipe(recipes, fields); }); });
    return recipes;
}

} // namespace pelvorn::bake

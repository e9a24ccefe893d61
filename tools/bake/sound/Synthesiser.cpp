/*
 * Renders each voice on its own and adds it to three places: the panned mix, and two mono sends
 * scaled by the voice's echo and reverb. The room's effects run over the sends once all voices are
 * in, and mastering comes last, over the whole sum. All the buffers get one length up front, from
 * the latest end of a voice plus the room's ringing.
 */
#include "bake/sound/Synthesiser.h"

#include "bake/sound/Ambience.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/VoicePlayer.h"

#include <algorithm>

namespace pelvorn::bake {
namespace {

std::size_t framesNeeded(const Recipe& recipe) {
    double end = 0;
    for (const Voice& voice : recipe.voices) {
        end = std::max(end, voice.at + voice.envelope.length + voice.envelope.release);
    }
    return toFrames(end + ringOutTime(recipe.room));
}

void addTo(Samples& bus, const Samples& samples, double at, double gain) {
    const std::size_t first = toFrames(at);
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        bus[first + frame] += gain * samples[frame];
    }
}

/// Pans at constant power, with a gain of 1 in the middle.
void place(Audio& mix, const Samples& samples, const Voice& voice) {
    // A mono mix ignores the pan, which would otherwise change its level. At a pan of 0.5 the two
    // gains are 0.71 and 1.22, whose squares add up to 2 as they do at 0.
    const double pan = mix.size() > 1 ? voice.pan : 0;
    for (std::size_t side = 0; side < mix.size(); ++side) {
        addTo(mix[side], samples, voice.at, std::sqrt(side == 0 ? 1 - pan : 1 + pan));
    }
}

} // namespace

Audio synthesise(const Recipe& recipe) {
    Samples echoSend(framesNeeded(recipe));
    Samples reverbSend = echoSend;
    Audio mix(recipe.form == Form::Music ? 2 : 1, echoSend);
    std::uint32_t seed = 0;
    for (const Voice& voice : recipe.voices) {
        // The seed counts the voices from 1, so equal voices of one recipe differ and yet every
        // bake repeats them.
        const Samples samples = VoicePlayer(voice, ++seed).play();
        place(mix, samples, voice);
        addTo(echoSend, samples, voice.at, voice.echo);
        addTo(reverbSend, samples, voice.at, voice.reverb);
    }
    addEcho(mix, echoSend, recipe.room);
    addReverb(mix, reverbSend, recipe.room);
    master(mix, recipe);
    return mix;
}

} // namespace pelvorn::bake

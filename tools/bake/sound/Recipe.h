#pragma once

#include "bake/sound/Curve.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a source describes; assets/sounds/README.md explains each field. Times are in seconds, frequencies in hertz.

namespace pelvorn::bake {

enum class Wave : std::uint8_t { Sine, Triangle, Saw, Pulse, Noise, Pluck };

enum class Passband : std::uint8_t { Low, Band, High };

struct Envelope {
    double attack = 0.002;
    double decay = 1; ///< To come within 60 dB of the sustain level.
    double sustain = 1;
    double length = 0; ///< From the start to the release.
    double release = 0.01;
};

/// A periodic swing that grows to its full depth over `onset`.
struct Wobble {
    double rate = 0;
    double depth = 0;
    double onset = 0;
};

struct Arpeggio {
    double step = 1;
    std::vector<double> semitones = {0};
};

/// A sine at `ratio` times the pitch that bends the wave's phase by up to `index` radians.
struct Modulator {
    double ratio = 1;
    Curve index;
};

struct Sweep {
    Passband passband = Passband::Low;
    Curve cutoff;
};

/// One oscillator sounding once, with all that shapes it.
struct Voice {
    Wave wave = Wave::Sine;
    double at = 0;
    Curve pitch;
    Curve duty{0.5};
    Envelope envelope;
    Wobble vibrato; ///< Depth in semitones.
    Wobble tremolo; ///< Depth as the share of the level that the troughs lose.
    Arpeggio arpeggio;
    std::optional<Modulator> fm;
    std::vector<Sweep> filters;
    double resonance = 0.707;
    double drive = 0;
    double bits = 0; ///< 0 leaves the wave uncrushed.
    Curve gain{1};
    double pan = 0;
    double echo = 0;
    double reverb = 0;
};

/// The space that the voices of one sound send their `echo` and `reverb` into.
struct Room {
    double echoTime = 0.15;
    double echoFeedback = 0.3;
    double reverbTime = 0.6;
};

enum class Form : std::uint8_t { Effect, Loop, Music };

struct Recipe {
    std::string name;
    Form form = Form::Effect;
    double period = 0;   ///< Of a loop.
    double loudness = 0; ///< LUFS.
    double ceiling = 0;  ///< dBFS.
    Room room;
    std::vector<Voice> voices;
};

} // namespace pelvorn::bake

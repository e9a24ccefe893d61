/*
 * Builds a sound's definition record from a parsed WAVE file during construction, then leaves
 * making the playable sound to an event posted on the platform's queue.
 */
#include "dataFormat/wave/WaveMovie.h"

#include "platform/LittleEndian.h"
#include "platform/Platform.h"

#include <algorithm>

namespace pelvorn {

namespace {

constexpr std::uint16_t SOUND_ID = 1;
constexpr int UNCOMPRESSED = 0;
constexpr int BITS_PER_BYTE = 8;

int rateCodeOf(std::uint32_t sampleRate) {
    switch (sampleRate) {
    case 44100:
        return 3;
    case 22050:
        return 2;
    case 11025:
        return 1;
    default:
        return 0;
    }
}

std::uint32_t sampleCountOf(const WaveReader& wave) {
    // Rounds bits up to whole bytes, so 12-bit samples count as 2 bytes; the lower bound of 1
    // keeps 0 bits from causing a division by zero.
    const std::size_t bytesPerSample = std::max((wave.bitsPerSample + BITS_PER_BYTE - 1) / BITS_PER_BYTE, 1);
    return wave.channels > 0 ? wave.samples().size() / bytesPerSample / wave.channels : 0;
}

} // namespace

WaveMovie::WaveMovie(const WaveReader& wave, std::string soundName)
    : rateCode(rateCodeOf(wave.sampleRate)), sizeBit(wave.bitsPerSample == 16 ? 1 : 0), channelBit(wave.channels - 1),
      sampleCount(sampleCountOf(wave)) {
    writeSoundHeader();
    std::ranges::copy(wave.samples(), std::back_inserter(defineSound));
    platform().events().post(loading_, [this, sound = SoundClip::fromWave(std::move(soundName), wave.bytes)] {
        soundClass = sound;
        // Must stay the last step, as a listener may destroy the movie, and `soundClass` has to be
        // set before it.
        onComplete.emit();
    });
}

void WaveMovie::writeSoundHeader() {
    appendLittleEndian(defineSound, SOUND_ID);
    // The four fields take 4 + 2 + 1 + 1 bits, exactly one byte, so the sample count after them
    // starts on a byte boundary.
    writeUBits(defineSound, 4, UNCOMPRESSED);
    writeUBits(defineSound, 2, rateCode);
    writeUBits(defineSound, 1, sizeBit);
    writeUBits(defineSound, 1, channelBit);
    appendLittleEndian(defineSound, sampleCount);
}

} // namespace pelvorn

#include "dataFormat/wave/WaveMovie.h"

#include "platform/LittleEndian.h"
#include "platform/Platform.h"

#include <algorithm>

namespace pelvorn {

namespace {

constexpr std::uint16_t SOUND_ID = 1;
constexpr int UNCOMPRESSED = 0;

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
    const std::size_t bytesPerSample = wave.bitsPerSample == 8 ? 1 : 2;
    return wave.channels > 0 ? wave.samples().size() / bytesPerSample / wave.channels : 0;
}

} // namespace

WaveMovie::WaveMovie(const WaveReader& wave, std::string soundName)
    : rateCode(rateCodeOf(wave.sampleRate)), sizeBit(wave.bitsPerSample == 16 ? 1 : 0), channelBit(wave.channels - 1),
      sampleCount(sampleCountOf(wave)) {
    writeSoundHeader();
    std::ranges::copy(wave.samples(), std::back_inserter(defineSound));

    const PcmFormat format{static_cast<double>(wave.sampleRate), wave.channels, wave.bitsPerSample};
    platform().events().post(loading_,
                             [this, sound = SoundClip::fromSamples(std::move(soundName), format, wave.samples())] {
                                 soundClass = sound;
                                 onComplete.emit();
                             });
}

void WaveMovie::writeSoundHeader() {
    appendLittleEndian(defineSound, SOUND_ID);
    writeUBits(defineSound, 4, UNCOMPRESSED);
    writeUBits(defineSound, 2, rateCode);
    writeUBits(defineSound, 1, sizeBit);
    writeUBits(defineSound, 1, channelBit);
    appendLittleEndian(defineSound, sampleCount);
}

} // namespace pelvorn

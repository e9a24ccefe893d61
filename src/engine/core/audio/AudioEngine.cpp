/*
 * Mixes the registered sources once per frame: update frees finished one-shots, retries starts
 * that found no channel, moves the listener, then gives each source a volume and pan from its
 * position, its category and the listener. Sources register and leave through their own play and
 * stop, possibly while the engine walks its list, so removal during a walk only blanks the entry.
 * The engine owns the one-shots and the categories handed over to it; other sources are only
 * pointed at.
 */
#include "engine/core/audio/AudioEngine.h"

#include "platform/Reversed.h"
#include "platform/script/Members.h"
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace pelvorn {

namespace {

constexpr double QUARTER_TURN = 1.5707963;
constexpr double PAN_PER_RADIAN = 0.5882353;
/// Four times pi, and the radius at which a sphere's surface is 1: the gain is about 1 at distance 0.
constexpr double SPHERE_SURFACE_FACTOR = 12.566;
constexpr double UNIT_SPHERE_RADIUS = 0.28209479;

SoundTransform placeLinearly(const Vector3& offset, double attenuation) {
    // At an attenuation of 1/640, a source 320 units to the right gets volume 0.5 and pan 0.5;
    // from 640 on it is silent.
    return {std::max(1 - offset.length() * attenuation, 0.0), std::clamp(offset.x * attenuation, -1.0, 1.0)};
}

/// A direction behind the listener is mirrored to the front.
double frontAzimuth(const Vector3& position) {
    const double azimuth = std::atan2(position.x, position.z);
    // Has the azimuth's sign, hence a formula for each side: 2.0 leaves 0.429 and gives 1.142,
    // while -2.0 gives -1.142.
    const double beyond = std::fmod(azimuth, QUARTER_TURN);
    if (azimuth < -QUARTER_TURN) {
        return -(QUARTER_TURN + beyond);
    }
    return azimuth > QUARTER_TURN ? QUARTER_TURN - beyond : azimuth;
}

SoundTransform placeByInverseSquare(const Vector3& position, double attenuation) {
    const double radius = position.length() * attenuation + UNIT_SPHERE_RADIUS;
    const double squared = radius * radius;
    // At attenuation 1/640, distance 640 makes the radius 1.282 and the gain about 0.048; a source
    // fully to the right pans to about 0.924. A negative attenuation can bring the radius to 0,
    // hence the test.
    return {squared > 0 ? 1 / (SPHERE_SURFACE_FACTOR * squared) : 1, frontAzimuth(position) * PAN_PER_RADIAN};
}

} // namespace

AudioEngine::AudioEngine() {
    sources_.reserve(Mixer::CHANNEL_COUNT);
    addAudioCategory(std::make_unique<AudioCategory>());
}

AudioEngine* AudioEngine::createInstance() {
    if (!instance) {
        instance = new AudioEngine;
    }
    return instance;
}

void AudioEngine::destroy() {
    // With added cleared and the instance gone, the one-shots deleted below do not call back into
    // the engine, and sources that outlive it can register with a later one.
    forEachSource([](AudioSource& source) { source.added = false; });
    instance = nullptr;
    delete this;
}

/// Visits the sources that are registered now and still are at their turn; `action` may add and remove any.
template <class Action>
void AudioEngine::forEachSource(const Action& action) {
    ++walks_;
    // An index outlasts the reallocation an addition may cause, and the fixed count leaves out
    // newcomers, so a source that leaves and rejoins is not visited twice.
    for (std::size_t i = 0, count = sources_.size(); i < count; ++i) {
        if (AudioSource* source = sources_[i]) {
            action(*source);
        }
    }
    // Walks can nest, and compacting inside one would shift the entries an outer walk has yet to
    // visit.
    if (--walks_ == 0) {
        std::erase(sources_, nullptr);
    }
}

void AudioEngine::update(double dt) {
    // Delayed one-shots are not registered yet, so testing added alone would free them before they
    // start.
    std::erase_if(oneShots_, [](const auto& source) { return !source->added && !source->hasDelayedStart(); });
    forEachSource([](AudioSource& source) {
        if (source.awaitsChannel_) {
            source.play(0, source.time);
        }
    });
    audioListener.update(dt);
    for (AudioSource* source : Reversed{std::span(sources_)}) {
        if (source) {
            mix(*source);
        }
    }
}

void AudioEngine::mix(AudioSource& source) const {
    const double categoryGain = source.mute ? 0 : source.category ? source.category->gain() : 1;
    const SoundTransform placement = place(source);
    source.setVolumePan(placement.volume * audioListener.gain() * categoryGain, placement.pan);
}

SoundTransform AudioEngine::place(const AudioSource& source) const {
    if (!source.mod3d) {
        return {};
    }
    // The extended mode measures from the origin, wherever the listener is.
    return extended3d ? placeByInverseSquare(source.position, audioListener.attenuation)
                      : placeLinearly(source.position.clone().subV(audioListener.position), audioListener.attenuation);
}

AudioCategory& AudioEngine::addAudioCategory(std::unique_ptr<AudioCategory> category) {
    AudioCategory& owned = *ownedCategories_.emplace_back(std::move(category));
    addAudioCategory(owned);
    return owned;
}

void AudioEngine::addAudioCategory(AudioCategory& category) {
    categoryByName_[category.name] = &category;
}

void AudioEngine::removeAudioCategory(const AudioCategory& category) {
    // Matched by address, so removing a category that was displaced under its name leaves its
    // successor findable.
    std::erase_if(categoryByName_, [&](const auto& entry) { return entry.second == &category; });
}

AudioCategory* AudioEngine::getAudioCategoryByName(std::string_view name) const {
    const auto found = categoryByName_.find(name);
    return found == categoryByName_.end() ? nullptr : found->second;
}

void AudioEngine::addAudioSource(AudioSource& source) {
    if (!std::exchange(source.added, true)) {
        sources_.push_back(&source);
    }
}

void AudioEngine::removeAudioSource(AudioSource& source) {
    source.added = false;
    if (walks_ > 0) {
        std::ranges::replace(sources_, &source, nullptr);
    } else {
        std::erase(sources_, &source);
    }
}

void AudioEngine::stop() {
    forEachSource([](AudioSource& source) { source.stop(); });
}

void AudioEngine::pause() {
    isPause = true;
    forEachSource([](AudioSource& source) { source.pause(); });
}

void AudioEngine::resume() {
    // Cleared first, since play refuses pausable sources while it is set.
    isPause = false;
    forEachSource([](AudioSource& source) { source.resume(); });
}

void AudioEngine::playClipAtPoint(const Sound& clip, const Vector3& position, double delay) {
    // The request is dropped, not put off until the resume.
    if (isPause) {
        return;
    }
    AudioSource& source = *oneShots_.emplace_back(std::make_unique<AudioSource>(clip));
    source.position = position;
    source.play(delay);
}

const MemberTable& AudioEngine::members() const {
    using Self = AudioEngine;
    static const MemberTable table = Members<Self>("AudioEngine")
                                         .field("isPause", &Self::isPause)
                                         .field("extended3d", &Self::extended3d)
                                         .field("audioListener", &Self::audioListener)
                                         .method("getAudioCategoryByName", &Self::getAudioCategoryByName, "default")
                                         .method("stop", &Self::stop)
                                         .method("pause", &Self::pause)
                                         .method("resume", &Self::resume);
    return table;
}

} // namespace pelvorn

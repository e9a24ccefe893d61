/*
 * Plays a list of clips one after another on a single AudioSource. A play picks an index, skips
 * entries without a clip and restarts the source; the source's completion callback calls play()
 * again, which keeps the list going. The index survives between calls and may lie outside the
 * playlist, so clips are read through currentClip, which checks the range.
 */
#include "engine/core/MusicManager.h"

#include "engine/core/audio/AudioEngine.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/script/Members.h"

#include <algorithm>

namespace pelvorn {

namespace {

void playFromScript(MusicManager& music, const Value& track) {
    if (track.isNil()) {
        music.play();
    } else if (const auto* tag = track.get<std::string>()) {
        music.play(*tag);
    } else {
        music.play(track.toNumber());
    }
}

} // namespace

MusicManager::MusicManager() {
    // The audio engine must exist by now. Without a category of this name the pointer is null, and
    // the mix applies a category gain of 1.
    currentTrack.category = AudioEngine::instance->getAudioCategoryByName("music");
    // The audio engine's pause passes the music by, and tracks can also start during it.
    currentTrack.pauseEnabled = false;
    currentTrack.mod3d = false;
    // Completion names no track, so it moves on, or repeats the same index when loop is set.
    currentTrack.callback_soundComplete = [this] { play(); };
}

MusicManager* MusicManager::createInstance() {
    if (!instance) {
        instance = new MusicManager;
    }
    return instance;
}

void MusicManager::destroy() {
    instance = nullptr;
    delete this;
}

void MusicManager::play(const Track& track, std::optional<std::vector<Sound>> playlistArr,
                        std::vector<std::string> tagArr) {
    if (playlistArr) {
        setPlaylist(std::move(*playlistArr), std::move(tagArr));
    }
    select(track);
    // An empty or all-null playlist would keep the walk below going forever. With loop the index
    // stays where it is, even on an entry without a clip.
    const bool canReachClip = !loop && std::ranges::any_of(playlist, [](const Sound& clip) { return clip != nullptr; });
    while (canReachClip && !currentClip()) {
        moveOn();
    }
    if (Sound clip = currentClip()) {
        // Stopped only once a replacement is found, so a request that finds no clip leaves the old
        // track playing.
        currentTrack.stop();
        currentTrack.clip = std::move(clip);
        currentTrack.play();
    } else {
        trace("the music player has no clip to play");
    }
}

void MusicManager::select(const Track& track) {
    if (const auto* position = std::get_if<double>(&track)) {
        trace("track {}", formatNumber(*position));
        trace("number");
        currentTrackIndex = toInt(*position);
    } else if (const auto* tag = std::get_if<std::string>(&track)) {
        trace("track {}", *tag);
        trace("string");
        // An unknown tag leaves the index alone, so the track at the old index is chosen.
        if (const auto found = std::ranges::find(tags, *tag); found != tags.end()) {
            currentTrackIndex = static_cast<int>(found - tags.begin());
        }
    } else if (!loop) {
        moveOn();
    }
}

void MusicManager::moveOn() {
    const int count = static_cast<int>(playlist.size());
    if (playRandom) {
        currentTrackIndex = toInt(platform().random().next() * count);
    } else {
        // With three tracks, 1 leads to 2 and 2 back to 0; an index outside the list, such as -1
        // or 7, also leads to 0.
        currentTrackIndex = currentTrackIndex >= 0 && currentTrackIndex < count - 1 ? currentTrackIndex + 1 : 0;
    }
}

Sound MusicManager::currentClip() const {
    return currentTrackIndex >= 0 && currentTrackIndex < std::ssize(playlist) ? playlist[currentTrackIndex] : nullptr;
}

void MusicManager::stop() {
    currentTrack.stop();
}

void MusicManager::setPlaylist(std::vector<Sound> arr, std::vector<std::string> names) {
    playlist = std::move(arr);
    tags = std::move(names);
}

const MemberTable& MusicManager::members() const {
    using Self = MusicManager;
    static const MemberTable table = Members<Self>("MusicManager")
                                         .field("currentTrack", &Self::currentTrack)
                                         .field("currentTrackIndex", &Self::currentTrackIndex)
                                         .field("playRandom", &Self::playRandom)
                                         .field("loop", &Self::loop)
                                         .field("fadeInEnable", &Self::fadeInEnable)
                                         .field("fadeOutEnable", &Self::fadeOutEnable)
                                         .field("fadeInTime", &Self::fadeInTime)
                                         .field("fadeOutTime", &Self::fadeOutTime)
                                         .field("playlist", &Self::playlist)
                                         .field("tags", &Self::tags)
                                         .method("play", playFromScript, nullptr)
                                         .method("stop", &Self::stop);
    return table;
}

} // namespace pelvorn

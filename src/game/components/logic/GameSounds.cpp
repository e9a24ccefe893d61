/*
 * Mixes the game's sounds: music from a shuffled playlist, a background loop and start sound for
 * each world, and short effects. The run events mostly set targets and pushes, and
 * `updateSoundLevels` then moves both volumes towards them on each call and hands them to the
 * sources. `createSounds` has to come first, since it fills the lists that the other methods
 * index.
 */
#include "game/components/logic/GameSounds.h"

#include "game/components/LoopSound.h"
#include "platform/Assets.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"

#include <algorithm>
#include <numeric>

namespace pelvorn {

namespace {

/// Pushes that hold the music at its floor for about half a second, and for a little less.
constexpr double LONG_DIP = -17;
constexpr double SHORT_DIP = -10;

// The level covers a fraction of its distance to the target, then takes the push, which shrinks
// for the next call. A large negative push thus gives a sudden dip that recovers by itself.
void glide(double& level, double target, double damping, double& push, double pushDamping) {
    level += (target - level) * damping;
    level += push;
    push *= pushDamping;
}

} // namespace

std::vector<Sound> themeSounds(std::string Theme::Sounds::*which) {
    std::vector<Sound> sounds;
    for (const Theme& theme : themes()) {
        const std::string& name = theme.sounds.*which;
        // A theme without this sound still gets an entry, a null one, so that positions in the
        // list match theme indices.
        sounds.push_back(name.empty() ? nullptr : platform().assets().sound(name));
    }
    return sounds;
}

void GameSounds::musicPlay() {
    if (musicAS.clip && !musicAS.isPlaying) {
        fadeMusicIn();
        // Resumes at the position where the music stood, and from silence, so the return is
        // gradual. Nothing happens while it already plays.
        musicAS.play(0, musicAS.time);
    }
}

void GameSounds::musicStop() {
    if (musicAS.clip && musicAS.isPlaying) {
        musicAS.stop();
    }
}

void GameSounds::createSounds() {
    Assets& assets = platform().assets();
    bonusAS.clip = assets.sound("sfx_gui_bonus");
    recordAS.clip = assets.sound("sfx_gui_record");
    levelStartSounds = themeSounds(&Theme::Sounds::start);
    levelBackgroundSounds = themeSounds(&Theme::Sounds::backgroundLoop);
    makeLoop(levelBackgroundAS);

    musicAS_arr = {assets.sound("music_track03"), assets.sound("music_track01"), assets.sound("music_track02")};
    // Needs the track list filled above, because it draws its order from that list's size.
    musicASRandOrderIds();
    musicAS.clip = musicAS_arr.front();
    musicAS.callback_soundComplete = [this] { musicASComplete(); };
    musicAS.pauseEnabled = false;
    musicAS.category = musicAudioCategory;

    for (AudioSource* source : {&levelStartAS, &levelBackgroundAS, &bonusAS, &recordAS, &musicAS}) {
        source->mod3d = false;
    }
}

void GameSounds::destroySounds() {
    for (AudioSource* source : {&levelStartAS, &levelBackgroundAS, &bonusAS, &recordAS, &musicAS}) {
        source->destroy();
    }
}

void GameSounds::updateSoundLevels() {
    glide(sfx_vol, sfx_voldes, sfx_voldamp, sfx_vel, sfx_veldamp);
    glide(music_vol, music_voldes, music_voldamp, music_vel, music_veldamp);
    levelBackgroundAS.volumeLevel = sfx_vol;
    // Only the output is held at the floor. `music_vol` itself may sink far below it, and the time
    // it needs to climb back is what makes a dip last.
    musicAS.volumeLevel = std::max(music_vol_min, music_vol);
}

void GameSounds::musicASComplete() {
    if (musicAS_arr.empty()) {
        return;
    }
    std::size_t track = 0;
    if (!musicASOrderIDs.empty()) {
        track = musicASOrderIDs.front();
        musicASOrderIDs.erase(musicASOrderIDs.begin());
    }
    // Refills as soon as the last number is taken, so that the next track's end finds an order
    // waiting.
    if (musicASOrderIDs.empty()) {
        musicASRandOrderIds();
    }
    musicStop();
    musicAS.volumeLevel = 1;
    musicAS.clip = musicAS_arr[track % musicAS_arr.size()];
    musicAS.play(0, 0);
}

void GameSounds::fadeMusicIn() {
    musicAS.volumeLevel = music_vol = 0;
    music_voldes = music_vol_menu;
}

// The old sounds stop before their clips are swapped, and nothing starts here; `soundRunStart`
// plays the new ones. The index must be that of an existing theme, as it is not checked.
void GameSounds::selectWorldSounds(std::size_t themeIndex) {
    levelStartAS.stop();
    levelStartAS.clip = levelStartSounds[themeIndex];
    stopLoop(levelBackgroundAS);
    levelBackgroundAS.clip = levelBackgroundSounds[themeIndex];
}

void GameSounds::soundWorldLoaded() {
    sfx_vol = 0;
    sfx_voldes = 1;
}

void GameSounds::soundRunStart() {
    levelStartAS.play(0, 0);
    startLoop(levelBackgroundAS, levelBackgroundAS.clip);
    // Both levels jump to full without a fade, then the push takes the music down: the first
    // update gives 1 - 17 = -16, which is heard as the floor.
    music_vol = music_voldes = sfx_vol = sfx_voldes = 1;
    music_vel = LONG_DIP;
}

void GameSounds::soundRunPause(bool isPaused) {
    if (!isPaused && !musicAS.isPlaying) {
        musicAS.play(0, musicAS.time);
    }
    music_voldes = isPaused ? music_vol_menu : 1;
}

void GameSounds::soundBonus() {
    bonusAS.play(0, 0);
    music_vel = SHORT_DIP;
}

void GameSounds::soundRunFailed() {
    music_voldes = music_vol_menu;
    music_vel = LONG_DIP;
    // The background loop is faded out, not stopped.
    sfx_voldes = 0;
}

void GameSounds::musicASRandOrderIds() {
    t_musicASOrderIDs.resize(musicAS_arr.size());
    std::iota(t_musicASOrderIDs.begin(), t_musicASOrderIDs.end(), 0);
    const auto draw = [this](int position) {
        musicASOrderIDs.push_back(t_musicASOrderIDs[position]);
        t_musicASOrderIDs.erase(t_musicASOrderIDs.begin() + position);
    };
    draw(0); // The theme opens every cycle, so no track ever follows itself.
    while (!t_musicASOrderIDs.empty()) {
        // Each draw removes its number, so a cycle plays every track once. With tracks 0, 1 and 2,
        // drawing 0 leaves 1 and 2; a roll of 0.5 gives position 1, which is track 2, and the
        // order becomes 0, 2, 1.
        draw(toInt(random_.next() * static_cast<double>(t_musicASOrderIDs.size())));
    }
}

} // namespace pelvorn

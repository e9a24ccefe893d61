#pragma once

#include "engine/core/audio/AudioSource.h"
#include "game/Themes.h"

namespace pelvorn {

class Random;

/// One sound of every theme, in their order; null where a theme has none.
std::vector<Sound> themeSounds(std::string Theme::Sounds::*which);

/// The music, the sounds of the run itself, and how loud both are from moment to moment.
class GameSounds {
public:
    AudioCategory* sfxAudioCategory = nullptr;
    AudioCategory* musicAudioCategory = nullptr;

    AudioSource musicAS;
    std::vector<Sound> musicAS_arr;
    /// The tracks still to come in this cycle, and those from which a new cycle is being drawn.
    std::vector<std::uint32_t> musicASOrderIDs;
    std::vector<std::uint32_t> t_musicASOrderIDs;

    /// Each update a level closes the share `voldamp` of its gap to `voldes` and is pushed by `vel`, of which the
    /// share `veldamp` remains. A hard push down makes the music dip for a moment.
    double music_vol = 0, music_voldes = 0.5, music_voldamp = 0.1, music_vel = 0, music_veldamp = 0.02;
    double music_vol_menu = 0.5;
    double music_vol_min = 0.25;
    /// This one is for the loops only.
    double sfx_vol = 1, sfx_voldes = 1, sfx_voldamp = 0.01, sfx_vel = 0, sfx_veldamp = 0.2;

    std::vector<Sound> levelStartSounds;
    std::vector<Sound> levelBackgroundSounds;
    AudioSource levelStartAS;
    AudioSource levelBackgroundAS;
    AudioSource bonusAS;
    AudioSource recordAS;

    /// Fades in from where `musicStop` left off.
    void musicPlay();
    void musicStop();

protected:
    explicit GameSounds(Random& random) : random_(random) {}

    void createSounds();
    void destroySounds();
    void updateSoundLevels();
    /// Plays the next track.
    void musicASComplete();
    void fadeMusicIn();

    void selectWorldSounds(std::size_t themeIndex);
    void soundWorldLoaded();
    void soundRunStart();
    void soundRunPause(bool isPaused);
    void soundBonus();
    void soundRunFailed();

private:
    void musicASRandOrderIds();

    Random& random_;
};

} // namespace pelvorn

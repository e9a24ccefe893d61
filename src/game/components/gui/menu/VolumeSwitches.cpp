/*
 * Applies the mute flags and volume levels to the audio categories and the button pictures. Both
 * toggles go through `masterVolumeUpdate`, which works everything out anew.
 */
#include "game/components/gui/menu/VolumeSwitches.h"

#include "engine/core/audio/AudioCategory.h"
#include "game/components/gui/menu/MenuButtons.h"
#include "game/components/logic/LogicComponent.h"

namespace pelvorn {

void VolumeSwitches::musicVolumeToggle() {
    levels_.musicVolumeIsMute = !levels_.musicVolumeIsMute;
    masterVolumeUpdate();
}

void VolumeSwitches::sfxVolumeToggle() {
    levels_.sfxVolumeIsMute = !levels_.sfxVolumeIsMute;
    masterVolumeUpdate();
}

void VolumeSwitches::masterVolumeUpdate() {
    buttons_.menu_music_btn->setTextureId(levels_.isMusicMuted() ? "gui_atlas_btn_music_off" : "gui_atlas_btn_music");
    buttons_.menu_sfx_btn->setTextureId(levels_.isSfxMuted() ? "gui_atlas_btn_sound_off" : "gui_atlas_btn_sound");
    // Passing the stored level back in leaves it as it is, but recalculates the category's volume.
    setMusicVolume(levels_.musicVolume);
    setSfxVolume(levels_.sfxVolume);
}

void VolumeSwitches::setMusicVolume(double value) {
    // Stored even while muted, so that unmuting brings it back. A level of 0.8 under a master of
    // 0.5 plays at 0.4.
    levels_.musicVolume = value;
    logic_.musicAudioCategory->volume = levels_.isMusicMuted() ? 0 : value * levels_.masterVolume;
}

void VolumeSwitches::setSfxVolume(double value) {
    levels_.sfxVolume = value;
    logic_.sfxAudioCategory->volume = levels_.isSfxMuted() ? 0 : value * levels_.masterVolume;
}

} // namespace pelvorn

// What scripts and the console reach of the logic component, by name.

#include "engine/core/GameEngine.h"
#include "engine/core/audio/AudioCategory.h"
#include "engine/core/audio/AudioListener.h"
#include "game/components/EnemyComponent.h"
#include "game/components/PlayerComponent.h"
#include "game/components/gui/GUIComponent.h"
#include "game/components/logic/LogicComponent.h"
#include "game/scripts/GameWorldScript.h"
#include "game/scripts/LuaScript.h"
#include "platform/script/Members.h"
#include "platform/stage/PixelBuffer.h"
#include "platform/stage/TextField.h"

namespace pelvorn {

namespace {

using Logic = LogicComponent;

// Makes the getter for a lane's free enemies. The lane is captured by value because the parameter
// is gone by the time a script reads the member. Lanes count from 0 and the index is not checked,
// so it has to be a lane that exists. The lambda declares no return type and therefore returns by
// value, even where free() gives a reference.
auto freeEnemies(int lane) {
    return [lane](const Logic& logic) { return logic.lanes[lane].enemies.free(); };
}

// The counterpart for the enemies in play. Like the getter above it asks the pool at each read, so
// the answer follows enemies as they enter and leave play.
auto activeEnemies(int lane) {
    return [lane](const Logic& logic) { return logic.lanes[lane].enemies.active(); };
}

// Registers the settings by which scripts shape a world. The string is the name that scripts use,
// and the compiler does not check it against the member beside it, so a swapped pair would go
// unnoticed. These functions are neither members nor friends of the component, so they can list
// public members only, including those inherited from its bases.
void addTunables(Members<Logic>& members) {
    members.field("player_x", &Logic::player_x)
        .field("player_move_speed", &Logic::player_move_speed)
        .field("player_fire_speed", &Logic::player_fire_speed)
        .field("player_skin_pivot_x", &Logic::player_skin_pivot_x)
        .field("player_skin_pivot_y", &Logic::player_skin_pivot_y)
        .field("player_flashR_pivot_x", &Logic::player_flashR_pivot_x)
        .field("player_flashR_pivot_y", &Logic::player_flashR_pivot_y)
        .field("player_flashL_pivot_x", &Logic::player_flashL_pivot_x)
        .field("player_flashL_pivot_y", &Logic::player_flashL_pivot_y)
        .field("player_bulletR_pivot_x", &Logic::player_bulletR_pivot_x)
        .field("player_bulletR_pivot_y", &Logic::player_bulletR_pivot_y)
        .field("player_bulletL_pivot_x", &Logic::player_bulletL_pivot_x)
        .field("player_bulletL_pivot_y", &Logic::player_bulletL_pivot_y)
        .field("player_ignoreFireAnimation", &Logic::player_ignoreFireAnimation)
        .field("player_ignoreMoveAnimation", &Logic::player_ignoreMoveAnimation)
        .field("enemy_create_time", &Logic::enemy_create_time)
        .field("enemy_create_time_rand", &Logic::enemy_create_time_rand)
        .field("enemy_create_time_decrease_speed", &Logic::enemy_create_time_decrease_speed)
        .field("enemy_create_time_decrease_max", &Logic::enemy_create_time_decrease_max)
        .field("enemy_create_time_player_reset_min", &Logic::enemy_create_time_player_reset_min)
        .field("enemy_create_time_player_reset_max", &Logic::enemy_create_time_player_reset_max)
        .field("enemy_x", &Logic::enemy_x)
        .field("enemy_move_speed", &Logic::enemy_move_speed)
        .field("enemy_move_speed_rand", &Logic::enemy_move_speed_rand)
        .field("enemy_move_speed_increase_mul", &Logic::enemy_move_speed_increase_mul)
        .field("enemy_pivot_x", &Logic::enemy_pivot_x)
        .field("enemy_pivot_y", &Logic::enemy_pivot_y)
        .field("pig_pivot_x", &Logic::pig_pivot_x)
        .field("pig_pivot_y", &Logic::pig_pivot_y)
        .field("pig_coin_x", &Logic::pig_coin_x)
        .field("pig_coin_y", &Logic::pig_coin_y)
        .field("enemy_path1_z", &Logic::enemy_path1_z)
        .field("enemy_path2_z", &Logic::enemy_path2_z)
        .field("enemy_path3_z", &Logic::enemy_path3_z);
}

// Registers the start-up objects, the states with their timers, and the stage size. The pointers
// are null for part of the component's life: gui until onStart, gpu until gpuInit and again after
// gpuDestroy. Scripts can write inited, which is why level_load also tests that the sounds exist.
// Writing gameState changes the state without the trace line that GameStates::enter prints.
void addStartUp(Members<Logic>& members) {
    members.field("gameEngine", &Logic::gameEngine)
        .field("gui", &Logic::gui)
        .field("gameWorld", &Logic::gameWorld)
        .field("audioListener", &Logic::audioListener)
        .field("inited", &Logic::inited)
        .field("gameState", &Logic::gameState)
        .field("preloaderShowTime", &Logic::preloaderShowTime)
        .field("preloaderShowTimeCount", &Logic::preloaderShowTimeCount)
        .field("preloaderWaitTime", &Logic::preloaderWaitTime)
        .field("preloaderWaitTimeCount", &Logic::preloaderWaitTimeCount)
        .field("preloaderHideTime", &Logic::preloaderHideTime)
        .field("preloaderHideTimeCount", &Logic::preloaderHideTimeCount)
        .field("titleShowTime", &Logic::titleShowTime)
        .field("titleShowTimeCount", &Logic::titleShowTimeCount)
        .field("titleWaitTime", &Logic::titleWaitTime)
        .field("titleWaitTimeCount", &Logic::titleWaitTimeCount)
        .field("titleHideTime", &Logic::titleHideTime)
        .field("titleHideTimeCount", &Logic::titleHideTimeCount)
        .field("stageWidth", &Logic::stageWidth)
        .field("stageHeight", &Logic::stageHeight)
        .field("stageCenterX", &Logic::stageCenterX)
        .field("stageCenterY", &Logic::stageCenterY)
        .field("stageControlsCenterY", &Logic::stageControlsCenterY)
        .field("stageScale", &Logic::stageScale)
        .field("stageScale_inv", &Logic::stageScale_inv)
        .field("stageRatio", &Logic::stageRatio)
        .field("gpu", &Logic::gpu)
        .field("gpuConfig", &Logic::gpuConfig)
        .constant("GAME_STATE_PRELOADER_SHOW", Logic::GAME_STATE_PRELOADER_SHOW)
        .constant("GAME_STATE_PRELOADER", Logic::GAME_STATE_PRELOADER)
        .constant("GAME_STATE_PRELOADER_HIDE", Logic::GAME_STATE_PRELOADER_HIDE)
        .constant("GAME_STATE_TITLE_SHOW", Logic::GAME_STATE_TITLE_SHOW)
        .constant("GAME_STATE_TITLE", Logic::GAME_STATE_TITLE)
        .constant("GAME_STATE_TITLE_HIDE", Logic::GAME_STATE_TITLE_HIDE)
        .constant("GAME_STATE_GAMEPLAY", Logic::GAME_STATE_GAMEPLAY)
        .method("invokeSingle", &Logic::invokeSingle)
        .method("init", &Logic::init)
        .method("poolInit", &Logic::poolInit)
        .method("poolLoad", &Logic::poolLoad)
        .method("activate", &Logic::activate)
        .method("deactivate", &Logic::deactivate);
}

// Registers the debug text and the profiling of start-up steps. onStart tests debug_tf_enabled
// before luaInit to decide whether to create the overlay; the later tests decide on printing to it
// and raising it. printSaveInfo and printPoolInfo have empty bodies, but the console commands of
// the same names look them up here, so their rows have to stay.
void addDebugText(Members<Logic>& members) {
    members.field("debug_tf_enabled", &Logic::debug_tf_enabled)
        .field("debug_tf", &Logic::debug_tf)
        .field("debug_tf_str", &Logic::debug_tf_str)
        .field("debug_tf_str_desired", &Logic::debug_tf_str_desired)
        .field("mc_debug_info_enabled", &Logic::mc_debug_info_enabled)
        .field("processTime", &Logic::processTime)
        .field("processName", &Logic::processName)
        .method("debugPrint", &Logic::debugPrint)
        .method("startProcProf", &Logic::startProcProf)
        .method("endProcProf", &Logic::endProcProf)
        .method("printSaveInfo", &Logic::printSaveInfo)
        .method("printPoolInfo", &Logic::printPoolInfo)
        .method("mc_debug_info", &Logic::mc_debug_info, -1);
}

// Registers the flags, the countdown and the bonuses of a run. The fields are plain member
// pointers, so writing levelIsFailed sets the flag and nothing more, while levelFailed runs the
// component's own steps. A member pointer does not carry default arguments, so the last row
// repeats the true from the header: a script that passes only the enemy reports a violent death,
// which counts as a kill. If the default changes, both places have to change.
void addRun(Members<Logic>& members) {
    members.field("gameStarted", &Logic::gameStarted)
        .field("levelStarted", &Logic::levelStarted)
        .field("levelPaused", &Logic::levelPaused)
        .field("levelIsCompleted", &Logic::levelIsCompleted)
        .field("levelIsFailed", &Logic::levelIsFailed)
        .field("levelStartWaiting", &Logic::levelStartWaiting)
        .field("preLevelTimeOn", &Logic::preLevelTimeOn)
        .field("prePreLevelTime", &Logic::prePreLevelTime)
        .field("preLevelTime", &Logic::preLevelTime)
        .field("preLevelTimeCount", &Logic::preLevelTimeCount)
        .field("preLevelTimeOne", &Logic::preLevelTimeOne)
        .field("preLevelTimeTwo", &Logic::preLevelTimeTwo)
        .field("preLevelTimeThree", &Logic::preLevelTimeThree)
        .field("preLevelTimeOneOn", &Logic::preLevelTimeOneOn)
        .field("preLevelTimeTwoOn", &Logic::preLevelTimeTwoOn)
        .field("preLevelTimeThreeOn", &Logic::preLevelTimeThreeOn)
        .field("curLevelTime", &Logic::curLevelTime)
        .field("timeForCreateEnemy", &Logic::timeForCreateEnemy)
        .field("timeForCreateEnemy_decrease", &Logic::timeForCreateEnemy_decrease)
        .field("timeForCreateEnemy_decrease_freeze", &Logic::timeForCreateEnemy_decrease_freeze)
        .field("timeForCreateEnemy_ptr", &Logic::timeForCreateEnemy_ptr)
        .field("freezeCount", &Logic::freezeCount)
        .field("bonusId", &Logic::bonusId)
        .field("bonusCointPathID", &Logic::bonusCointPathID)
        .method("levelFailed", &Logic::levelFailed)
        .method("levelFailedComplete", &Logic::levelFailedComplete)
        .method("levelComplete", &Logic::levelComplete)
        .method("bonusCheck", &Logic::bonusCheck)
        .method("bonusHeatFreezeUp", &Logic::bonusHeatFreezeUp)
        .method("bonusHeatFreezeReset", &Logic::bonusHeatFreezeReset)
        .method("bonusHeatResetUp", &Logic::bonusHeatResetUp)
        .method("bonusHeatResetReset", &Logic::bonusHeatResetReset)
        .method("bonusCoinUp", &Logic::bonusCoinUp)
        .method("bonusCoinReset", &Logic::bonusCoinReset)
        .method("onEnemyDeath", &Logic::onEnemyDeath, true);
}

// Registers the player and the enemy pools. Scripts number the lanes from 1 and the code from 0,
// so enemy2ComponentCache reads lane 1, the same lane that createEnemy2 fills through
// createEnemy(1). Keep the two in step when adding a lane. The lists are read-only, so scripts
// change them through the create and return methods. The create methods give null when all enemies
// of the lane are in play, and a script has to expect that.
void addEntities(Members<Logic>& members) {
    members.field("playerComponentCache", &Logic::playerComponentCache)
        .field("poolQueueID", &Logic::poolQueueID)
        .readOnly("enemy1ComponentCache", freeEnemies(0))
        .readOnly("active_enemy1ComponentCache", activeEnemies(0))
        .readOnly("enemy2ComponentCache", freeEnemies(1))
        .readOnly("active_enemy2ComponentCache", activeEnemies(1))
        .readOnly("enemy3ComponentCache", freeEnemies(2))
        .readOnly("active_enemy3ComponentCache", activeEnemies(2))
        .method("createPlayer", &Logic::createPlayer)
        .method("createEnemy1", &Logic::createEnemy1)
        .method("createEnemy2", &Logic::createEnemy2)
        .method("createEnemy3", &Logic::createEnemy3)
        .method("returnEnemy1", &Logic::returnEnemy1)
        .method("returnEnemy2", &Logic::returnEnemy2)
        .method("returnEnemy3", &Logic::returnEnemy3);
}

// Registers score, coins, offers and saved progress, which come from several bases. If two bases
// declared the same name, naming it through Logic would be ambiguous and would not compile.
// payCoin is not listed, so a script that raises coin does so without the coin's sound. The date
// is set in run just before loadGame; the start-up script runs earlier and cannot rely on it.
void addProgress(Members<Logic>& members) {
    members.field("killCount", &Logic::killCount)
        .field("killRecord", &Logic::killRecord)
        .field("killRecordPrev", &Logic::killRecordPrev)
        .field("killRecordDist", &Logic::killRecordDist)
        .field("killRecordNew", &Logic::killRecordNew)
        .field("coin", &Logic::coin)
        .field("date", &Logic::date)
        .field("bonusCoinTime", &Logic::bonusCoinTime)
        .field("bonusCoinTimeCount", &Logic::bonusCoinTimeCount)
        .field("bonusCoinPigEnabled", &Logic::bonusCoinPigEnabled)
        .field("rateusTime", &Logic::rateusTime)
        .field("rateusTimeCount", &Logic::rateusTimeCount)
        .field("rateusEnabled", &Logic::rateusEnabled)
        .field("adsTime", &Logic::adsTime)
        .field("adsTimeCount", &Logic::adsTimeCount)
        .field("rewardedEnabled", &Logic::rewardedEnabled)
        .field("rewardedTime", &Logic::rewardedTime)
        .field("rewardedTimeCount", &Logic::rewardedTimeCount)
        .field("localSave", &Logic::localSave)
        .field("localSaveEnabled", &Logic::localSaveEnabled)
        .field("saveData", &Logic::saveData)
        .field("haveSave", &Logic::haveSave)
        .field("lang", &Logic::lang)
        .field("levelOpenNameArr", &Logic::levelOpenNameArr)
        .method("saveGame", &Logic::saveGame)
        .method("loadGame", &Logic::loadGame)
        .method("getSaveDataValue", &Logic::getSaveDataValue)
        .method("clearSaveData", &Logic::clearSaveData);
}

// Registers the sounds and both volume levels. onUpdate moves the levels only during gameplay, so
// a new target has no effect on them before that. By the rule in GameSounds.h and its defaults,
// music_vol goes from 0 to 0.05 and then 0.095 on its way to 0.5, as long as music_vel is 0.
// level_load refuses to load while levelStartSounds is empty, so a script that empties the list
// blocks every further load.
void addSounds(Members<Logic>& members) {
    members.field("sfxAudioCategory", &Logic::sfxAudioCategory)
        .field("musicAudioCategory", &Logic::musicAudioCategory)
        .field("musicAS", &Logic::musicAS)
        .field("musicAS_arr", &Logic::musicAS_arr)
        .field("musicASOrderIDs", &Logic::musicASOrderIDs)
        .field("t_musicASOrderIDs", &Logic::t_musicASOrderIDs)
        .field("music_vol", &Logic::music_vol)
        .field("music_voldes", &Logic::music_voldes)
        .field("music_voldamp", &Logic::music_voldamp)
        .field("music_vel", &Logic::music_vel)
        .field("music_veldamp", &Logic::music_veldamp)
        .field("music_vol_menu", &Logic::music_vol_menu)
        .field("music_vol_min", &Logic::music_vol_min)
        .field("sfx_vol", &Logic::sfx_vol)
        .field("sfx_voldes", &Logic::sfx_voldes)
        .field("sfx_voldamp", &Logic::sfx_voldamp)
        .field("sfx_vel", &Logic::sfx_vel)
        .field("sfx_veldamp", &Logic::sfx_veldamp)
        .field("levelStartSounds", &Logic::levelStartSounds)
        .field("levelBackgroundSounds", &Logic::levelBackgroundSounds)
        .field("levelStartAS", &Logic::levelStartAS)
        .field("levelBackgroundAS", &Logic::levelBackgroundAS)
        .field("bonusAS", &Logic::bonusAS)
        .field("recordAS", &Logic::recordAS)
        .method("musicPlay", &Logic::musicPlay)
        .method("musicStop", &Logic::musicStop);
}

// Registers the worlds, their loading and the lookup of assets. The start-up script has to leave
// levelNameArr filled, or run ends the program. Called from a script, level_load, level_restart
// and level_clear take effect only after it has returned, so its remaining lines still see the old
// world; createWorld and clearWorld act at once. level_restart reads levelName, so writing that
// field changes which world it loads, and an empty name makes it do nothing.
void addWorlds(Members<Logic>& members) {
    members.field("world_names", &Logic::world_names)
        .field("world_cost_arr", &Logic::world_cost_arr)
        .field("levelNum", &Logic::levelNum)
        .field("levelNameArr", &Logic::levelNameArr)
        .field("levelTitleArr", &Logic::levelTitleArr)
        .field("levelBackgroundColorRArr", &Logic::levelBackgroundColorRArr)
        .field("levelBackgroundColorGArr", &Logic::levelBackgroundColorGArr)
        .field("levelBackgroundColorBArr", &Logic::levelBackgroundColorBArr)
        .field("levelStarsArr", &Logic::levelStarsArr)
        .field("levelTimeArr", &Logic::levelTimeArr)
        .field("levelName", &Logic::levelName)
        .field("levelID", &Logic::levelID)
        .field("levelTitle", &Logic::levelTitle)
        .field("world_names_curId", &Logic::world_names_curId)
        .method("addLevel", &Logic::addLevel)
        .method("clearLevelSequence", &Logic::clearLevelSequence)
        .method("level_load", &Logic::level_load)
        .method("level_restart", &Logic::level_restart)
        .method("level_clear", &Logic::level_clear)
        .method("createWorld", &Logic::createWorld)
        .method("clearWorld", &Logic::clearWorld)
        .method("checkAsset", &Logic::checkAsset)
        .method("getImage", &Logic::getImage)
        .method("getSound", &Logic::getSound)
        .method("getMovie", &Logic::getMovie)
        .method("getMovieSound", &Logic::getMovieSound);
}

// Registers the script engine and the handlers behind the console's set, get, exec and
// script_output. Those commands find their handlers by the strings given here, so renaming one
// means changing the command table in LogicComponent.cpp too. execInit runs a named script, and
// init is the same call with the name "init".
void addScripts(Members<Logic>& members) {
    members.field("luaExecScript", &Logic::luaExecScript)
        .field("luaScript", &Logic::luaScript)
        .field("lua_code_tf", &Logic::lua_code_tf)
        .field("lua_output_tf", &Logic::lua_output_tf)
        .field("callback_onEnemyDeath", &Logic::callback_onEnemyDeath)
        .method("execInit", &Logic::execInit)
        .method("exec", &Logic::exec)
        .method("script_output", &Logic::script_output)
        .method("luaInit", &Logic::luaInit)
        .method("luaSetGlobal", &Logic::luaSetGlobal)
        .method("luaDestroy", &Logic::luaDestroy)
        .method("cmd_set", &Logic::cmd_set)
        .method("cmd_get", &Logic::cmd_get);
}

} // namespace

// Built at the first call and then shared by all components of this class, which works because the
// rows hold member pointers and getters that take the object, not values of one object. The lambda
// uses this only while building. The table lives until the program ends, so the console commands
// can keep what they found in it.
const MemberTable& LogicComponent::members() const {
    static const MemberTable table = [this] {
        // The qualified call reaches the base's own table; an unqualified one would be virtual and
        // come back to this method while its static is still being built.
        Members<Logic> members("LogicComponent", MonoBehaviour::members());
        // A new family has to be added to this list, or scripts and the console will not find its
        // members. The functions need the same signature, since the loop deduces one pointer type
        // for them all.
        for (const auto addFamily : {addTunables, addStartUp, addDebugText, addRun, addEntities, addProgress, addSounds,
                                     addWorlds, addScripts}) {
            addFamily(members);
        }
        return members;
    }();
    return table;
}

} // namespace pelvorn

-- Every world can be played, and looks the same whichever came before it.
local arena = require "lib.arena"
local bot = require "lib.bot"
local check = require "lib.check"
local game = require "lib.game"

game.waitForMenu()
local run = logic()
local themes = {table.unpack(run.levelTitleArr)}
check.equal(table.concat(themes, ","), table.concat(run.world_names, ","))

local CARRIED_OVER = {
    [run] = [[player_skin_pivot_x player_skin_pivot_y player_flashR_pivot_x player_flashR_pivot_y player_flashL_pivot_x
        player_flashL_pivot_y player_bulletR_pivot_x player_bulletR_pivot_y player_bulletL_pivot_x
        player_bulletL_pivot_y enemy_pivot_x enemy_pivot_y pig_pivot_x pig_pivot_y pig_coin_x pig_coin_y
        enemy_path1_z enemy_path2_z enemy_path3_z]],
    [run.gameWorld] = "cameraX cameraY baseTilePivotX baseTilePivotY baseTileWidth baseTileHeight",
}

local function eachCarriedOver(visit)
    for owner, names in pairs(CARRIED_OVER) do
        for name in names:gmatch("%S+") do visit(owner, name) end
    end
end

--- The world's sprites just after loading. A prop may be anywhere in its animation, so it counts by name only.
local function firstLook(theme)
    arena.load(theme)
    check.contains(run.lua_output_tf.text, "=== Return values ===", theme)
    step()
    local lines = {}
    for _, sprite in ipairs(sprites()) do
        local prop = sprite.id:match("_(judge)_") or sprite.id:match("_(pipe)_") or sprite.id:match("atlas_(building)")
        if sprite.id:find("^world_") then
            check.contains(sprite.id, "world_" .. theme .. "_atlas")
            lines[#lines + 1] = prop or table.concat({sprite.id, sprite.x, sprite.y, sprite.width, sprite.alpha}, " ")
        end
    end
    return table.concat(lines, "\n")
end

local looks = {}
for _, theme in ipairs(themes) do
    local UNSET = 12345
    eachCarriedOver(function(owner, name) owner[name] = UNSET end)
    looks[theme] = firstLook(theme)
    eachCarriedOver(function(owner, name) check.that(owner[name] ~= UNSET, theme .. " sets " .. name) end)
    check.that(run.enemy_move_speed == 8 and run.enemy_create_time == 1 and run.enemy_x == -315, "the pace is the same")

    local seen = {}
    sounds()
    game.beginRun()
    bot.playUntil(function()
        for _, sprite in ipairs(frame() % 4 == 0 and sprites() or {}) do seen[sprite.id:match("_atlas_(.*)")] = true end
        return run.killCount >= 8
    end)
    check.lacks(run.lua_output_tf.text, "=== Error ===", theme)
    check.contains(sounds(), "sfx_world_" .. theme .. "_enemy_die")
    for _, prop in ipairs(({hockey = {"judge_goal"}, football = {"judge_goal", "building_goal"},
                            mario = {"pipe_empty", "pipe_frame3"}})[theme] or {}) do
        check.that(seen[prop], theme .. " shows " .. prop)
    end
    check.equal(run.gameWorld.moveSpeed ~= 0, theme == "starwars" or theme == "madmax" or theme == "air", theme)
end

for i = #themes, 1, -1 do
    check.that(firstLook(themes[i]) == looks[themes[i]], themes[i] .. " looks the same after another world")
end

-- Random fingers, focus changes and moody services: monkey.lua [FRAMES] [SEED]. Whatever happens, no lock stays, no
-- coin comes from nowhere and no locked world is played.
local bot = require "lib.bot"
local check = require "lib.check"
local game = require "lib.game"

local FRAMES = tonumber(arg[1]) or 20000
math.randomseed(tonumber(arg[2]) or 1)

local WORLD_COST, PIG_TAP, AD_REWARD = 999, 15, 35
--- Focused frames. A request times out in 600, and one lock may cover a few requests and an advertisement.
local LONGEST_LOCK = 2500
local FAILURES = {
    signIn = "ON_SIGN_IN_FAIL", list = "ON_LOAD_SAVEDGAMES_FAILED", open = "ON_OPEN_FAILED",
    write = "ON_WRITE_ERROR_FILE_NOT_OPEN", ad = "ON_INTERSTITIAL_FAILED_TO_LOAD",
}
local CALLS = {"signIn", "list", "open", "write", "ad"}

cloud(game.saveText({coin = 9 * WORLD_COST}))
game.waitForMenu()
local run, gui, hero = logic(), game.gui(), logic().playerComponentCache

local function chance(probability)
    return math.random() < probability
end

local function pick(list)
    return list[math.random(#list)]
end

local function isOpen(title)
    for _, bought in ipairs(run.levelOpenNameArr) do
        if bought == title then return true end
    end
    return title == "cowboy"
end

local function wealth()
    local sum = run.coin
    for _, title in ipairs(run.levelOpenNameArr) do sum = sum + (title == "" and 0 or WORLD_COST) end
    return sum
end

local function pigsInPlay()
    local pigs = 0
    for lane = 1, 3 do
        for _, enemy in ipairs(bot.enemies(lane)) do pigs = pigs + (enemy.bonusCoin and 1 or 0) end
    end
    return pigs
end

--- Mostly something that can be tapped, so that the monkey gets around.
local function somewhere()
    local targets = {}
    for _, sprite in ipairs(chance(gui.guiState == "guiStateMain" and 0.2 or 0.7) and sprites() or {}) do
        local isButton = sprite.id:find("_btn_") or sprite.id:find("shop_hero") or sprite.id:find("gui_atlas_bonus_fr")
        local isDetour = sprite.id:find("options") or sprite.id:find("rateus")
        if isButton and (not isDetour or chance(0.2)) then
            targets[#targets + 1] = sprite
        end
    end
    local target = #targets > 0 and pick(targets)
    return target and target.x or math.random(-20, 820), target and target.y or math.random(-20, 500)
end

local down, hasFocus = {}, true

local function fumble()
    local finger = chance(0.8) and 3 or math.random(4, 14)
    if not down[finger] then
        press(finger, somewhere())
        down[finger] = true
    elseif chance(0.2) then
        move(finger, somewhere())
    end
    for held = 3, 14 do
        if down[held] and chance(0.7) then
            release(held)
            down[held] = nil
        end
    end
end

local function meddle()
    if chance(hasFocus and 0.001 or 0.1) then
        hasFocus = not hasFocus
        focus(hasFocus)
    end
    if chance(0.002) then serviceDelay(pick({1, 1, 3, 40, 200, 900})) end
    if chance(0.002) then
        local call = pick(CALLS)
        serviceAnswer(call, chance(0.5) and FAILURES[call] or "none")
    end
    if chance(0.0002) then notify('{"dailyRewardEnabled":true}') end
    if chance(0.002) then key(math.random(255), chance(0.5)) end
end

local played, lockedFor, skilledUntil, loads = {}, 0, 0, 0
for now = 1, FRAMES do
    local before, kills, pigs, hand = wealth(), run.killCount, pigsInPlay(), hero.cur_fire_hand
    meddle()
    if chance(0.002) then skilledUntil = now + math.random(1500) end
    if now < skilledUntil and gui.guiState == "guiStateInGame" and run.levelStarted then
        bot.step()
    else
        bot.letGo()
        if chance(0.25) then fumble() end
        step()
    end

    local lines = log()
    local earned = PIG_TAP * check.count(lines, "###ADD_COIN") + AD_REWARD * check.count(lines, "isRewardedAds true") +
        (run.killCount > kills and run.killCount % 5 == 0 and 1 or 0)
    local fromPigs = wealth() - before - earned
    local shots = hero.cur_fire_hand ~= hand and 1 or 0
    check.that(fromPigs >= 0 and fromPigs <= shots * pigs, ("frame %d: %d coins unexplained"):format(now, fromPigs))

    if check.count(lines, "###LOAD_LEVEL") > 0 then
        check.that(isOpen(run.levelTitle), ("frame %d: %s is open"):format(now, run.levelTitle))
        played[run.levelTitle], loads = true, loads + 1
    end

    -- A hop also turns the input off, and hops may follow each other without a gap.
    local isStuck = gui.isLock or not gui.guiNode.mouseChildren and #gui.button_click_phase_arr == 0
    lockedFor = isStuck and lockedFor + (hasFocus and 1 or 0) or 0
    check.that(lockedFor < LONGEST_LOCK, ("frame %d: the lock is released"):format(now))
end

local worlds = 0
for _ in pairs(played) do worlds = worlds + 1 end
print(("%d frames, %d runs in %d worlds, record %d, %d coins"):format(FRAMES, loads, worlds, run.killRecord, run.coin))
check.that(loads > 0, "the monkey found the play button")

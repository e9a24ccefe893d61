// Feeds damaged copies of good inputs to everything that reads from outside. Passing means getting through them all
// without a crash, a hang or a sanitizer's report. PELVORN_MUTATIONS sets how many of each.

#include "Tarnix/console/EngineConsole.h"
#include "Tarnix/fileManager/FileManager.h"
#include "dataFormat/wave/WaveMovie.h"
#include "engine/console/GameConsole.h"
#include "game/LaunchedGame.h"
#include "game/components/gui/GUIComponent.h"
#include "game/scripts/LuaScript.h"
#include "platform/Log.h"
#include "platform/sound/TestSounds.h"
#include "platform/stage/PixelBuffer.h"
#include "platform/stage/SpriteBatch.h"
#include "platform/storage/TestArchive.h"

#include <cstdlib>
#include <fstream>

namespace pelvorn {

namespace {

using namespace std::string_view_literals;

// Pieces for damage() to put in, among them numbers at the edge of the integer and double ranges
// and openers without their closers. The sv suffix keeps the length, so the four zero bytes
// survive; as a C string they would be empty. The last entry is 2147483647 in little-endian bytes.
constexpr std::array TOKENS{"0"sv,    "-1"sv,    "1e308"sv, "4294967296"sv, "2147483647"sv,
                            "nan"sv,  "(0/0)"sv, "null"sv,  "nil"sv,        "true"sv,
                            "\"\""sv, "{}"sv,    "[["sv,    ","sv,          " "sv,
                            "&lt;"sv, "<a"sv,    "</P>"sv,  "\0\0\0\0"sv,   "\xFF\xFF\xFF\x7F"sv};

constexpr const char* SAVE = R"({"saved":true,"lang":"de","levelOpenNameArr":",ninja,air","bonusCoinTimeCount":1e12,)"
                             R"("rateusTimeCount":5,"rateusEnabled":1,"killRecord":12,"coin":345,"more":[1,{"a":2}]})";

// Calls into the world, the clips, the enemies, the GUI and Lua's string patterns, with callbacks
// that clear the world or the level from inside. It has to run undamaged, which ScriptText asserts
// first.
constexpr const char* BUSY_SCRIPT = R"(local g, w = gameLogic, gameLogic.gameWorld
w.baseTileName = "gui_atlas_logo" w.baseTileHeight = 53 w.moveSpeed = 2 w.baseTile2Mode = 1 g:createWorld()
local prop = w:createFrameClip("world_mario_pipe_idle1", 10, 20, 0, 0, 1, 100, 0)
prop:addFrameCallback(1, function() w:clear() g:level_restart() end)
w:createDecal("gui_atlas_logo", 1, 2, 3, 4, 5, 6, -1).scaleX = 2
g.callback_onEnemyDeath = function() prop:playAnimation("world_hockey_judge_goal") g:level_clear() end
local hero, enemy = g:createPlayer(), g:createEnemy2()
w:createBullet("", 286, 0, -200, enemy) w:createCoin("", 0, 0, 1, -10, 1, 0.9, 0.9, 0.5)
enemy.showOn = false enemy:takeDamage(1, hero) hero:onFire()
g.levelOpenNameArr[1] = "air" g.world_names_curId = 3 g.coin = 10 g.gui.menu_world_id = 2 g.gui:hud_coinUpdate()
for i = 1, 3 do output:appendText(g.levelNameArr[i] .. #g.enemy1ComponentCache) end
for k, v in ('speed = 12, (a [b])'):gmatch('(%w+)%s*=%s*(%d+)') do
  output:appendText(k:gsub('%a', '%0%0') .. v:rep(2) .. ('(a [b])'):match('%b()'):find('%f[%[][^%s]-%]'))
end
return canvas.x, {1, 2})";

// Each test gets a game that is past start-up and hands mutate() some good inputs and a function
// that feeds one text to the reader under test.
class Mutations : public LaunchedGame {
protected:
    Mutations() {
        step(300);
        // Damaged input can make the game log at any round, so both sinks are silenced once
        // start-up is over.
        Log::traceSink = nullptr;
        Log::warningSink = [](std::string_view) {};
    }

    // Each round copies a seed picked at random, damages it one to three times and feeds it. The
    // count is for the whole call, not for each seed: 500 by default, and none if the variable
    // does not start with a number, as atoi then gives 0.
    void mutate(const std::vector<std::string>& seeds, const std::function<void(const std::string&)>& feed) {
        const char* requested = std::getenv("PELVORN_MUTATIONS");
        for (int left = requested ? std::atoi(requested) : 500; left > 0; --left) {
            std::string input = seeds[below(seeds.size())];
            for (auto changes = 1 + below(3); changes > 0; --changes) {
                damage(input);
            }
            feed(input);
        }
    }

    static std::string archived(const char* path) {
        return std::string(asText(*FileManager::instance->getBytes(path)));
    }

private:
    // A draw of 0.5 with limit 6 gives 3. A limit of 0 gives 0, which damage() needs once an input
    // has become empty.
    std::size_t below(std::size_t limit) { return toInt<std::size_t>(random_.next() * static_cast<double>(limit)); }

    void damage(std::string& input) {
        // Position 0 is valid even in an empty string, so the edits below do not throw.
        const std::size_t at = below(input.size());
        const std::string_view token = TOKENS[below(TOKENS.size())];
        switch (below(6)) {
        case 0:
            input.replace(at, 1, 1, static_cast<char>(below(256)));
            break;
        case 1:
            // One cut in eight takes all the rest, the others at most 15 bytes.
            input.erase(at, below(8) == 0 ? std::string::npos : below(16));
            break;
        case 2:
            input.insert(at, input.substr(below(input.size()), below(64)));
            break;
        case 3:
            input.replace(at, token.size(), token);
            break;
        default: // Another value in a number's place leaves a text well-formed, so it gets furthest.
            if (const auto start = input.find_first_of("0123456789", at); start != std::string::npos) {
                // With at on the colon of "coin":345, the token takes the place of 345. If the
                // number ends the text, the count comes out huge and replace() cuts it to what is
                // left.
                input.replace(start, input.find_first_not_of("0123456789.", start) - start, token);
            }
        }
    }

    // The seed is fixed and each test has its own fixture, so a test starts from the same draws on
    // every run.
    Random random_{1};
};

} // namespace

TEST_F(Mutations, SaveFile) {
    mutate({SAVE}, [this](const std::string& text) {
        const TemporaryFolder folder;
        std::ofstream(folder.path() / "slot.json") << text;
        logic().localSave.data = SaveSlot("slot", folder.path()).data;
        logic().localSaveEnabled = true;
        logic().loadGame();
        step();
    });
}

TEST_F(Mutations, CloudText) {
    mutate({SAVE}, [this](const std::string& text) {
        // The reset keeps one round's coins and worlds out of the next.
        logic().coin = 0;
        logic().levelOpenNameArr.clear();
        logic().gui->loadGameComplete(text);
        step();
    });
}

TEST_F(Mutations, Archive) {
    const Bytes archive = archiveOf({{"a.txt", Bytes(300, 'a')}, {"b/c.txt", bytesOf("stored"), ZIP_CM_STORE}});
    mutate({std::string(asText(archive))}, [](const std::string& bytes) {
        if (const auto reader = ZipReader::open(bytesOf(bytes))) {
            for (const std::string& path : reader->paths()) {
                reader->read(path);
            }
        }
    });
}

TEST_F(Mutations, AtlasDescription) {
    const auto picture = logic().getImage(atlasPath("txt_en_atlas"));
    mutate({archived("textures/txt_en_atlas.xml")}, [&](const std::string& description) {
        // Each round has its own Gpu, so the id "t" is free again.
        Gpu gpu(platform().events());
        try {
            gpu.createAtlas("t", picture, description);
        } catch (const AtlasError&) {
            return;
        }
        SceneSprite sprite;
        // Damage to the name can leave t_rateus unknown; the sprite then gets null and must still
        // get through rendering.
        sprite.setTexture(gpu.findTexture("t_rateus"));
        gpu.root().addChild(sprite);
        gpu.render();
        countDrawCalls(gpu.drawList(), DESIGN_WIDTH, DESIGN_HEIGHT);
    });
}

TEST_F(Mutations, Wave) {
    // 40 bytes do not divide evenly in two of the formats: a frame of six 24-bit channels takes 18
    // bytes and one of three 32-bit channels takes 12, and both leave 4 over.
    const auto seed = [](const PcmFormat& format) { return std::string(asText(waveFile(format, Bytes(40, 200)))); };
    const std::vector<std::string> seeds{seed({11025, 1, 8}), seed({48000, 2, 16}), seed({22050, 6, 24}),
                                         seed({44100, 3, 32, true})};
    mutate(seeds, [this](const std::string& bytes) {
        AudioSource direct(SoundClip::fromWave("direct", asBytes(bytes)));
        direct.play();
        WaveReader reader;
        std::optional<WaveMovie> movie;
        if (reader.read(bytesOf(bytes))) {
            movie.emplace(reader);
        }
        step();
        // When the reader refuses the bytes there is no movie, and a source without a clip is
        // played instead.
        AudioSource converted(movie ? movie->soundClass : nullptr);
        converted.play();
        step(2);
    });
}

TEST_F(Mutations, ScriptText) {
    logic().level_load("world_cowboy");
    logic().luaScript->code = BUSY_SCRIPT;
    ASSERT_TRUE(logic().luaScript->run()) << logic().luaScript->stack.at(0).toText();
    mutate({BUSY_SCRIPT, archived("scripts/world_air.lua"), archived("scripts/init.lua")},
           [this](const std::string& text) {
               // Each text starts from a cleared level with the game marked as started, whatever
               // the last script did.
               logic().level_clear();
               logic().gameStarted = true;
               logic().luaScript->code = text;
               logic().luaScript->run();
               step(2);
           });
}

TEST_F(Mutations, ConsoleLine) {
    GameConsole& console = *GameEngine::instance->gameConsole;
    mutate({"set enemy_move_speed 8", "set levelID 1", "set gameState 6", "set levelNum 10", "set lang 1", "get coin",
            "get levelNameArr", "loadWorld world_air", "restartWorld", "clearWorld", "createPlayer", "exec init",
            "script_output 1", "mc_debug_info 1", "echo <b>1</b>", "help", "show fps", "(c|e){1,2}.*[a-z]+"},
           [&](const std::string& line) {
               // The last seed is a regular expression, and the line goes to getCommandList() as
               // well as to submit(), so broken patterns reach both.
               console.console->getCommandList(line);
               console.submit(line);
               step();
           });
}

} // namespace pelvorn

/*
 * Checks how the level manager builds, replaces and gives up levels. Each level is registered as a
 * function that makes it, with an optional XML description and a function that makes a clip.
 * Loading ends the old level's entities, parses the new ones and then starts them, and the journal
 * records that order. Errors reach the test as printed lines.
 */
#include "engine/EngineFixture.h"

#include "engine/core/LevelManager.h"

#include <pugixml.hpp>

namespace pelvorn {
namespace {

/// Makes one probe for each element of its description, or one that is named after its clip's length.
struct ProbeLevel : Level {
    std::string& journal;

    explicit ProbeLevel(std::string& sharedJournal) : journal(sharedJournal) {}

    // Only creates the probe. The "+" in the journal comes from the manager, which starts the
    // entities once parsing has succeeded.
    void add(const std::string& name) {
        if (name == "broken") {
            throw std::runtime_error("a broken entity");
        }
        GameObject::create(name, true).addComponent<Probe>(journal, name);
    }
    void parseEntityFromXML(const pugi::xml_document& xml) override {
        for (const pugi::xml_node element : xml.children()) {
            add(element.name());
        }
    }
    void parseEntityFromFrameClip(const std::shared_ptr<FrameClip>& clip) override {
        add(std::to_string(clip->totalFrames()));
    }
};

struct LevelManagerTest : EngineFixture {
    LevelManager& levels = *engine->levelManager;

    // Without a description the level is parsed from its clip of four frames, so its single entity
    // is called "4".
    void addLevel(const char* description) {
        std::shared_ptr<pugi::xml_document> xml;
        if (description) {
            xml = std::make_shared<pugi::xml_document>();
            xml->load_string(description);
        }
        levels.addLevel([this] { return std::make_shared<ProbeLevel>(journal); }, xml, [] { return numberedClip(4); });
    }
};

TEST_F(LevelManagerTest, ParsedEntitiesStartAndEndWithTheirLevel) {
    addLevel("<a/><b/><c/>");
    addLevel(nullptr);
    spawn("x");
    levels.loadLevel(0, [this] { journal += "!"; });
    EXPECT_EQ(takeJournal(), "+a+b+c!");
    // An entity destroyed during play is forgotten by its level and does not end a second time
    // when the level is unloaded.
    engine->getObjectByName("b")->destroy();
    EXPECT_EQ(pass(), "xac");

    engine->cmd_pause();
    engine->cmd_loadLevel(1);
    EXPECT_EQ(takeJournal(), "-a-c+4");
    EXPECT_EQ(levels.currentLevelIndex, 1);
    // Loading a level also ended the pause, and x lives on because it never belonged to a level.
    EXPECT_EQ(pass(), "x4");
    game.reset();
    EXPECT_EQ(takeJournal(), "-4-x");
}

TEST_F(LevelManagerTest, AnIndexOutOfRangeUnloadsTheLevelAndLeavesNone) {
    addLevel("<a/>");
    // With a single level, -1 and 1 lie just outside the range. Removing such an index is ignored
    // without a message, while loading it unloads the current level and prints one.
    for (const int index : {-1, 1}) {
        levels.loadLevel(0);
        levels.removeLevel(index);
        levels.loadLevel(index);
        EXPECT_EQ(takeJournal(), "+a-a") << index;
        EXPECT_EQ(levels.currentLevel, nullptr) << index;
        EXPECT_EQ(levels.currentLevelIndex, -1) << index;
        EXPECT_EQ(pass(), "") << index;
    }
    EXPECT_THAT(printed, testing::ElementsAre("there is no level -1", "there is no level 1"));
    EXPECT_EQ(levels.levels.size(), 1U);
}

TEST_F(LevelManagerTest, AFailedLoadIsPrintedAndLeavesNoLevel) {
    addLevel("<a/>");
    addLevel("<b/><broken/>");
    levels.loadLevel(0);
    // The second level moves down to index 0, so the next call loads the broken one. Its b was
    // created before the exception but never started, so the journal does not mention it.
    levels.removeLevel(0);
    levels.loadLevel(0);
    EXPECT_THAT(printed, testing::ElementsAre("a broken entity"));
    EXPECT_EQ(levels.currentLevel, nullptr);
    EXPECT_EQ(levels.currentLevelIndex, -1);
    EXPECT_EQ(journal, "+a-a");
}

} // namespace
} // namespace pelvorn

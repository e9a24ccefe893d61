#include "engine/core/Level.h"

#include "engine/core/GameEngine.h"

#include <pugixml.hpp>

namespace pelvorn {

// Both walks go over a copy, because an entity that is destroyed on the way leaves `entities`.

void Level::load() {
    loaded = true;
    gameObjects = &GameEngine::instance->gameObjects;
    for (GameObject* entity : std::vector(entities)) {
        entity->sendMessage("start");
    }
    onLoad();
}

void Level::unload() {
    for (GameObject* entity : std::vector(entities)) {
        entity->destroy();
    }
    entities.clear();
    loaded = false;
}

void Level::destroy() {
    gameObjects = nullptr;
    entities.clear();
    onLoadCallback = nullptr;
}

pugi::xml_document Level::getXMLFormat() const {
    return {};
}

void Level::onLoad() {
    if (onLoadCallback) {
        onLoadCallback();
    }
}

} // namespace pelvorn

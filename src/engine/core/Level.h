#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace pugi {
class xml_document;
}

namespace pelvorn {

class FrameClip;
class GameObject;

/// The base of a level: a list of entities that start and end together. A subclass builds them, as level objects, in
/// one of the two parse hooks.
class Level {
public:
    virtual ~Level() = default;

    /// The engine's list of all objects, from `load` on.
    std::vector<GameObject*>* gameObjects = nullptr;
    /// The engine adds level objects here, and takes out those that are destroyed.
    std::vector<GameObject*> entities;
    std::function<void()> onLoadCallback;
    bool loaded = false;

    /// Sends "start" to each entity, then calls `onLoad`.
    void load();
    /// Destroys the entities.
    void unload();
    /// Lets go of the entities without destroying them.
    void destroy();

    virtual void parseEntityFromFrameClip(const std::shared_ptr<FrameClip>& /*clip*/) {}
    virtual void parseEntityFromXML(const pugi::xml_document& /*xml*/) {}
    /// The level's own description; empty here.
    virtual pugi::xml_document getXMLFormat() const;
    virtual void onLoad();
};

} // namespace pelvorn

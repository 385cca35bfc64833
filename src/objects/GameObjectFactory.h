#pragma once

#include "engine/ISystem.h"
#include "objects/ArchetypeCache.h"
#include "objects/ObjectList.h"

#include <string>

namespace Frame
{

class GameObject;

class GameObjectFactory : public ISystem
{
public:
    enum ListTag
    {
        // Matches the 0 that ObjectList::Unlink and a new GameObject put in the tag.
        NotListed = 0,
        Live = 1,
        Pending = 2,
    };

    GameObjectFactory();
    ~GameObjectFactory() override;

    void Update(float dt) override;
    std::string GetName() override { return "Factory"; }

    // The object the archetype file describes, not yet initialised; null (and a content fault)
    // when the file cannot be opened.
    GameObject* CreateFromFile(const std::string& fileName);
    // As CreateFromFile, named after the file and initialised.
    GameObject* Create(const std::string& fileName);
    void DestroyAll();

    // Read once per game state; the state loader clears it.
    ArchetypeCache archetypes;
    ObjectList liveObjects{Live};
    ObjectList pendingObjects{Pending};
    int nextId = 0;
    // How deep archetypes made while another is read (turrets, pause buttons) may nest.
    static constexpr int maxNesting = 8;
    // How many objects one Create may make in all, the archetypes it names included.
    static constexpr int maxMadeAtOnce = 256;
    // Objects alive (and waiting for deletion) at once; the levels use under a thousand.
    static constexpr int maxObjects = 20000;

private:
    int nesting = 0;
    int madeAtOnce = 0;
};

extern GameObjectFactory* gFactory;

void DestroyObject(GameObject* object);

} // namespace Frame

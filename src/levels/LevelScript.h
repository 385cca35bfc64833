#pragma once

#include "levels/DataTree.h"
#include "objects/GameObjectComponent.h"

namespace Frame
{

// A game state's timeline: events and entries that fire on a clock, stopped while a boss lives.
class LevelScript : public GameObjectComponent
{
public:
    LevelScript() = default;
    ~LevelScript() override;

    void Initialize() override;
    void Serialize(std::istream& stream) override;
    void Update(float dt);

    // Creates every kind named in a "Spawn" element.
    void Spawn(DataNode* spawn);

    static void RegisterKeyword();

    double clock = 0.0;
    DataTree tree;

private:
    void RunCommands(DataNode* entry);
    void ApplyTimelineKeys();
    void SetEntriesDone(bool later, const char* value);
};

} // namespace Frame

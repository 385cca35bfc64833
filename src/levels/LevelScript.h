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

    // What an entry's elements after "Done" may be.
    enum Command
    {
        SpawnCommand,
        ChangeLevelCommand,
        VictoryCommand,
        LoopCommand,
        PlaySoundCommand,
        CommandCount
    };
    // The command an element names, or -1 (the timeline skips it).
    static int CommandOf(const std::string& name);
    // The game state a ChangeLevel's Level value asks for, or -1 (it asks for none).
    static int ChangeLevelTarget(const std::string& target);

    double clock = 0.0;
    DataTree tree;

private:
    void RunCommands(DataNode* entry);
    void ApplyTimelineKeys();
    void SetEntriesDone(bool later, const char* value);
};

} // namespace Frame

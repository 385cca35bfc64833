/*
 * Plays a level's timeline out of a parsed tree and records progress in the tree's own text
 * values. An event is named by its time; its first child counts the entries left, a Condition
 * child gates it, and its entries start at index 2. An entry is also named by its time, holds a
 * Done mark, and has its commands from index 1 on. Serialize must fill the tree before Initialize
 * sets the counters, and Update then moves the clock and runs what is due.
 */
#include "levels/LevelScript.h"

#include "objects/Playfield.h"

#include "engine/ContentFaults.h"
#include "engine/Engine.h"
#include "engine/EventMessage.h"
#include "engine/PlayState.h"
#include "levels/GameStateManager.h"
#include "levels/SpawnTable.h"
#include "levels/StateMusic.h"
#include "objects/ComponentRegistry.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/StreamRead.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/PadState.h"
#include "scripting/Scripting.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace Frame
{

namespace
{
double ToNumber(const std::string& text)
{
    return DataNode::Number(text);
}

int ToInt(const std::string& text)
{
    return DataNode::Integer(text);
}

// The clock's whole seconds modulo 15, as an integer remainder would give, for any clock.
double WholeSecondsMod15(double clock)
{
    // Works in doubles because the clock can be set from timeline text and may not fit an int.
    // 47.9 gives 2, and -17.5 gives -2.
    return std::fmod(std::trunc(clock), 15.0);
}

// The event's first child holds how many of its entries are still to run.
DataNode* CounterElement(DataNode* event)
{
    return event->Child(0);
}

int SideOf(const Body* body)
{
    return body && body->transform ? body->transform->side : -1;
}
} // namespace

LevelScript::~LevelScript()
{
    // Deleting the nodes here reports them before the script is unhooked; the root's own
    // destructor then finds no children left.
    tree.root.DeleteChildren();
    if (gScripting && gScripting->levelScript == this)
        gScripting->levelScript = nullptr;
}

void LevelScript::Serialize(std::istream& stream)
{
    std::string path;
    StreamRead(stream, path);
    if (path.empty())
        ContentFaults::Report("LevelScript", "names no timeline file");
    else if (!tree.ParseFile(path))
        ContentFaults::Report(path, "cannot open the timeline file");
    else if (!tree.Level())
        ContentFaults::Report(path, "the timeline file holds no level");
    else
    {
        // An event is an element named by its time that holds its counter.
        bool anyEvent = false;
        for (DataNode* event : tree.Level()->children)
        {
            char* end = nullptr;
            std::strtod(event->name.c_str(), &end);
            // The whole name has to parse: "12.5" counts, "12s" does not. An empty name needs its
            // own test, since strtod stops at its end as well.
            anyEvent =
                anyEvent || (!event->name.empty() && end && *end == '\0' && CounterElement(event));
        }
        if (!anyEvent)
            ContentFaults::Report(path, "the timeline's level holds no events");
    }
}

void LevelScript::Initialize()
{
    clock = 0.0;
    DataNode* level = tree.Level();
    if (!level)
        return;
    // The counter and the child at index 1 are not entries, so an event with 5 children starts at
    // "3". One holding nothing but a counter gets "-1", which Update treats as finished.
    for (DataNode* event : level->children)
        if (DataNode* counter = CounterElement(event))
            counter->SetValue(std::to_string(event->childCount - 2));
}

void LevelScript::RegisterKeyword()
{
    ComponentRegistry::Register(
        "Script", ComponentTypeId::LevelScript,
        []() -> GameObjectComponent* { return new LevelScript(); }, true);
}

void LevelScript::SetEntriesDone(bool later, const char* value)
{
    DataNode* level = tree.Level();
    if (!level)
        return;
    for (DataNode* event : level->children)
        for (int i = 2; i < event->childCount; ++i)
        {
            DataNode* entry = event->children[size_t(i)];
            double time = ToNumber(entry->name);
            // Both comparisons are strict, so an entry timed exactly at the clock keeps its mark.
            if (later ? time > clock : time < clock)
                if (DataNode* done = entry->FindChild("Done"))
                    done->SetValue(value);
        }
}

void LevelScript::ApplyTimelineKeys()
{
    if (!gInput)
        return;
    const uint16_t pad = gInput->padState.buttons;
    if (gInput->IsKeyTriggered(DIK_LBRACKET) || (pad & PAD_LEFT_SHOULDER))
    {
        clock = clock - 16.0 + WholeSecondsMod15(clock);
        if (clock < 1.0)
            clock = 1.0;
        SetEntriesDone(true, "No");
    }
    if (gInput->IsKeyTriggered(DIK_RBRACKET) || (pad & PAD_RIGHT_SHOULDER))
    {
        // Moves to the next multiple of 15 and keeps the fraction: 47.5 becomes 60.5, and 60
        // becomes 75. Entries that were jumped over are then marked done so that Update does not
        // fire them all at once.
        clock = clock + 15.0 - WholeSecondsMod15(clock);
        SetEntriesDone(false, "Yes");
    }
}

void LevelScript::Update(float dt)
{
    // A boss stops only the clock; entries that are already due can still run.
    if (!gPlay || gPlay->bossCount == 0)
        clock += dt;
    // Comes before the events are examined, so a jump takes effect in this same pass.
    ApplyTimelineKeys();

    DataNode* level = tree.Level();
    if (!level)
        return;
    // Index loops: commands never add events or entries, but a "Spawn" may run a long while.
    for (int e = 0; e < level->childCount; ++e)
    {
        DataNode* event = level->children[size_t(e)];
        DataNode* counter = CounterElement(event);
        // Text that is not a number reads as 0, so a counter without a numeric value also ends its
        // event.
        if (!counter || clock < ToNumber(event->name) || ToInt(counter->Value()) <= 0)
            continue;
        DataNode* condition = event->FindChild("Condition");
        if (!condition)
            continue;
        // The answer overwrites the word "World0", so the side is examined once, when the event is
        // first due and a player exists. Until then the value is not "Yes" and no entry runs. With
        // both players present, the parked one's answer stands.
        if (condition->Value() == "World0" && gPlay)
        {
            int side = SideOf(gPlay->player);
            if (gPlay->player)
                condition->SetValue(side == Side::Alien ? "Yes" : "No");
            side = SideOf(gPlay->parkedPlayer);
            if (gPlay->parkedPlayer)
                condition->SetValue(side == Side::Alien ? "Yes" : "No");
        }
        if (condition->Value() == "World1" && gPlay && gPlay->player)
            condition->SetValue(SideOf(gPlay->player) == Side::Human ? "Yes" : "No");

        for (int i = 2; i < event->childCount && condition->Value() == "Yes"; ++i)
        {
            DataNode* entry = event->children[size_t(i)];
            DataNode* done = entry->FindChild("Done");
            // An entry's time is on the same clock as its event's, not an offset from it: under an
            // event at 30, an entry named 42 fires at 42 and one named 5 fires at 30.
            if (ToNumber(entry->name) > clock || !done || done->Value() != "No")
                continue;
            // Marked before its commands run, so the entry already reads as done during a long
            // spawn.
            done->SetValue("Yes");
            RunCommands(entry);
            counter->SetValue(std::to_string(ToInt(counter->Value()) - 1));
        }
    }
}

namespace
{
// Indexed by LevelScript::Command.
const char* const commandNames[LevelScript::CommandCount] = {"Spawn", "ChangeLevel", "Victory",
                                                             "Loop", "PlaySound"};

struct Target
{
    const char* name;
    int state;
};
const Target changeLevelTargets[] = {
    {"Empty", GameState::MainMenu},
    {"StartScreen", GameState::StartScreen},
    {"WinScreen", GameState::WinScreen},
};
} // namespace

// The position in commandNames is the result, so a new Command needs its name at the same index. A
// name left out would be a null pointer, which must not be compared with a std::string.
int LevelScript::CommandOf(const std::string& name)
{
    for (int command = 0; command < CommandCount; ++command)
        if (name == commandNames[command])
            return command;
    return -1;
}

int LevelScript::ChangeLevelTarget(const std::string& target)
{
    for (const Target& known : changeLevelTargets)
        if (target == known.name)
            return known.state;
    return -1;
}

void LevelScript::RunCommands(DataNode* entry)
{
    for (int i = 1; i < entry->childCount; ++i)
    {
        DataNode* command = entry->children[size_t(i)];
        switch (CommandOf(command->name))
        {
        case SpawnCommand:
            Spawn(command);
            break;
        case ChangeLevelCommand:
        {
            DataNode* levelNode = command->FindChild("Level");
            int state = ChangeLevelTarget(levelNode ? levelNode->Value() : std::string());
            // MainMenu is state 0, so 0 has to pass this test. SetState only records the request,
            // which is why the entry's remaining commands still run on this tree.
            if (state >= 0 && gStates)
                gStates->SetState(state);
            break;
        }
        case VictoryCommand:
            StateMusic::Victory();
            SpawnTable::ClearEnemyShots();
            break;
        case LoopCommand:
        {
            clock = ToNumber(command->Value());
            DataNode* level = tree.Level();
            for (DataNode* event : level->children)
                if (ToNumber(event->name) >= clock)
                    if (DataNode* counter = CounterElement(event))
                        counter->SetValue("No");
            break;
        }
        case PlaySoundCommand:
        {
            // Any value other than "Meteor", even a missing one, sends the warning event.
            EventMessage message(MessageId::Event, command->Value() == "Meteor"
                                                       ? EventCode::Meteor
                                                       : EventCode::Warning);
            if (gEngine)
                gEngine->Broadcast(&message);
            break;
        }
        default:
            break;
        }
    }
}

void LevelScript::Spawn(DataNode* spawn)
{
    SpawnTable::Spawn(spawn);
}

} // namespace Frame

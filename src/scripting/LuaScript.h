#pragma once

#include "scripting/ScriptComponent.h"

#include <string>

struct lua_State;

namespace Frame
{

class Body;
class ScriptBudget;
class GameObject;
class ScriptComponent;
class Sprite;

// One script file in a Lua state of its own; every object using the file shares the state.
class LuaScript
{
public:
    explicit LuaScript(const std::string& fileName);
    ~LuaScript();
    LuaScript(const LuaScript&) = delete;
    LuaScript& operator=(const LuaScript&) = delete;

    // The chunk, once per pass; "Death" instead once the object's health has run out. `parts`,
    // when given, are the object's components as its script component found them.
    void Run(float dt, GameObject* object, const ScriptComponent::Owner* parts = nullptr);
    void Death(GameObject* object, const ScriptComponent::Owner* parts = nullptr);

    std::string path;
    // Null once the script was stopped for going over its budget.
    lua_State* state = nullptr;
    // Why the file could not be loaded or was stopped ("" while it runs); reported at once.
    std::string loadError;

private:
    // The names of the globals written and read on every call, kept as registry references so
    // a call does not hash them again.
    enum Key
    {
        CounterKey,
        HealthKey,
        TimerKey,
        BossCounterKey,
        RunKey,
        DeathKey,
        KeyCount
    };
    // Runs the function on top of the stack within the budget; failures are reported.
    void Call();
    void SetGlobal(Key key, float value);
    void PushGlobal(Key key);
    int keys[KeyCount] = {};
    // Which of the four values the script can see: a script that never names a global (and
    // has no way to reach globals by a computed name) cannot tell whether it was written.
    bool written[RunKey] = {true, true, true, true};
    ScriptBudget* budget;
};

// The object whose script is running; every engine function acts on it.
extern Body* currentBody;
extern ScriptComponent* currentScript;
extern Sprite* currentSprite;

} // namespace Frame

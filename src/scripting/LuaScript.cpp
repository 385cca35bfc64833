/*
 * Runs one Lua file in its own state on behalf of game objects. Run and Death point the three
 * current pointers at the object, copy its numbers into Lua globals, push a function and leave the
 * rest to Call, which executes it under the budget and the watchdog. Engine functions reached from
 * the script work on the object through those pointers. A failed load or an exceeded budget leaves
 * loadError set, and later calls then report it and return before they touch the state.
 */
#include "scripting/LuaScript.h"

#include "engine/ContentFaults.h"
#include "engine/PlayRandom.h"
#include "engine/PlayState.h"
#include "graphics/Sprite.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "scripting/EngineFunctions.h"
#include "scripting/LuaHeaders.h"
#include "scripting/ScriptArgs.h"
#include "scripting/ScriptBudget.h"
#include "scripting/ScriptComponent.h"
#include "scripting/ScriptRandom.h"
#include "scripting/ScriptSandbox.h"
#include "scripting/ScriptWatchdog.h"
#include "scripting/Scripting.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Frame
{

// SetCurrent refreshes all three at the start of Run and Death. Each may be null when the object
// lacks that component, so readers must check first.
Body* currentBody = nullptr;
ScriptComponent* currentScript = nullptr;
Sprite* currentSprite = nullptr;

namespace
{
void SetCurrent(GameObject* object, const ScriptComponent::Owner* parts)
{
    // Parts that are already known spare three component lookups per call; otherwise the object is
    // searched.
    if (parts && parts->known)
    {
        currentBody = parts->body;
        currentScript = parts->script;
        currentSprite = parts->sprite;
        return;
    }
    currentBody = object->Get<Body>(ComponentTypeId::Body);
    currentScript = object->Get<ScriptComponent>(ComponentTypeId::ScriptComponent);
    currentSprite = object->Get<Sprite>(ComponentTypeId::Sprite);
}

bool IsNameCharacter(char c)
{
    // The cast matters for bytes above 127: where char is signed they are negative, and isalnum is
    // undefined for such values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// True when `name` appears in the text as a whole word (comments and strings included, which
// only errs on the side of writing).
bool NamesWord(const std::string& text, const char* name)
{
    const size_t length = std::strlen(name);
    // In "boss_counter = counter" the first hit for "counter" is at 5, after an underscore, and is
    // rejected; the search resumes at 6 and accepts the hit at 15.
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
        if ((at == 0 || !IsNameCharacter(text[at - 1])) &&
            (at + length >= text.size() || !IsNameCharacter(text[at + length])))
            return true;
    return false;
}

void Report(const std::string& path, const std::string& message)
{
    ContentFaults::Report(path, message);
}

bool IsBoss(const std::string& name)
{
    return name == "DreadnoughtBoss.txt" || name == "AlienBossOne.txt";
}

// A dying boss leaves one permanent wormhole behind and stops holding the level clock.
void BossCleanUp(GameObject* object)
{
    // Death can run again while the object still exists. The counter value 1000 set below marks
    // the work as done, so a boss makes one hole and lowers bossCount once.
    if (!currentScript || currentScript->counter >= 1000.0f || !IsBoss(object->name))
        return;
    currentScript->counter = 1000.0f;
    GameObject* hole = gFactory ? gFactory->Create("WormHole.txt") : nullptr;
    if (hole)
    {
        float x = float(gPlayRandom.Next() % 200 - 100);
        float y = float(gPlayRandom.Next() % 200 - 250);
        if (Transform* transform = hole->Get<Transform>(ComponentTypeId::Transform))
            transform->position = Vector2(x, y);
        if (auto* script = hole->Get<ScriptComponent>(ComponentTypeId::ScriptComponent))
            script->script =
                gScripting ? gScripting->GetScript("LuaScripts/PermaWormHole.lua") : nullptr;
    }
    if (gPlay)
        --gPlay->bossCount;
}
} // namespace

LuaScript::LuaScript(const std::string& fileName) : path(fileName), budget(new ScriptBudget())
{
    state = budget->NewState();
    if (!state)
    {
        loadError = "cannot start a Lua state";
        return;
    }
    // The state is prepared before the file is loaded into it, so the script meets the sealed
    // environment and the engine functions from its first instruction.
    ScriptSandbox::Seal(state);
    EngineFunctions::Register(state);
    ScriptRandom::Install(state);
    if (!ScriptSandbox::LoadFile(state, path, loadError))
    {
        Report(path, loadError);
        // Takes the place of the chunk, because lua_setfield below pops one value whether or not
        // the load succeeded.
        lua_pushnil(state);
    }
    lua_setfield(state, LUA_GLOBALSINDEX, "Run");
    // Must stay in the order of the Key enum, since names, keys and written are all indexed by it.
    const char* const names[KeyCount] = {"counter",      "health", "timer",
                                         "boss_counter", "Run",    "Death"};
    // Names through which a script could reach a global it does not spell out.
    const char* const reaching[] = {"_G",         "getfenv", "setfenv",  "rawget",
                                    "loadstring", "load",    "loadfile", "dofile",
                                    "require",    "module",  "debug",    "getmetatable"};
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    bool dynamic = false;
    for (const char* name : reaching)
        dynamic |= NamesWord(source, name);
    // A script that names only "health" gets only that flag, and SetGlobal skips the other three;
    // one that mentions "_G" gets all four. Run and Death are not values, so the loop stops before
    // them.
    for (int i = 0; i < RunKey; ++i)
        written[i] = dynamic || NamesWord(source, names[i]);
    for (int i = 0; i < KeyCount; ++i)
    {
        lua_pushstring(state, names[i]);
        keys[i] = luaL_ref(state, LUA_REGISTRYINDEX);
    }
}

// Raw access: a metatable the script put on its globals must not run outside a protected call.
void LuaScript::SetGlobal(Key key, float value)
{
    if (key < RunKey && !written[key])
        return;
    // The key goes on the stack first and the value second; lua_rawset pops both.
    lua_rawgeti(state, LUA_REGISTRYINDEX, keys[key]);
    lua_pushnumber(state, lua_Number(value));
    lua_rawset(state, LUA_GLOBALSINDEX);
}

void LuaScript::PushGlobal(Key key)
{
    lua_rawgeti(state, LUA_REGISTRYINDEX, keys[key]);
    // Replaces the key on top of the stack with the global's value, which may be nil; the caller
    // must consume it.
    lua_rawget(state, LUA_GLOBALSINDEX);
}

LuaScript::~LuaScript()
{
    // The state must go before the budget: closing it frees memory through the budget's allocator.
    // It is already null if Call stopped the script.
    if (state)
        ScriptWatchdog::Close(state);
    delete budget;
}

void LuaScript::Call()
{
    lua_State* outer = ScriptWatchdog::Begin(state);
    // Limits apply to the protected call alone, where a refused allocation becomes an error that
    // lua_pcall catches.
    budget->Enforce(true);
    int status = lua_pcall(state, 0, 0, 0);
    budget->Enforce(false);
    ScriptWatchdog::End(state, outer);
    // Needed after a failed call too, as the script may have changed the object before its error.
    ScriptArgs::KeepCurrentFinite();
    // Checked before the status, since closing the state discards the whole stack, including any
    // error message.
    if (const char* reason = budget->StopReason())
    {
        // Over its budget: the state goes, its objects go on without a script.
        Report(path, reason);
        ScriptWatchdog::Close(state);
        state = nullptr;
        loadError = reason;
        return;
    }
    if (status == 0)
        return;
    // An error object such as a table has no string form and gives null here.
    const char* message = lua_tostring(state, -1);
    Report(path, message ? message : "error object is not a string");
    lua_pop(state, 1);
}

void LuaScript::Run(float dt, GameObject* object, const ScriptComponent::Owner* parts)
{
    (void)dt;
    SetCurrent(object, parts);
    if (!loadError.empty())
    {
        Report(path, loadError);
        return;
    }
    SetGlobal(CounterKey, currentScript ? currentScript->counter : 0.0f);
    if (currentBody)
    {
        SetGlobal(HealthKey, currentBody->health);
        SetGlobal(TimerKey, currentBody->timer);
        SetGlobal(BossCounterKey, currentBody->boss_counter);
    }
    PushGlobal(RunKey);
    Call();
}

void LuaScript::Death(GameObject* object, const ScriptComponent::Owner* parts)
{
    SetCurrent(object, parts);
    // Comes before the loadError test, so a boss whose script is broken still releases the level
    // clock. It also means the script's Death sees the counter already at 1000.
    BossCleanUp(object);
    if (!loadError.empty())
    {
        Report(path, loadError);
        return;
    }
    SetGlobal(CounterKey, currentScript ? currentScript->counter : 0.0f);
    SetGlobal(HealthKey, currentBody ? currentBody->health : 0.0f);
    PushGlobal(DeathKey);
    if (!lua_isfunction(state, -1))
    {
        // The value that is not a function has to be popped, or each such death would leave one
        // more slot on the shared state's stack.
        lua_pop(state, 1);
        Report(path, "the object died but the script has not defined a Death function");
        return;
    }
    Call();
}

} // namespace Frame

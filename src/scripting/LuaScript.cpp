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
#include "scripting/ScriptComponent.h"
#include "scripting/ScriptRandom.h"
#include "scripting/Scripting.h"

#include <cstdlib>

namespace Frame
{

Body* currentBody = nullptr;
ScriptComponent* currentScript = nullptr;
Sprite* currentSprite = nullptr;

namespace
{
void SetCurrent(GameObject* object)
{
    currentBody = object->Get<Body>(ComponentTypeId::Body);
    currentScript = object->Get<ScriptComponent>(ComponentTypeId::ScriptComponent);
    currentSprite = object->Get<Sprite>(ComponentTypeId::Sprite);
}

void Report(const std::string& path, const std::string& message)
{
    ContentFaults::Report(path, message);
}

// Calls the function on top of the stack; a failure is reported and the game goes on.
void Call(lua_State* state, const std::string& path)
{
    if (lua_pcall(state, 0, 0, 0) == 0)
        return;
    const char* message = lua_tostring(state, -1);
    Report(path, message ? message : "error object is not a string");
    lua_pop(state, 1);
}

bool IsBoss(const std::string& name)
{
    return name == "DreadnoughtBoss.txt" || name == "AlienBossOne.txt";
}

// A dying boss leaves one permanent wormhole behind and stops holding the level clock.
void BossCleanUp(GameObject* object)
{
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

namespace
{
// Scripts arrive with mods, so they get the language and its maths, strings and tables but
// nothing that reaches the machine: no files, processes, environment, native modules or FFI.
void CloseUnsafeLibraries(lua_State* state)
{
    static const char* const globals[] = {"io",     "debug",    "package", "require", "module",
                                          "dofile", "loadfile", "ffi",     "jit",     "newproxy"};
    for (const char* name : globals)
    {
        lua_pushnil(state);
        lua_setfield(state, LUA_GLOBALSINDEX, name);
    }
    lua_getfield(state, LUA_GLOBALSINDEX, "os");
    if (lua_istable(state, -1))
    {
        static const char* const osCalls[] = {"execute", "exit",    "getenv",   "remove",
                                              "rename",  "tmpname", "setlocale"};
        for (const char* name : osCalls)
        {
            lua_pushnil(state);
            lua_setfield(state, -2, name);
        }
    }
    lua_pop(state, 1);
}
} // namespace

LuaScript::LuaScript(const std::string& fileName) : path(fileName)
{
    state = luaL_newstate();
    luaL_openlibs(state);
    CloseUnsafeLibraries(state);
    EngineFunctions::Register(state);
    ScriptRandom::Install(state);
    int result = luaL_loadfile(state, path.c_str());
    if (result != 0)
    {
        const char* message = lua_tostring(state, -1);
        loadError = message ? message : "cannot load";
        // A file that is there but does not compile is told at once; a missing one only when an
        // object actually uses it.
        if (result == LUA_ERRSYNTAX)
            Report(path, loadError);
    }
    lua_setfield(state, LUA_GLOBALSINDEX, "Run");
    const char* const names[KeyCount] = {"counter",      "health", "timer",
                                         "boss_counter", "Run",    "Death"};
    for (int i = 0; i < KeyCount; ++i)
    {
        lua_pushstring(state, names[i]);
        keys[i] = luaL_ref(state, LUA_REGISTRYINDEX);
    }
}

void LuaScript::SetGlobal(Key key, float value)
{
    lua_rawgeti(state, LUA_REGISTRYINDEX, keys[key]);
    lua_pushnumber(state, lua_Number(value));
    lua_settable(state, LUA_GLOBALSINDEX);
}

void LuaScript::PushGlobal(Key key)
{
    lua_rawgeti(state, LUA_REGISTRYINDEX, keys[key]);
    lua_gettable(state, LUA_GLOBALSINDEX);
}

LuaScript::~LuaScript()
{
    if (state)
        lua_close(state);
}

void LuaScript::Run(float dt, GameObject* object)
{
    (void)dt;
    SetCurrent(object);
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
    Call(state, path);
}

void LuaScript::Death(GameObject* object)
{
    SetCurrent(object);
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
        lua_pop(state, 1);
        Report(path, "the object died but the script has not defined a Death function");
        return;
    }
    Call(state, path);
}

} // namespace Frame

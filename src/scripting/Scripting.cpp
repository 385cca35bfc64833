/*
 * Holds the loaded Lua scripts and drives them. Initialize builds the intro state and then loads
 * the whole file list into a name table, where components find their script by exact path. After
 * that, Update handles error messages first, then the level script, then the linked components.
 * Components and the table share raw script pointers, which stay valid until this system is
 * destroyed.
 */
#include "scripting/Scripting.h"

#include "levels/GameStateManager.h"
#include "levels/LevelScript.h"
#include "levels/StateLoader.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaScript.h"
#include "scripting/ScriptComponent.h"
#include "scripting/ScriptErrorLog.h"

namespace Frame
{

Scripting* gScripting = nullptr;

const char* const Scripting::scriptFiles[] = {
    "LuaScripts/AlienBoss.lua",
    "LuaScripts/CircleA.lua",
    "LuaScripts/CircleB.lua",
    "LuaScripts/Corvette.lua",
    "LuaScripts/Drift.lua",
    "LuaScripts/DroneA.lua",
    "LuaScripts/DroneB.lua",
    "LuaScripts/Empty.lua",
    "LuaScripts/Fighter.lua",
    "LuaScripts/Frigate.lua",
    "LuaScripts/FrigateTurn.lua",
    "LuaScripts/FrozenOrb.lua",
    "LuaScripts/Goliath.lua",
    "LuaScripts/HomingMissile.lua",
    "LuaScripts/HumanBossOne.lua",
    "LuaScripts/LandMiner.lua",
    "LuaScripts/NegSineBullet.lua",
    "LuaScripts/Scarab.lua",
    "LuaScripts/SineBullet.lua",
    "LuaScripts/Stalker.lua",
    "LuaScripts/StopAndGoBullet.lua",
    "LuaScripts/DreadnoughtA.lua",
    "LuaScripts/DreadnoughtB.lua",
    "LuaScripts/DreadnoughtC.lua",
    "LuaScripts/DreadnoughtD.lua",
    "LuaScripts/DreadnoughtE.lua",
    "LuaScripts/DreadnoughtF.lua",
    "LuaScripts/DreadnoughtG.lua",
    "LuaScripts/DreadnoughtH.lua",
    "LuaScripts/DreadnoughtI.lua",
    "LuaScripts/DreadnoughtBoss.lua",
    "LuaScripts/Asteroid.lua",
    "LuaScripts/Meteor.lua",
    "LuaScripts/BiologicalCannon.lua",
    "LuaScripts/HeadCrab.lua",
    "LuaScripts/Destroyer.lua",
    "LuaScripts/DestroyerBullet.lua",
    "LuaScripts/BendBack.lua",
    "LuaScripts/CrossCircle.lua",
    "LuaScripts/ChangeCircle.lua",
    "LuaScripts/CrossLeft.lua",
    "LuaScripts/CrossRight.lua",
    "LuaScripts/BattleCruiser.lua",
    "LuaScripts/BulletGrow.lua",
    "LuaScripts/BulletShrink.lua",
    "LuaScripts/WormHole.lua",
    "LuaScripts/Fade.lua",
    "LuaScripts/ScorpionCCW.lua",
    "LuaScripts/ScorpionCW.lua",
    "LuaScripts/TempWormHole.lua",
    "LuaScripts/PermaWormHole.lua",
    "LuaScripts/Split.lua",
};
// Needs the complete array, since the header declares it without a size; a new entry above is
// counted by itself.
const int Scripting::scriptFileCount = int(sizeof(scriptFiles) / sizeof(scriptFiles[0]));

Scripting::Scripting()
{
    // A second instance leaves the first as gScripting, which is where components link themselves
    // and look up scripts.
    if (!gScripting)
        gScripting = this;
    errors = new ScriptErrorLog();
    ScriptComponent::RegisterKeyword();
    Body::shotScriptSetup = &ScriptComponent::SetUpShot;
}

Scripting::~Scripting()
{
    if (gScripting == this)
    {
        // With gScripting null, components destroyed after this return early instead of unlinking
        // from a list that is gone.
        gScripting = nullptr;
        Body::shotScriptSetup = nullptr;
    }
    scripts.clear();
    // Deleted through ownedScripts because the table can hold null entries and has lost the
    // scripts that a reload replaced.
    for (LuaScript* script : ownedScripts)
        delete script;
    delete errors;
}

const char* Scripting::RuntimeName()
{
#ifdef LUAJIT_VERSION
    return LUAJIT_VERSION;
#else
    return LUA_RELEASE;
#endif
}

void Scripting::Initialize()
{
    // The intro is built before any script exists, so its objects run none.
    LoadState(GameState::Intro);
    LoadScripts();
}

void Scripting::LoadScripts()
{
    for (int i = 0; i < scriptFileCount; ++i)
        AddScript(scriptFiles[i]);
}

LuaScript* Scripting::AddScript(const std::string& path)
{
    LuaScript* script = new LuaScript(path);
    // Loading the same path twice points the name at the newer script; components that took the
    // older pointer keep using it.
    scripts[path] = script;
    ownedScripts.push_back(script);
    return script;
}

LuaScript* Scripting::GetScript(const std::string& name)
{
    return scripts[name];
}

void Scripting::LoadState(int state)
{
    StateLoader::Load(state);
}

void Scripting::SendMessage(Message*) {}

void Scripting::Update(float dt)
{
    // Comes before the pause check, so error messages still draw and time out while the game is
    // paused.
    errors->Update(dt);
    if (gPhysics && gPhysics->paused)
        return;
    if (levelScript)
        levelScript->Update(dt);
    // Components made during the walk (fired bullets) are appended and run later in it; the
    // next link is read after each call for that reason.
    for (ScriptComponent* component = scriptComponents.first; component;
         component = component->nextComponent)
        component->Update(dt);
}

} // namespace Frame

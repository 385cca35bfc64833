/*
 * Owns the game's Lua scripts and drives them. Start-up loads the intro state and then the listed
 * script files into a table keyed by path, which GetScript and FindScript search. Update shows the
 * recent content faults and then, unless physics is paused, advances the level timeline and runs
 * the script components. Game states and timelines are reached through two function pointers,
 * stateLoader and levelStep; while one is null, its step is skipped.
 */
#include "scripting/Scripting.h"

#include "engine/ContentFaults.h"
#include "graphics/Graphics.h"
#include "graphics/ScreenText.h"
#include "engine/GameState.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaScript.h"
#include "scripting/ScriptComponent.h"

namespace Frame
{

Scripting* gScripting = nullptr;
void (*Scripting::stateLoader)(int) = nullptr;
void (*Scripting::levelStep)(LevelScript*, float) = nullptr;

// Each string is both the path handed to LuaScript and the key in the table, so a look-up needs
// the whole of it: "LuaScripts/Fade.lua" is found, "Fade" is not.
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
// Counted from the array itself, so a new entry is loaded without another edit. It has to follow
// the array, whose size the header leaves open.
const int Scripting::scriptFileCount = int(sizeof(scriptFiles) / sizeof(scriptFiles[0]));

Scripting::Scripting()
{
    // The first instance becomes the global, and the destructor clears it only for that same
    // instance.
    if (!gScripting)
        gScripting = this;
    ScriptComponent::RegisterKeyword();
    Body::shotScriptSetup = &ScriptComponent::SetUpShot;
}

Scripting::~Scripting()
{
    if (gScripting == this)
    {
        gScripting = nullptr;
        Body::shotScriptSetup = nullptr;
    }
    // The table only borrows its scripts. Deleting goes through ownedScripts, since a script
    // replaced in the table can be reached nowhere else here.
    scripts.clear();
    for (LuaScript* script : ownedScripts)
        delete script;
}

const char* Scripting::RuntimeName()
{
#ifdef LUAJIT_VERSION
    // LuaJIT's lua.h defines LUA_RELEASE as well, so LUAJIT_VERSION is what tells the two runtimes
    // apart.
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
    // Loading the same path again swaps the entry, but the earlier script lives on in
    // ownedScripts, so pointers to it stay valid until the destructor.
    scripts[path] = script;
    ownedScripts.push_back(script);
    return script;
}

LuaScript* Scripting::GetScript(const std::string& name)
{
    // A look-up only: content naming unknown scripts over and over must not grow the table.
    auto found = scripts.find(name);
    return found == scripts.end() ? nullptr : found->second;
}

LuaScript* Scripting::FindScript(const std::string& name)
{
    // Reporting does not stop the caller: null still comes back and has to be handled.
    LuaScript* script = GetScript(name);
    if (!script)
        ContentFaults::Report(name, "is not one of the game's scripts; the object runs none");
    return script;
}

void Scripting::LoadState(int state)
{
    if (stateLoader)
        stateLoader(state);
}

void Scripting::SendMessage(Message*) {}

namespace
{
// Recent content faults, top left, one line each, scaled with the resolution like the score.
void ShowFaults()
{
    if (!gScreenText)
        return;
    // At scale 1 the lines sit at y 10, 32 and 54; at scale 2 at 20, 64 and 108.
    float scale = gGraphics ? gGraphics->pixelScale : 1.0f;
    std::vector<std::string> lines = ContentFaults::Shown();
    for (size_t i = 0; i < lines.size(); ++i)
        gScreenText->AddText(lines[i], int(10.0f * scale), int((10.0f + 22.0f * float(i)) * scale),
                             0);
}
} // namespace

void Scripting::Update(float dt)
{
    // Both calls come before the pause check, so faults stay visible and keep receiving time while
    // the game is paused.
    ContentFaults::Update(dt);
    ShowFaults();
    if (gPhysics && gPhysics->paused)
        return;
    // A component appended during the timeline step is in the list before the walk below starts,
    // so it runs in this same pass.
    if (levelScript && levelStep)
        levelStep(levelScript, dt);
    // Components made during the walk (fired bullets) are appended and run later in it; the
    // next link is read after each call for that reason.
    for (ScriptComponent* component = scriptComponents.first; component;
         component = component->nextComponent)
        component->Update(dt);
}

} // namespace Frame

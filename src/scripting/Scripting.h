#pragma once

#include "engine/ISystem.h"
#include "engine/IntrusiveList.h"
#include "scripting/ScriptComponent.h"

#include <map>
#include <string>
#include <vector>

namespace Frame
{

class LevelScript;
class LuaScript;
class ScriptComponent;

// Runs the level timeline and every object's Lua script once per pass.
class Scripting : public ISystem
{
public:
    Scripting();
    ~Scripting() override;

    void Initialize() override;
    void Update(float dt) override;
    void SendMessage(Message* message) override;
    std::string GetName() override { return "Scripting"; }

    // Replaces every object with the given game state's through stateLoader; sets levelScript.
    void LoadState(int state);
    // The script loaded under exactly this name, or null.
    LuaScript* GetScript(const std::string& name);
    // As GetScript, for names from content: an unknown name is a content fault.
    LuaScript* FindScript(const std::string& name);
    // Loads the full script list, in order, from the working directory.
    void LoadScripts();
    // Loads one script file and enters it under its name; this system owns it.
    LuaScript* AddScript(const std::string& path);

    // Which Lua runtime the build links, for reports ("LuaJIT 2.1.0-beta3", "Lua 5.1").
    static const char* RuntimeName();

    // The files every run loads, in load order.
    static const char* const scriptFiles[];
    static const int scriptFileCount;

    // Set by the levels layer, which owns game states and timelines: loads a state's objects,
    // and advances a timeline by one pass.
    static void (*stateLoader)(int state);
    static void (*levelStep)(LevelScript* timeline, float dt);

    std::map<std::string, LuaScript*> scripts;
    // Every script component, in creation order.
    using ComponentList = IntrusiveList<ScriptComponent, &ScriptComponent::nextComponent,
                                        &ScriptComponent::previousComponent>;
    ComponentList scriptComponents;
    LevelScript* levelScript = nullptr;
    // Every script made, including ones a later load of the same name replaced in the table.
    std::vector<LuaScript*> ownedScripts;
};

extern Scripting* gScripting;

} // namespace Frame

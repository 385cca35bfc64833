/*
 * Holds a requested game state until the next Update, then lets the listener replace it and passes
 * the result to scripting, which comes back through a hook to load the state's objects. Deferring
 * the load lets a running script ask for a new state without being torn down in the middle of its
 * work.
 */
#include "levels/GameStateManager.h"

#include "levels/IStateLoadListener.h"
#include "levels/LevelScript.h"
#include "levels/StateLoader.h"
#include "scripting/Scripting.h"

namespace Frame
{

GameStateManager* gStates = nullptr;

namespace
{
// Scripting's state-loader hook.
void LoadStateObjects(int state)
{
    StateLoader::Load(state);
}
} // namespace

GameStateManager::GameStateManager()
{
    gStates = this;
    gShownState = this;
    Scripting::stateLoader = &LoadStateObjects;
    LevelScript::RegisterKeyword();
}

GameStateManager::~GameStateManager()
{
    if (gStates == this)
        gStates = nullptr;
    if (gShownState == this)
        gShownState = nullptr;
    // The globals and the hook are cleared only if still this manager's, so destroying an old
    // manager after a new one is constructed leaves the new one connected.
    if (!gStates && Scripting::stateLoader == &LoadStateObjects)
        Scripting::stateLoader = nullptr;
}

void GameStateManager::SetState(int state)
{
    if (state < GameState::MainMenu || state > GameState::WinScreen)
        return;
    changePending = true;
    settled = false;
    previousState = currentState;
    currentState = state;
}

void GameStateManager::Update(float)
{
    if (!changePending)
        return;
    if (loadListener)
        currentState = loadListener->StateLoading(currentState);
    if (gScripting)
        gScripting->LoadState(currentState);
    changePending = false;
    settled = true;
}

} // namespace Frame

/*
 * Splits a state change into a request and a load: SetState only records the number, and the next
 * Update passes it to the scripting system. A second request before that Update replaces the
 * first.
 */
#include "levels/GameStateManager.h"

#include "levels/LevelScript.h"
#include "scripting/Scripting.h"

namespace Frame
{

GameStateManager* gStates = nullptr;

GameStateManager::GameStateManager()
{
    gStates = this;
    LevelScript::RegisterKeyword();
}

GameStateManager::~GameStateManager()
{
    if (gStates == this)
        gStates = nullptr;
}

void GameStateManager::SetState(int state)
{
    if (state < GameState::MainMenu || state > GameState::WinScreen)
        return;
    changePending = true;
    settled = false;
    // Asking for the current state again still counts as a change, which is how a restart reloads
    // it.
    previousState = currentState;
    currentState = state;
}

void GameStateManager::Update(float)
{
    if (!changePending)
        return;
    if (gScripting)
        gScripting->LoadState(currentState);
    changePending = false;
    settled = true;
}

} // namespace Frame

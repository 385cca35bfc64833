#include "levels/GameStateManager.h"

namespace Frame
{

GameStateManager* gStates = nullptr;

GameStateManager::GameStateManager() { gStates = this; }

GameStateManager::~GameStateManager()
{
    if (gStates == this)
        gStates = nullptr;
}

void GameStateManager::SetState(int state)
{
    previousState = currentState;
    currentState = state;
    changePending = true;
    settled = false;
}

void GameStateManager::Update(float)
{
    if (!changePending)
        return;
    changePending = false;
    settled = true;
}

} // namespace Frame

#pragma once

#include "engine/GameState.h"
#include "engine/ISystem.h"

namespace Frame
{

class IStateLoadListener;

// Records which game state is wanted and has it loaded at the start of the next pass.
// currentState comes from ShownState, which publishes it to the layers below.
class GameStateManager : public ISystem, public ShownState
{
public:
    GameStateManager();
    ~GameStateManager() override;

    void Update(float dt) override;
    std::string GetName() override { return "GameStateManager"; }

    // Numbers outside 0..9 name no state and are ignored.
    void SetState(int state);

    bool changePending = false;
    int previousState = 0;
    bool settled = true;
    // Hears of every load before it happens; null for none.
    IStateLoadListener* loadListener = nullptr;
};

extern GameStateManager* gStates;

} // namespace Frame

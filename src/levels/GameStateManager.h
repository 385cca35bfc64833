#pragma once

#include "engine/ISystem.h"

namespace Frame
{

namespace GameState
{
enum Type
{
    MainMenu = 0,
    Level1 = 1,
    Level2 = 2,
    Level3 = 3,
    Level4 = 4,
    Level5 = 5,
    Intro = 6,
    Dead = 7,
    StartScreen = 8,
    WinScreen = 9,
};
}

// Records which game state is wanted and has it loaded at the start of the next pass.
class GameStateManager : public ISystem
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
    int currentState = 0;
};

extern GameStateManager* gStates;

} // namespace Frame

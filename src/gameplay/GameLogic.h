#pragma once

#include "engine/ISystem.h"
#include "objects/Vector2.h"

namespace Frame
{

class Body;
class PauseMenu;

class GameLogic : public ISystem
{
public:
    GameLogic();
    ~GameLogic() override;

    void SendMessage(Message* message) override;
    void Update(float dt) override;
    std::string GetName() override { return "GameLogic"; }
    void Initialize() override;

    // The ship whether it is controllable or parked; null when there is none.
    Body* Ship() const { return player ? player : parkedPlayer; }

    // Tools replace the clock seed so that runs repeat.
    static bool useFixedSeed;
    static unsigned fixedSeed;

    Body* player = nullptr;
    Body* parkedPlayer = nullptr;
    PauseMenu* pauseMenu = nullptr;
    float respawnTimer = -1.0f;
    int bossCount = 0;
    float bombCooldown = 0.0f;
    bool cursorVisible = true;
    bool focusPaused = false;
    bool powerUpPresent[8] = {};
    float shiftEffectTimer = -1.0f;
    Vector2 shiftEffectPos;
    Vector2 shiftEffectStep;
};

extern GameLogic* gLogic;

} // namespace Frame

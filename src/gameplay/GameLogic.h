#pragma once

#include "engine/ISystem.h"
#include "objects/Vector2.h"

namespace Frame
{

class Body;
class CollisionMessage;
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

    // The rules of play, each acting on `player`.
    void ControlPlayer(float dt);
    void CreditKills(float dt);
    void DamagePlayer(float amount);
    void FireVolley();
    void FireBomb();
    void TogglePause();
    void HoldMiniWormhole();
    void CloseMiniWormhole();
    // The ship enters a wormhole: slow motion while it crosses to the other playfield.
    void SwitchSide();
    // Called by every Body as it is deleted, so no ship pointer outlives its object.
    void BodyGone(Body* body);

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

private:
    void AdvanceScreens();
    void DrawScore();
    void HandlePauseChoice();
    void StepShiftEffect(float dt);
    void StepRespawn(float dt);
};

extern GameLogic* gLogic;

} // namespace Frame

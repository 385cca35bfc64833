#pragma once

#include "engine/ISystem.h"
#include "engine/PlayState.h"
#include "objects/Vector2.h"

namespace Frame
{

class Body;
class CollisionMessage;
class PauseMenu;

// The play fields the layers below read (ship, boss count, pause) live in its PlayState.
class GameLogic : public ISystem, public PlayState
{
public:
    GameLogic();
    ~GameLogic() override;

    void SendMessage(Message* message) override;
    void Update(float dt) override;
    std::string GetName() override { return "GameLogic"; }
    void Initialize() override;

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

    // Set from the configuration before Initialize: a fixed seed makes runs repeat; without
    // one, play is seeded from the clock.
    bool seeded = false;
    unsigned seed = 0;

    float respawnTimer = -1.0f;
    float bombCooldown = 0.0f;
    // The ship is hit but loses no health: for recording levels a bot cannot survive. Replays
    // keep it among their settings.
    bool invincible = false;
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

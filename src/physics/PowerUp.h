#pragma once

#include "objects/GameObjectComponent.h"

namespace Frame
{

class Body;

// Upgrade numbers: on a pick-up, what it gives; on the ship, the ship's own record.
class PowerUp : public GameObjectComponent
{
public:
    PowerUp() = default;
    ~PowerUp() override;

    void Initialize() override;
    void Serialize(std::istream& stream) override;

    static void RegisterKeyword();

    // The pick-up archetypes in the order of the play state's powerUpPresent flags.
    static const char* const kindFiles[8];

    int lives = 0;
    float fireDelay = 0.0f;
    float shieldTime = 0.0f;
    float lifeRegen = 0.0f;
    int sineShotLevel = 0;
    int straightShotLevel = 0;
    float rage = 0.0f;
    int bombs = 0;
    Body* miniWormhole = nullptr;
    float wormholeCharge = 0.0f;
};

} // namespace Frame

#include "physics/PowerUp.h"

#include "engine/PlayState.h"
#include "objects/ComponentRegistry.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/StreamRead.h"
#include "physics/Body.h"

namespace Frame
{

const char* const PowerUp::kindFiles[8] = {
    "LifeRegen.txt", "OneUp.txt",    "Rage.txt",         "RateOfFire.txt",
    "Shield.txt",    "SineShot.txt", "StraightShot.txt", "Bomb.txt",
};

PowerUp::~PowerUp()
{
    // The body goes with the same object, so its link is left alone here.
    if (!gPlay)
        return;
    // Flags are cleared by what the object gives, so a record that gives a kind clears it.
    const bool gives[8] = {lifeRegen > 0.0f,      lives > 0,         rage > 0.0f,
                           fireDelay > 0.0f,      shieldTime > 0.0f, sineShotLevel > 0,
                           straightShotLevel > 0, bombs > 0};
    for (int i = 0; i < 8; ++i)
        if (gives[i])
            gPlay->powerUpPresent[i] = false;
}

void PowerUp::Initialize()
{
    // A record without a body is kept but reaches nobody.
    if (Body* body = GetOwner()->Get<Body>(ComponentTypeId::Body))
        body->powerUp = this;
    miniWormhole = nullptr;
    wormholeCharge = 100.0f;
    if (!gPlay)
        return;
    for (int i = 0; i < 8; ++i)
        if (GetOwner()->name == kindFiles[i])
            gPlay->powerUpPresent[i] = true;
}

void PowerUp::Serialize(std::istream& stream)
{
    StreamRead(stream, lives);
    StreamRead(stream, lifeRegen);
    StreamRead(stream, shieldTime);
    StreamRead(stream, fireDelay);
    StreamRead(stream, straightShotLevel);
    StreamRead(stream, sineShotLevel);
    StreamRead(stream, rage);
    StreamRead(stream, bombs);
}

void PowerUp::RegisterKeyword()
{
    ComponentRegistry::Register(
        "PowerUp", ComponentTypeId::PowerUp, []() -> GameObjectComponent* { return new PowerUp(); },
        true);
}

} // namespace Frame

/*
 * Writes the "play" entry of a trace line: null when there is no game logic, otherwise one object
 * holding the ship's id, the timers and the power-up state.
 */
#include "gameplay/GameLogic.h"
#include "objects/GameObject.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "physics/PowerUp.h"
#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

void TracePassPlay(JsonWriter& out)
{
    // Written before the null check, so the key is there with or without a game running.
    out.Key("play");
    if (!gLogic)
    {
        out.Null();
        return;
    }
    out.BeginObject();
    Body* ship = gLogic->Ship();
    out.Key("ship");
    if (ship && ship->owner)
        out.Value(ship->owner->id);
    else
        out.Null();
    out.Field("parked", gLogic->parkedPlayer != nullptr);
    // Reads false both when physics runs and when there is no gPhysics.
    out.Field("paused", gPhysics && gPhysics->paused);
    out.Field("respawnTimer", gLogic->respawnTimer);
    out.Field("shiftEffectTimer", gLogic->shiftEffectTimer);
    out.Field("bombCooldown", gLogic->bombCooldown);
    // Without a ship or its record these nine fields are left out rather than written as null, so
    // readers must accept objects lacking them.
    if (PowerUp* record = ship ? ship->powerUp : nullptr)
    {
        out.Field("lives", record->lives);
        out.Field("bombs", record->bombs);
        out.Field("rage", record->rage);
        out.Field("shieldTime", record->shieldTime);
        out.Field("wormholeCharge", record->wormholeCharge);
        out.Field("fireDelay", record->fireDelay);
        out.Field("straightShotLevel", record->straightShotLevel);
        out.Field("sineShotLevel", record->sineShotLevel);
        out.Field("miniWormhole", record->miniWormhole != nullptr);
    }
    out.Key("powerUpPresent");
    out.BeginArray();
    for (bool present : gLogic->powerUpPresent)
        out.Value(present);
    out.EndArray();
    out.EndObject();
}

} // namespace Frame

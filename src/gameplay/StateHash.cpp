/*
 * Reduces the state of play to a checkpoint of separate values plus one combined hash, and
 * describes how two checkpoints differ. Take walks the live objects, feeding one hash for places
 * and another for bodies, then folds both with the score, clock and random state into the combined
 * hash. Differences trusts the combined hash for equality and uses the separate values only to
 * name the cause. Recording and replay must feed the same values in the same order and widths.
 */
#include "gameplay/StateHash.h"

#include "engine/Engine.h"
#include "engine/PlayRandom.h"
#include "engine/PlayState.h"
#include "engine/StableHash.h"
#include "gameplay/GameLogic.h"
#include "levels/LevelScript.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "physics/PowerUp.h"
#include "platform/Replay.h"
#include "scripting/Scripting.h"

#include <cstdio>

namespace Frame
{

namespace
{
// Adding, dropping or swapping a field here changes the body hash, so checkpoints recorded before
// such a change no longer compare equal.
void HashRecord(StableHash& hash, const PowerUp& record)
{
    hash.U32(uint32_t(record.lives));
    hash.F32(record.fireDelay);
    hash.F32(record.shieldTime);
    hash.U32(uint32_t(record.sineShotLevel));
    hash.U32(uint32_t(record.straightShotLevel));
    hash.F32(record.rage);
    hash.U32(uint32_t(record.bombs));
    hash.F32(record.wormholeCharge);
}

} // namespace

ReplayCheckpoint StateHash::Take(uint32_t pass)
{
    ReplayCheckpoint c;
    c.pass = pass;
    // Two hashes are kept apart so that Differences can tell a moved object from a changed body.
    StableHash positions, bodies;
    if (gFactory)
    {
        c.objects = uint32_t(gFactory->liveObjects.count);
        // Objects are fed in list order, so the same objects linked in another order are fed as a
        // different sequence.
        for (GameObject* object = gFactory->liveObjects.first; object; object = object->newer)
        {
            // The name goes in even for an object with no Transform or Body, so a changed name
            // shows up as a position difference.
            positions.Text(object->name);
            if (Transform* t = object->Get<Transform>(ComponentTypeId::Transform))
            {
                positions.F32(t->position.x);
                positions.F32(t->position.y);
                positions.F32(t->rotation);
                positions.U32(uint32_t(t->side));
            }
            if (Body* b = object->Get<Body>(ComponentTypeId::Body))
            {
                bodies.F32(b->velocity.x);
                bodies.F32(b->velocity.y);
                bodies.F32(b->acceleration.x);
                bodies.F32(b->acceleration.y);
                bodies.F32(b->health);
                bodies.F32(b->timer);
                bodies.F32(b->boss_counter);
                bodies.U32(uint32_t(b->faction));
                if (b->powerUp)
                    HashRecord(bodies, *b->powerUp);
            }
        }
    }
    Body* ship = gPlay ? gPlay->Ship() : nullptr;
    // The score is the ship body's timer, or zero when there is no ship.
    c.score = ship ? double(ship->timer) : 0.0;
    c.levelClock = gScripting && gScripting->levelScript ? gScripting->levelScript->clock : 0.0;
    c.randomHash = gPlayRandom.StateHash();
    c.positionsHash = positions.value;
    c.bodiesHash = bodies.value;

    // The pass number is left out: it labels the checkpoint and does not affect equality.
    StableHash all;
    all.U32(c.objects);
    all.F64(c.score);
    all.F64(c.levelClock);
    all.U64(c.randomHash);
    all.U64(c.positionsHash);
    all.U64(c.bodiesHash);
    // The step, pause, boss count and respawn timer go only into the combined hash. They have no
    // field of their own in the checkpoint to compare later.
    all.F32(gEngine ? gEngine->dt : 0.0f);
    all.U32(gPhysics && gPhysics->paused);
    all.U32(gPlay ? uint32_t(gPlay->bossCount) : 0);
    all.F32(gLogic ? gLogic->respawnTimer : 0.0f);
    c.hash = all.value;
    return c;
}

std::string StateHash::Differences(const ReplayCheckpoint& recorded,
                                   const ReplayCheckpoint& replayed)
{
    // Equal combined hashes end the comparison here, without looking at the separate fields.
    if (recorded.hash == replayed.hash)
        return std::string();
    std::string text;
    auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
    auto number = [](double value)
    {
        char buffer[32];
        // Ten significant digits are printed, so two values that differ only beyond them look the
        // same in the text.
        std::snprintf(buffer, sizeof buffer, "%.10g", value);
        return std::string(buffer);
    };
    // Each part gives the replayed value first, as in "objects 12, recorded 11; object positions
    // differ".
    if (recorded.objects != replayed.objects)
        add("objects " + std::to_string(replayed.objects) + ", recorded " +
            std::to_string(recorded.objects));
    if (recorded.score != replayed.score)
        add("score " + number(replayed.score) + ", recorded " + number(recorded.score));
    if (recorded.levelClock != replayed.levelClock)
        add("level clock " + number(replayed.levelClock) + " s, recorded " +
            number(recorded.levelClock) + " s");
    if (recorded.positionsHash != replayed.positionsHash)
        add("object positions differ");
    if (recorded.bodiesHash != replayed.bodiesHash)
        add("body health, speeds or records differ");
    if (recorded.randomHash != replayed.randomHash)
        add("random generator state differs");
    // Reached with empty text when every separate value agrees, which leaves the inputs that went
    // only into the combined hash.
    if (text.empty())
        add("state hash " + StableHash::Hex(replayed.hash) + ", recorded " +
            StableHash::Hex(recorded.hash) + " (step, pause, boss count or respawn)");
    return text;
}

} // namespace Frame

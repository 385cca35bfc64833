/*
 * Carries out what Lua scripts ask of the game world, acting on the body and script that are
 * current when the call comes in. Aimed shots pass the same gates in order, pacing, arguments and
 * firing zone, before the body fires. Functions that spawn something create an object from its
 * file and then place it, skipping the placing when creation fails. The return value is the number
 * of results left for Lua: 0, except when Latch takes hold.
 */
#include "scripting/ActionFunctions.h"

#include "physics/Faction.h"

#include "objects/Playfield.h"

#include "engine/Engine.h"
#include "engine/EventMessage.h"
#include "engine/GameState.h"
#include "engine/PlayRandom.h"
#include "engine/PlayState.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "particles/ParticleSystem.h"
#include "physics/Body.h"
#include "physics/Geometry.h"
#include "physics/PowerUp.h"
#include "scripting/LuaScript.h"
#include "scripting/ScriptArgs.h"
#include "scripting/ScriptComponent.h"
#include "scripting/Scripting.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace Frame
{

namespace
{
using A = ScriptArgs;

bool InMenu()
{
    return CurrentGameState(-1) == GameState::MainMenu;
}

GameObject* Create(const char* fileName)
{
    return gFactory ? gFactory->Create(fileName) : nullptr;
}

Transform* TransformOf(GameObject* object)
{
    return object ? object->Get<Transform>(ComponentTypeId::Transform) : nullptr;
}

// The shooter must be on the playfield; the big bosses may fire from above it.
bool InFiringZone(const Transform& t, const std::string& name, bool alienBossExempt)
{
    // The bounds are exclusive; the menu widens x to 400 but leaves the y rule below as it is.
    bool xInside = (t.position.x > -180.0f && t.position.x < 180.0f) ||
                   (InMenu() && t.position.x > -400.0f && t.position.x < 400.0f);
    if (!xInside)
        return false;
    if (t.position.y > -300.0f && t.position.y < 300.0f)
        return true;
    // The exemption waives the y limits, not the x limits: outside the menu a Dreadnought at 0,
    // 350 may fire, one at 200, 350 may not.
    return name == "Dreadnought.txt" || name == "DreadnoughtBoss.txt" ||
           (alienBossExempt && name == "AlienBossOne.txt");
}

struct Shot
{
    float ox, oy, angle, speed;
    const char* script;
    const char* archetype;
    float health, timer;
};

// Reads the common arguments; false when a file name is missing, which fires nothing.
bool ReadShot(lua_State* state, Shot& shot)
{
    shot.ox = A::Number(state, 1);
    shot.oy = A::Number(state, 2);
    shot.angle = A::Number(state, 3);
    shot.speed = A::Number(state, 4);
    shot.script = A::String(state, 5);
    shot.archetype = A::String(state, 6);
    shot.health = A::Number(state, 7);
    shot.timer = A::Number(state, 8);
    return shot.script && shot.archetype;
}

// Scripts call the shooting functions every pass; most calls end here.
bool Paced()
{
    // ResetShot puts the timer back to 0, which closes this gate until it has passed 0.1 again.
    // The transform check here is what lets ReadyToFire use the transform without testing it.
    return currentScript && currentScript->shotTimer > 0.1f && A::CurrentTransform();
}

// Checks the zone and announces the shot; false when nothing is to be fired.
bool ReadyToFire(bool alienBossExempt)
{
    // Has a side effect, so it must come last in the callers' condition: run earlier, it would
    // announce shots that missing arguments then cancel.
    Transform* t = A::CurrentTransform();
    if (!InFiringZone(*t, currentBody->GetOwner()->name, alienBossExempt))
        return false;
    EventMessage message(MessageId::Event, t->side == Side::Human ? EventCode::HumanSideShot
                                                                  : EventCode::AlienSideShot);
    if (gEngine)
        gEngine->Broadcast(&message);
    return true;
}

Vector2 Turned(float x, float y, float r)
{
    // Turns the vector by r radians: (1, 0) turned by a quarter circle becomes (0, 1).
    return Vector2(x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r));
}

// The boss phase table: below this health, at most this phase, moves to the next.
struct Phase
{
    float healthBelow;
    float timerAtMost;
    float next;
};
// Order matters, as ChangeState takes the first matching row and one row per call. Health falls
// and phase rises down the table, so a boss at 1500 health in phase 1 goes to 2, then to 3 on a
// later call, and gets no further until it is below 1400.
const Phase phases[] = {
    {1800.0f, 1.0f, 2.0f}, {1600.0f, 2.0f, 3.0f},  {1400.0f, 3.0f, 4.0f}, {1200.0f, 4.0f, 5.0f},
    {1000.0f, 5.0f, 6.0f}, {800.0f, 6.0f, 7.0f},   {600.0f, 7.0f, 8.0f},  {400.0f, 8.0f, 9.0f},
    {200.0f, 9.0f, 10.0f}, {0.0f, 10.0f, 1000.0f},
};

// Power-up kinds in flag order.
enum Kind
{
    LifeRegen = 0,
    OneUp = 1,
    Rage = 2,
    RateOfFire = 3,
    Shield = 4,
    SineShot = 5,
    StraightShot = 6,
    Bomb = 7,
};

const char* ChooseDrop(int side, const PowerUp& ship)
{
    // Indexed by Kind; DropPowerUp has already made sure that gPlay is set.
    const bool* present = gPlay->powerUpPresent;
    int r = gPlayRandom.Next() % 100;
    if (side == Side::Alien && !present[SineShot])
    {
        // Each shot level above 1 takes five points off a 20 percent chance: level 3 needs r below
        // 10, and from level 5 up no shot upgrade drops.
        int v = (ship.sineShotLevel - 1) * 5 + r;
        if (v >= 0 && v < 20)
            return "SineShot.txt";
    }
    else if (side == Side::Human && !present[StraightShot])
    {
        int v = (ship.straightShotLevel - 1) * 5 + r;
        if (v >= 0 && v < 20)
            return "StraightShot.txt";
    }
    r = gPlayRandom.Next() % 100;
    // Each life cuts the chance by four points: 20 percent with none, 8 percent with 3, nothing
    // from 5 up.
    if (r + 4 * ship.lives < 20 && !present[OneUp])
        return "OneUp.txt";
    r = gPlayRandom.Next() % 100;
    // A fresh draw picks the group: 0 to 9 here, 15 to 19 for the shield, the rest of 10 to 19
    // last. If a shield is already present, 15 to 19 falls through to the last branch; if the item
    // for 0 to 9 is present, nothing drops.
    if (r >= 0 && r < 10)
    {
        if (side == Side::Alien && !present[Rage])
            return "Rage.txt";
        if (side == Side::Human && !present[Bomb])
            return "Bomb.txt";
    }
    else if (r >= 15 && r < 20 && !present[Shield])
    {
        return "Shield.txt";
    }
    else if (r >= 10 && r < 20)
    {
        if (side == Side::Alien && !present[RateOfFire])
            return "RateOfFire.txt";
        if (side == Side::Human && !present[LifeRegen])
            return "LifeRegen.txt";
    }
    return nullptr;
}
} // namespace

int ActionFunctions::Shoot(lua_State* state)
{
    Shot shot;
    if (!Paced() || !ReadShot(state, shot) || !ReadyToFire(true))
        return 0;
    float r = currentBody->transform->rotation;
    // The script's angle is relative to the body's heading, and the muzzle offset turns with the
    // body too.
    float flight = shot.angle * A::degrees + r;
    Vector2 offset = Turned(shot.ox, shot.oy, r);
    currentBody->Shoot(offset.x, offset.y, flight, shot.speed, shot.script, shot.health,
                       shot.archetype, shot.timer);
    return 0;
}

int ActionFunctions::ShootAtShip(lua_State* state)
{
    Body* ship = gPlay ? gPlay->Ship() : nullptr;
    Shot shot;
    // No alien boss exemption here: AlienBossOne must be within the y limits to aim at the ship.
    if (!ship || !ship->transform || !Paced() || !ReadShot(state, shot) || !ReadyToFire(false))
        return 0;
    const Transform& t = *currentBody->transform;
    Vector2 offset = Turned(shot.ox, shot.oy, t.rotation);
    const Vector2& s = ship->transform->position;
    // The direction is taken from the turned muzzle point, not from the body's centre, since the
    // shot leaves from the offset point.
    float flight =
        shot.angle + std::atan2(s.y - (t.position.y + offset.y), s.x - (t.position.x + offset.x));
    currentBody->Shoot(offset.x, offset.y, flight, shot.speed, shot.script, shot.health,
                       shot.archetype, shot.timer);
    return 0;
}

int ActionFunctions::ResetShot(lua_State*)
{
    if (currentScript)
        currentScript->shotTimer = 0.0f;
    return 0;
}

int ActionFunctions::ShootLaser(lua_State* state)
{
    if (currentBody)
        currentBody->ShootLaser(A::Number(state, 1), A::Number(state, 2), A::Number(state, 3));
    return 0;
}

int ActionFunctions::StopLaser(lua_State*)
{
    if (currentBody)
        currentBody->StopLaser();
    return 0;
}

int ActionFunctions::EmitParticles(lua_State* state)
{
    Transform* t = A::CurrentTransform();
    if (!t || !gParticles)
        return 0;
    int count = A::Integer(state, 1);
    float size = A::Number(state, 2);
    Vector2 d = Turned(A::Number(state, 3), A::Number(state, 4), t->rotation);
    float speed = A::Number(state, 5);
    float lifetime = A::Number(state, 6);
    float x = t->position.x;
    float y = t->position.y;
    // Particles live in screen space: the alien side shows right of centre, the human left.
    if (InMenu())
    {
        x += d.x;
    }
    else if (t->side == Side::Alien)
    {
        // Alien-side bursts outside these bounds are dropped. The test uses playfield coordinates,
        // so it must come before the shift; the human side has no such limit.
        if (!(x > -150.0f && x < 150.0f && y > -200.0f && y < 200.0f))
            return 0;
        x += d.x + Playfield::Offset;
    }
    else if (t->side == Side::Human)
    {
        x += d.x - Playfield::Offset;
    }
    else
    {
        return 0;
    }
    gParticles->EmitBurst(count, size, x, y + d.y, speed, lifetime, A::Number(state, 7),
                          A::Number(state, 8), A::Number(state, 9), A::Number(state, 10));
    return 0;
}

int ActionFunctions::WormHoleParticles(lua_State* state)
{
    Transform* t = A::CurrentTransform();
    if (!t || !gParticles)
        return 0;
    int count = A::Integer(state, 1);
    float size = A::Number(state, 2);
    float speed = A::Number(state, 3);
    float lifetime = A::Number(state, 4);
    float c[8];
    for (int i = 0; i < 8; ++i)
        c[i] = A::Number(state, 5 + i);
    const Vector2 p = t->position;
    // Emitted once on each half of the screen, whichever side the object itself is on.
    for (float shift : {Playfield::Offset, -Playfield::Offset})
        gParticles->EmitWormhole({count,
                                  size,
                                  p.x + shift,
                                  p.y,
                                  speed,
                                  lifetime,
                                  {c[0], c[1], c[2], c[3]},
                                  {c[4], c[5], c[6], c[7]}});
    return 0;
}

int ActionFunctions::SpawnHole(lua_State*)
{
    GameObject* hole = Create("Wormhole.txt");
    if (!hole)
        return 0;
    // Non-negative draws give whole x positions from -130 to 129.
    float x = float(gPlayRandom.Next() % 260 - 130);
    if (Transform* t = TransformOf(hole))
    {
        t->position = Vector2(x, 300.0f);
        t->rotation = 0.0f;
    }
    if (auto* script = hole->Get<ScriptComponent>(ComponentTypeId::ScriptComponent))
        script->script = gScripting ? gScripting->GetScript("LuaScripts/Drift.lua") : nullptr;
    return 0;
}

int ActionFunctions::LaunchMeteor(lua_State*)
{
    GameObject* meteor = Create("Meteor.txt");
    if (!meteor)
        return 0;
    float x = float(gPlayRandom.Next() % 300 - 150);
    // A heading from 240 to 299 degrees, converted to radians; a draw of 30 gives 270 degrees,
    // straight towards lower y.
    float rotation = float(gPlayRandom.Next() % 60 + 240) * 3.1416f / 180.0f;
    if (Body* body = meteor->Get<Body>(ComponentTypeId::Body))
        body->faction = Faction::Enemy;
    if (Transform* t = TransformOf(meteor))
    {
        t->position = Vector2(x, 320.0f);
        t->rotation = rotation;
    }
    // The script gets the same heading as the transform, so the two start out in agreement.
    if (auto* script = meteor->Get<ScriptComponent>(ComponentTypeId::ScriptComponent))
        script->angle = rotation;
    return 0;
}

int ActionFunctions::DropPowerUp(lua_State*)
{
    Transform* t = A::CurrentTransform();
    Body* ship = gPlay ? gPlay->Ship() : nullptr;
    // Odds follow the ship's record; with no ship there is nobody to drop for.
    if (!t || !ship || !ship->powerUp)
        return 0;
    int side = t->side;
    const char* drop = ChooseDrop(side, *ship->powerUp);
    // The choice is made before anything is created, so a roll without a drop leaves no object
    // behind.
    if (!drop)
        return 0;
    Transform* dropped = TransformOf(Create(drop));
    if (!dropped)
        return 0;
    dropped->side = side;
    dropped->position = t->position;
    // The limits differ per side: x -140 stays as it is for the alien side but becomes -120 for
    // the human side.
    float& x = dropped->position.x;
    if (side == Side::Human)
        x = x < -120.0f ? -120.0f : (x > 160.0f ? 160.0f : x);
    else if (side == Side::Alien)
        x = x < -150.0f ? -150.0f : (x > 120.0f ? 120.0f : x);
    return 0;
}

int ActionFunctions::ChangeState(lua_State*)
{
    if (!currentBody)
        return 0;
    for (const Phase& phase : phases)
    {
        // The body's timer holds the phase number here; once it is past a row's limit, that row
        // cannot match again.
        if (!(currentBody->health < phase.healthBelow && currentBody->timer <= phase.timerAtMost))
            continue;
        currentBody->BossClock() = 0.0f;
        currentBody->timer = phase.next;
        if (currentScript)
            currentScript->counter = 0.0f;
        GameObject* hole = Create("WormHole.txt");
        if (Transform* h = TransformOf(hole))
        {
            float x = float(gPlayRandom.Next() % 200 - 100);
            float y = float(gPlayRandom.Next() % 200 - 250);
            h->position = Vector2(x, y);
        }
        break;
    }
    return 0;
}

int ActionFunctions::Latch(lua_State* state)
{
    Body* ship = gPlay ? gPlay->player : nullptr;
    Transform* t = A::CurrentTransform();
    if (!ship || !ship->transform || ship->transform->side != Side::Alien || !t)
        return 0;
    Transform& s = *ship->transform;
    if (!TurnedBoxesOverlap(s.position, ship->width, ship->height, s.rotation, t->position,
                            currentBody->width, currentBody->height, t->rotation))
        return 0;
    t->position = s.position;
    // The loss is the ship's lifeRegen plus 0.15 per call: with lifeRegen 0.25 it is 0.4.
    ship->health -= (ship->powerUp ? ship->powerUp->lifeRegen : 0.0f) + 0.15f;
    // A hold returns true; the early exits return no value, which a script reads as nil.
    lua_pushboolean(state, 1);
    return 1;
}

} // namespace Frame

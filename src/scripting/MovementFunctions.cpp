/*
 * Lets scripts move, steer and restyle the current object. Arguments come from the Lua stack by
 * position through ScriptArgs, and the 0 each function returns tells Lua that there are no
 * results. Two angles are in play: the script's heading, used by SetVelocity, SetAcceleration and
 * SineWave, and the transform's rotation, used by ChangeVelocity and Circle. SetAngle, ChangeAngle
 * and the steering functions copy the heading to the rotation, whereas Rotate and Circle change
 * the rotation alone.
 */
#include "scripting/MovementFunctions.h"

#include "engine/Engine.h"

#include "engine/PlayState.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "scripting/LuaScript.h"
#include "scripting/ScriptArgs.h"
#include "scripting/ScriptComponent.h"

#include <cmath>

namespace Frame
{

namespace
{
using A = ScriptArgs;

// Turns the heading by a fixed step toward a bearing; dead zone of half-width `deadZone` behind.
// Returns false when the bearing lies inside the dead zone.
bool TurnToward(float bearing, float step, float deadZone)
{
    float& angle = currentScript->angle;
    // The difference runs from 0 up to a full turn. With the heading at 0, a bearing of 90 degrees
    // gives 90 and adds a step; 270 degrees gives 270 and subtracts one, the shorter way round. A
    // heading exactly on its bearing gives 0 and still turns by a step, to be turned back on the
    // next call.
    float d = A::WrapAngle(bearing - angle);
    bool turned = true;
    if (d > A::pi + deadZone)
        angle -= step;
    else if (d < A::pi - deadZone)
        angle += step;
    else
        turned = false;
    // Corrects by one turn at most, enough for steps below a full turn from a heading in range:
    // 0.1 less a step of 0.3 is -0.2, which becomes about 6.083.
    if (angle > A::twoPi)
        angle -= A::twoPi;
    else if (angle < 0.0f)
        angle += A::twoPi;
    currentBody->transform->rotation = angle;
    return turned;
}

// The precondition of TurnToward, which uses all three pointers without checking them.
bool HasBodyAndScript()
{
    return currentBody && currentBody->transform && currentScript;
}
} // namespace

int MovementFunctions::SetXVelocity(lua_State* state)
{
    if (currentBody)
        currentBody->velocity.x = A::Number(state, 1);
    return 0;
}

int MovementFunctions::SetYVelocity(lua_State* state)
{
    if (currentBody)
        currentBody->velocity.y = A::Number(state, 1);
    return 0;
}

int MovementFunctions::SetVelocity(lua_State* state)
{
    if (!currentBody || !currentScript)
        return 0;
    float speed = A::Number(state, 1);
    float angle = currentScript->angle;
    // Replaces the whole velocity, so earlier sideways motion is lost. A speed of 10 at a heading
    // of 90 degrees gives about (0, 10).
    currentBody->velocity = Vector2(speed * std::cos(angle), speed * std::sin(angle));
    return 0;
}

int MovementFunctions::SetXAcceleration(lua_State* state)
{
    // Added to the velocity once per call, without scaling by the step; the body's own
    // acceleration field is not touched.
    if (currentBody)
        currentBody->velocity.x += A::Number(state, 1);
    return 0;
}

int MovementFunctions::SetYAcceleration(lua_State* state)
{
    if (currentBody)
        currentBody->velocity.y += A::Number(state, 1);
    return 0;
}

int MovementFunctions::SetAcceleration(lua_State* state)
{
    if (!currentBody || !currentScript)
        return 0;
    float a = A::Number(state, 1);
    float angle = currentScript->angle;
    currentBody->velocity += Vector2(a * std::cos(angle), a * std::sin(angle));
    return 0;
}

int MovementFunctions::Accelerate(lua_State* state)
{
    if (!currentBody)
        return 0;
    float k = A::Number(state, 1);
    float dt = A::Dt();
    Vector2& v = currentBody->velocity;
    // Growth is proportional: when dt equals Engine::Step, k = 0.1 turns 50 into 55, and twice
    // that dt adds twice as much. A component at 0 stays at 0.
    v.x += k * v.x / Engine::Step * dt;
    v.y += k * v.y / Engine::Step * dt;
    return 0;
}

int MovementFunctions::ChangeVelocity(lua_State* state)
{
    Transform* transform = A::CurrentTransform();
    // A transform that is not null also proves that currentBody is set, so the body is used below
    // without its own check.
    if (!transform)
        return 0;
    float a = A::Number(state, 1);
    float b = A::Number(state, 2);
    float r = transform->rotation;
    // Turns (a, b) from the object's own axes into world axes before adding it: at a rotation of
    // 90 degrees, (3, 0) adds about (0, 3).
    currentBody->velocity.x += a * std::cos(r) - b * std::sin(r);
    currentBody->velocity.y += a * std::sin(r) + b * std::cos(r);
    return 0;
}

int MovementFunctions::MoveDown(lua_State*)
{
    // Shifts the position directly, so the velocity stays as it was and its motion comes on top.
    if (Transform* transform = A::CurrentTransform())
        transform->position.y -= 62.499996f * A::Dt();
    return 0;
}

int MovementFunctions::SineWave(lua_State* state)
{
    Transform* transform = A::CurrentTransform();
    if (!transform || !currentScript)
        return 0;
    float amplitude = A::Number(state, 1);
    float frequency = A::Number(state, 2);
    // The wave runs at right angles to the heading: a heading of 0 moves the object along y. Each
    // call adds the wave to the position rather than setting an offset from a centre line.
    float phi = currentScript->angle + 90.0f * A::degrees;
    float wave = amplitude * std::cos(frequency * currentScript->counter);
    transform->position.x += wave * std::cos(phi);
    transform->position.y += wave * std::sin(phi);
    return 0;
}

int MovementFunctions::Circle(lua_State* state)
{
    Transform* transform = A::CurrentTransform();
    float a = A::Number(state, 1);
    float period = A::Number(state, 2);
    float dt = A::Dt();
    // A zero period or step would turn the object by infinity and lose it for good.
    if (!transform || period == 0.0f || dt == 0.0f)
        return 0;
    // One step's share of a full turn: a period of 2 with dt 0.02 means 100 steps of 0.06283 each.
    // The object turns first and then moves along its new rotation.
    transform->rotation += 6.283f / (period / dt);
    // The speed along the path, which covers a / 3.1415 units per period: a = 314.15 and a period
    // of 2 give 50, or 1 unit for a dt of 0.02.
    float k = (a / 3.1415f) / period;
    transform->position.x += k * dt * std::cos(transform->rotation);
    transform->position.y += k * dt * std::sin(transform->rotation);
    return 0;
}

int MovementFunctions::Rotate(lua_State* state)
{
    // The rate is in radians, unlike the degrees that SetAngle and ChangeAngle take, and the
    // script's heading does not follow.
    if (Transform* transform = A::CurrentTransform())
        transform->rotation += A::Number(state, 1) * A::Dt();
    return 0;
}

int MovementFunctions::RotateTurret(lua_State*)
{
    return 0;
}

int MovementFunctions::SetAngle(lua_State* state)
{
    if (!HasBodyAndScript())
        return 0;
    currentScript->angle = A::Number(state, 1) * A::degrees;
    currentBody->transform->rotation = currentScript->angle;
    return 0;
}

int MovementFunctions::ChangeAngle(lua_State* state)
{
    if (!HasBodyAndScript())
        return 0;
    // The sum is not wrapped here; KeepCurrentFinite wraps it after the call only once it has
    // passed angleWrapAt.
    currentScript->angle += A::Number(state, 1) * A::degrees;
    currentBody->transform->rotation = currentScript->angle;
    return 0;
}

int MovementFunctions::AccelerateToPoint(lua_State* state)
{
    if (!HasBodyAndScript())
        return 0;
    float step = A::Number(state, 1);
    const Vector2& p = currentBody->transform->position;
    const Vector2& target = currentScript->target;
    float bearing = std::atan2(target.y - p.y, target.x - p.x);
    // The target counts as passed when it lies within two steps of straight behind. The script
    // learns of it through its counter global, which on the next update reads 5 plus that update's
    // dt.
    if (!TurnToward(bearing, step, 2.0f * step))
        currentScript->counter = 5.0f;
    return 0;
}

int MovementFunctions::AccelerateToShip(lua_State* state)
{
    if (!HasBodyAndScript() || !gPlay)
        return 0;
    // Without a ship the object keeps its heading and flies on.
    Body* ship = gPlay->Ship();
    if (!ship || !ship->transform)
        return 0;
    float step = A::Number(state, 1);
    const Vector2& p = currentBody->transform->position;
    const Vector2& s = ship->transform->position;
    float bearing = std::atan2(s.y - p.y, s.x - p.x);
    // A parked ship, or one on the other side, is to be avoided rather than chased.
    if (ship != gPlay->player || ship->transform->side != currentBody->transform->side)
        bearing += A::pi;
    // TurnToward wraps the difference, so a bearing pushed past a full turn by the added half turn
    // needs no correction first.
    TurnToward(bearing, step, step);
    return 0;
}

int MovementFunctions::Scale(lua_State* state)
{
    if (!currentBody)
        return 0;
    float f = A::Number(state, 1);
    // Factors compound from call to call, and the sprite is scaled along with the body to keep the
    // two in proportion.
    currentBody->width *= f;
    currentBody->height *= f;
    if (currentSprite)
    {
        currentSprite->size.x *= f;
        currentSprite->size.y *= f;
    }
    // Shrinking is judged by the width and growth by the height: a width of 2 scaled by 0.4
    // becomes 0.8 and removes the object. A factor of 0 removes it as well.
    if (currentBody->width < 1.0f || currentBody->height > 100.0f)
        DestroyObject(currentBody->GetOwner());
    return 0;
}

int MovementFunctions::SetColor(lua_State* state)
{
    if (!currentSprite)
        return 0;
    // An omitted argument reads as 0, so a call with three values also sets the fourth channel to
    // 0.
    for (int i = 0; i < 4; ++i)
        currentSprite->color[i] = A::Number(state, i + 1);
    return 0;
}

int MovementFunctions::ChangeColor(lua_State* state)
{
    if (!currentSprite)
        return 0;
    // Here an omitted argument leaves its channel unchanged. Sums are not limited to a colour
    // range.
    for (int i = 0; i < 4; ++i)
        currentSprite->color[i] += A::Number(state, i + 1);
    return 0;
}

int MovementFunctions::ChangeSprite(lua_State* state)
{
    const char* name = A::String(state, 1);
    // Returns before anything changes, so a call without a name keeps the texture and the size.
    if (!name)
        return 0;
    if (currentSprite)
        currentSprite->texture = gGraphics ? gGraphics->GetTexture(name) : nullptr;
    if (currentBody)
    {
        // Both sizes are replaced on each call that has a name; leaving them out sets them to 0.
        currentBody->width = A::Number(state, 2);
        currentBody->height = A::Number(state, 3);
    }
    return 0;
}

int MovementFunctions::Destroy(lua_State*)
{
    if (currentScript)
        DestroyObject(currentScript->GetOwner());
    else if (currentBody)
        DestroyObject(currentBody->GetOwner());
    return 0;
}

} // namespace Frame

/*
 * Bounds numbers where scripts and engine meet, in both directions. Number and Integer limit
 * arguments on their way in, and KeepCurrentFinite limits the current object's fields after a
 * call, because repeated additions can grow huge although each argument was in range. LuaScript
 * sets the current pointers beforehand; the bounding works on them, and Number uses them to name
 * the script in its fault reports.
 */
#include "scripting/ScriptArgs.h"

#include "engine/ContentFaults.h"
#include "engine/Engine.h"
#include "graphics/Sprite.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "scripting/LuaScript.h"
#include "scripting/ScriptComponent.h"

#include <climits>
#include <cmath>

namespace Frame
{

const float ScriptArgs::degrees = 0.017453292f;
// Built from the same float factor as degrees, so 180 degrees converted by SetAngle equals this
// value exactly.
const float ScriptArgs::pi = 180.0f * 0.017453292f;
const float ScriptArgs::twoPi = 360.0f * 0.017453292f;
const float ScriptArgs::maxValue = 1e9f;
const float ScriptArgs::maxArgument = 1e6f;
const float ScriptArgs::angleWrapAt = 1e4f;

namespace
{
void Bound(float& value)
{
    // Only NaN differs from itself. It needs its own test because both comparisons below are false
    // for it; infinities are caught by those.
    if (!(value == value))
        value = 0.0f;
    else if (value > ScriptArgs::maxValue)
        value = ScriptArgs::maxValue;
    else if (value < -ScriptArgs::maxValue)
        value = -ScriptArgs::maxValue;
}

void Bound(Vector2& value)
{
    Bound(value.x);
    Bound(value.y);
}

// Leaves everyday angles exactly as they are; wraps only the ones that ran away.
void BoundAngle(float& angle)
{
    // Written as a negated comparison so that NaN also takes this branch and becomes 0.
    if (!(std::fabs(angle) <= ScriptArgs::angleWrapAt))
        angle = ScriptArgs::WrapAngle(angle);
}
} // namespace

float ScriptArgs::Number(lua_State* state, int index)
{
    double value = lua_tonumber(state, index);
    // Compared as a double, before narrowing to float. NaN fails both comparisons and falls
    // through to the report.
    if (value >= -double(maxArgument) && value <= double(maxArgument))
        return float(value);
    float read = !(value == value) ? 0.0f : value > 0.0 ? maxArgument : -maxArgument;
    // Told once per script and function; the call goes on with the bounded value.
    lua_Debug where;
    const char* function = "an engine function";
    // Level 0 is the engine function now running. Lua may have no name for it, in which case the
    // general wording stays.
    if (lua_getstack(state, 0, &where) && lua_getinfo(state, "n", &where) && where.name)
        function = where.name;
    std::string path = currentScript && currentScript->script ? currentScript->script->path
                                                              : std::string("a script");
    ContentFaults::Report(path, std::string(function) + " was given " +
                                    (value == value ? "a number beyond 1e6" : "NaN") +
                                    "; it reads " + (value == value ? "as the bound" : "as 0"));
    return read;
}

float ScriptArgs::WrapAngle(float angle)
{
    if (!std::isfinite(angle))
        return 0.0f;
    // The loops below suit only small angles: near 1e9 neighbouring floats are 64 apart, so
    // subtracting a turn would change nothing and never end. An angle of -30 becomes about -4.867
    // here, and the second loop lifts it to 1.416.
    if (std::fabs(angle) > 4.0f * twoPi)
        angle = std::fmod(angle, twoPi);
    while (angle >= twoPi)
        angle -= twoPi;
    while (angle < 0.0f)
        angle += twoPi;
    return angle;
}

void ScriptArgs::KeepCurrentFinite()
{
    if (currentBody)
    {
        Body& b = *currentBody;
        Bound(b.velocity);
        Bound(b.acceleration);
        Bound(b.width);
        Bound(b.height);
        Bound(b.health);
        Bound(b.timer);
        Bound(b.boss_counter);
        if (Transform* t = b.transform)
        {
            Bound(t->position);
            BoundAngle(t->rotation);
        }
    }
    if (currentScript)
    {
        Bound(currentScript->counter);
        Bound(currentScript->target);
        BoundAngle(currentScript->angle);
    }
    if (currentSprite)
    {
        Bound(currentSprite->size);
        for (float& channel : currentSprite->color)
            Bound(channel);
    }
}

int ScriptArgs::Integer(lua_State* state, int index)
{
    double value = lua_tonumber(state, index);
    if (!(value == value))
        return 0;
    // The limits are tested before the cast, since converting a double outside the int range is
    // undefined. Unlike Number, this reports no fault.
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

float ScriptArgs::Dt()
{
    // Falls back to the fixed step when no engine exists, so callers can scale by it either way.
    return gEngine ? gEngine->dt : Engine::Step;
}

Transform* ScriptArgs::CurrentTransform()
{
    return currentBody ? currentBody->transform : nullptr;
}

} // namespace Frame

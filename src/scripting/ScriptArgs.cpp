/*
 * Supplies the numbers behind the scripts' engine functions, with fallbacks for when no engine or
 * current body exists.
 */
#include "scripting/ScriptArgs.h"

#include "engine/Engine.h"
#include "physics/Body.h"
#include "scripting/LuaScript.h"

#include <climits>

namespace Frame
{

const float ScriptArgs::degrees = 0.017453292f;
const float ScriptArgs::pi = 180.0f * 0.017453292f;
const float ScriptArgs::twoPi = 360.0f * 0.017453292f;

int ScriptArgs::Integer(lua_State* state, int index)
{
    // Converting NaN or an out-of-range double to int is undefined, so both are settled before the
    // cast; 2.9 becomes 2 and -2.9 becomes -2.
    double value = lua_tonumber(state, index);
    if (!(value == value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

float ScriptArgs::Dt()
{
    return gEngine ? gEngine->dt : 0.016f;
}

Transform* ScriptArgs::CurrentTransform()
{
    return currentBody ? currentBody->transform : nullptr;
}

} // namespace Frame

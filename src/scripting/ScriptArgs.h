#pragma once

#include "scripting/LuaHeaders.h"

namespace Frame
{

class Transform;

// What every engine function reads: its arguments, the step, the current object's transform.
class ScriptArgs
{
public:
    // Missing or non-numeric arguments read as 0.
    static float Number(lua_State* state, int index) { return float(lua_tonumber(state, index)); }
    // A count, truncated; NaN reads as 0 and huge values stop at the int range.
    static int Integer(lua_State* state, int index);
    // Null when the argument is missing or not a string or number.
    static const char* String(lua_State* state, int index)
    {
        return lua_tolstring(state, index, nullptr);
    }
    static float Dt();
    // The current body's transform, or null without a body.
    static Transform* CurrentTransform();

    static const float degrees; // radians per degree, as the scripts were tuned with
    static const float pi;
    static const float twoPi;
};

} // namespace Frame

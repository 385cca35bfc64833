#pragma once

#include "scripting/LuaHeaders.h"

namespace Frame
{

class Transform;

// What every engine function reads: its arguments, the step, the current object's transform.
class ScriptArgs
{
public:
    // Missing or non-numeric arguments read as 0; NaN (as 0) and values beyond +-maxArgument
    // (as the bound) are content faults.
    static float Number(lua_State* state, int index);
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
    // The angle in [0, 2 pi]; the same steps as a loop would take for the usual small
    // angles, one fmod for huge ones, 0 for NaN and infinities.
    static float WrapAngle(float angle);
    // After a script call: every number of the current object finite and within +-maxValue,
    // and its angles wrapped once they grow past angleWrapAt, so no later step meets
    // infinity or NaN.
    static void KeepCurrentFinite();

    static const float maxValue;    // bound of an object's numbers
    static const float maxArgument; // bound of an engine function's number arguments
    static const float angleWrapAt;

    static const float degrees; // radians per degree, as the scripts were tuned with
    static const float pi;
    static const float twoPi;
};

} // namespace Frame

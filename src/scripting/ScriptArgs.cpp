#include "scripting/ScriptArgs.h"

#include "engine/Engine.h"
#include "physics/Body.h"
#include "scripting/LuaScript.h"

namespace Frame
{

const float ScriptArgs::degrees = 0.017453292f;
const float ScriptArgs::pi = 180.0f * 0.017453292f;
const float ScriptArgs::twoPi = 360.0f * 0.017453292f;

float ScriptArgs::Dt()
{
    return gEngine ? gEngine->dt : 0.016f;
}

Transform* ScriptArgs::CurrentTransform()
{
    return currentBody ? currentBody->transform : nullptr;
}

} // namespace Frame

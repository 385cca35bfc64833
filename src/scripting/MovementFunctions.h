#pragma once

struct lua_State;

namespace Frame
{

// Engine functions that move, turn, steer, resize, recolour and remove the current object.
// Each does nothing when the object lacks the component it works on.
class MovementFunctions
{
public:
    static int SetXVelocity(lua_State* state);
    static int SetYVelocity(lua_State* state);
    static int SetVelocity(lua_State* state);
    static int SetXAcceleration(lua_State* state);
    static int SetYAcceleration(lua_State* state);
    static int SetAcceleration(lua_State* state);
    static int Accelerate(lua_State* state);
    static int ChangeVelocity(lua_State* state);
    static int MoveDown(lua_State* state);
    static int SineWave(lua_State* state);
    static int Circle(lua_State* state);
    static int Rotate(lua_State* state);
    static int RotateTurret(lua_State* state);
    static int SetAngle(lua_State* state);
    static int ChangeAngle(lua_State* state);
    static int AccelerateToPoint(lua_State* state);
    static int AccelerateToShip(lua_State* state);
    static int Scale(lua_State* state);
    static int SetColor(lua_State* state);
    static int ChangeColor(lua_State* state);
    static int ChangeSprite(lua_State* state);
    static int Destroy(lua_State* state);
};

} // namespace Frame

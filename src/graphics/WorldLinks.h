#pragma once

namespace Frame
{

class Body;
class GameObject;
class Transform;

// What drawing needs to know of bodies and the player's power-up record, gathered in one place.
class WorldLinks
{
public:
    static bool HasBody(const GameObject* object);
    static bool IsLaser(const GameObject* object);
    static Transform* BodyTransform(Body* body);
    static float Health(Body* body);
    static float Rage(Body* body);
    static float WormholeCharge(Body* body);
    static float ShieldTime(Body* body);
    // The body's collision width and height; false without a body.
    static bool Size(Body* body, float& width, float& height);
};

} // namespace Frame

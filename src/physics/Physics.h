#pragma once

#include "engine/ISystem.h"
#include "physics/BodyList.h"
#include "physics/BulletColumns.h"

namespace Frame
{

class Body;
class GameObject;

// Moves every body, reports touching pairs, clears bodies that left the play area and holds
// the game-wide pause flag.
class Physics : public ISystem
{
public:
    enum ListId
    {
        NoList = 0,
        MainList = 1,
        BulletList = 2,
    };

    Physics();
    ~Physics() override;

    void Initialize() override;
    void Update(float dt) override;
    std::string GetName() override { return "Physics"; }

    // Registration, used by Body only.
    void AddBody(Body* body, int list);
    void RemoveBody(Body* body, int list);

    void MoveBodies(float dt);
    void CollisionPass();

    BodyList bulletList;
    BodyList mainList;
    bool paused = false;
    float pauseCooldown = 0.0f;

    // The rules of play's exceptions to the collision shapes, by object (set by gameplay; null
    // means none): an extra turn of a body's box, and round bodies that only boxes can hit.
    struct ShapeHooks
    {
        float (*boxTurn)(const GameObject* owner) = nullptr;
        bool (*skipsRoundTests)(const GameObject* owner) = nullptr;
    };
    static ShapeHooks shapeHooks;

private:
    void Report(Body* first, Body* second);
    void Broadcast(int eventCode);

    BulletColumns columns;
};

extern Physics* gPhysics;

} // namespace Frame

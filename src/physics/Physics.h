#pragma once

#include "engine/ISystem.h"
#include "physics/BodyList.h"

#include <vector>

namespace Frame
{

class Body;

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

    // The bullet-list fields the pair loop reads, packed so the inner loop stays in cache.
    // An entry is trusted only while its epoch matches; broadcasts other than a pair's
    // report start a new epoch.
    struct HotBody
    {
        float x, y, width, shiftCooldown;
        int side, shape;
        Body* body;
        unsigned epoch;
    };

    BodyList bulletList;
    BodyList mainList;
    bool paused = false;
    float pauseCooldown = 0.0f;

private:
    void Report(Body* first, Body* second);
    void Sync(HotBody& entry) const;
    // Takes in bodies appended since the last call; false when there are none.
    bool GrowHot();

    std::vector<HotBody> hot;
    Body* hotTail = nullptr;
    unsigned epoch = 0;
};

extern Physics* gPhysics;

} // namespace Frame

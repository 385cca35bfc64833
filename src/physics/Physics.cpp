#include "physics/Physics.h"

namespace Frame
{

Physics* gPhysics = nullptr;

Physics::Physics() { gPhysics = this; }

Physics::~Physics()
{
    if (gPhysics == this)
        gPhysics = nullptr;
}

void Physics::Update(float) {}

} // namespace Frame

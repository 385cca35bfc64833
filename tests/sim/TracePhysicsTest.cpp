/*
 * Compares the exact JSON text the trace helpers write for a body, the particle emitters and a
 * collision, so a change in field order or number format fails here.
 */
#include "../physics/PhysicsWorld.h"

#include "engine/CollisionMessage.h"
#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

#include <gtest/gtest.h>

namespace Frame
{
namespace
{

TEST(TracePhysicsTest, BodyParticlesAndCollisionSections)
{
    PhysicsWorld world;
    Body* mine = world.Spawn("Mine.txt", "Landmine", 0, 0, 0, 3);
    Body* rock = world.Spawn("Rock.txt", "Circle", 0, 0, 0, 8);
    mine->velocity = Vector2(1.5f, -2);
    mine->faction = 4;

    JsonWriter out;
    out.BeginObject();
    TraceObjectBody(out, mine->owner);
    // A null object adds nothing: the expected text holds a single body section.
    TraceObjectBody(out, nullptr);
    out.EndObject();
    EXPECT_EQ(out.Text(), "{\"body\":{\"shape\":7,\"vx\":1.5,\"vy\":-2,\"health\":10,\"timer\":0,"
                          "\"boss_counter\":-1,\"faction\":4,\"width\":3,\"height\":0}}");

    world.particles.EmitBurst(5, 1, 0, 0, 1, 1, 1, 1, 1, 1);
    // Ending one particle by hand leaves at most four of the five, while the empty second burst
    // still counts as an emitter, hence 2.
    world.particles.emitters[0]->particles[0].life = 0;
    world.particles.EmitBurst(0, 1, 0, 0, 1, 1, 1, 1, 1, 1);
    out.Clear();
    out.BeginObject();
    TracePassParticles(out);
    out.EndObject();
    const int live = world.particles.LiveParticles();
    EXPECT_LE(live, 4);
    EXPECT_EQ(out.Text(), "{\"particles\":{\"emitters\":2,\"live\":" + std::to_string(live) + "}}");

    // The mine is passed first, so its owner's id must come out as "first".
    CollisionMessage hit(MessageId::Collision, mine, rock);
    out.Clear();
    out.BeginObject();
    TraceCollision(out, &hit);
    out.EndObject();
    EXPECT_EQ(out.Text(), "{\"first\":" + std::to_string(mine->owner->id) +
                              ",\"second\":" + std::to_string(rock->owner->id) + "}");
}

} // namespace
} // namespace Frame

// The collision pass against the plain double loop over both lists, on random scenes dense
// enough to cross the grid's cells and edges, with handlers that move bodies and add bullets.

#include "PhysicsWorld.h"
#include "physics/Geometry.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace Frame
{
namespace
{

// What a pass did, in order: reports as creation indices, destroy marks, explosions.
struct Outcome
{
    std::vector<std::string> steps;
    bool operator==(const Outcome& o) const { return steps == o.steps; }
};

// Everything random comes from one generator seeded in the constructor, so two scenes with the
// same seed start out identical. The handler reacts to how many reports have come so far, so a
// single missing, extra or swapped report changes what follows and shows up in the steps.
class Scene
{
public:
    explicit Scene(unsigned seed)
    {
        std::mt19937 random(seed);
        auto coord = [&](float range)
        { return std::uniform_real_distribution<float>(-range, range)(random); };
        auto pick = [&](int n) { return int(random() % unsigned(n)); };
        const char* mainShapes[] = {"Box", "Circle", "Wormhole"};
        const char* bulletShapes[] = {"Bullet", "Bullet", "Bullet", "Laser", "Landmine"};
        const int mains = 20 + pick(60), bullets = 100 + pick(400);
        // Bodies cluster so that many pairs are close; some sit past the play area's edges.
        const float spread = pick(2) ? 300.0f : 850.0f;
        // With the wide spread a coordinate reaches 850, past the 800 limit that the pass applies
        // to both kinds in x and to bullets in y.
        for (int i = 0; i < mains; ++i)
        {
            // The names steer the pass: a meteor skips the circle test against bullets, and a
            // dreadnought's box is turned further. About 10% are meteors, 9% dreadnoughts and 81%
            // plain.
            const char* name =
                pick(10) == 0 ? "Meteor.txt" : (pick(10) == 0 ? "Dreadnought.txt" : "Main.txt");
            // Width is usually 2 to 41, but one body in eight draws from a range reaching 301, so
            // some bodies are far larger than their neighbours. Side 2 meets bullets of every
            // side.
            Body* b = Add(name, mainShapes[pick(3)], coord(spread), coord(spread), pick(3),
                          2.0f + float(pick(pick(8) == 0 ? 300 : 40)), 2.0f + float(pick(40)));
            b->transform->rotation = coord(3.2f);
        }
        // Only main bodies exist at this point, so the player is always one of them.
        world.logic.player = bodies[size_t(pick(mains))];
        for (int i = 0; i < bullets; ++i)
        {
            const char* shape = bulletShapes[pick(5)];
            Body* b = Add(
                "Shot.txt", shape, coord(spread), coord(spread), pick(4) == 0 ? 2 : pick(2),
                pick(30) == 0 ? float(40 + pick(200)) : float(1 + pick(12)), float(2 + pick(30)));
            b->transform->rotation = coord(3.2f);
            // Gives -1, 0 or 1; a wormhole reports the bullet only for the first two.
            b->shiftCooldown = float(pick(3)) - 1.0f;
            // 0.5 lies inside the open range 0 to 1 that sets off a landmine, while -1 lies
            // outside it.
            b->boss_counter = pick(8) == 0 ? 0.5f : -1.0f;
        }
        world.recorder.onCollision = [this](Body* first, Body* second) { Handle(first, second); };
        world.recorder.onEvent = [this](int code)
        { outcome.steps.push_back("event " + std::to_string(code)); };
    }

    Body* Add(const std::string& name, const std::string& shape, float x, float y, int side,
              float w, float h)
    {
        // The file is written once per shape and name, with size 1 by 1, because each write
        // empties the factory's archetypes. The real size, place and side are set on the body
        // afterwards.
        const std::string file = shape + "-" + name;
        if (!written.count(file))
        {
            PhysicsWorld::Write(file, "Transform 0 0 0 0\n" + PhysicsWorld::BodyLine(shape, 1, 1));
            written.insert(file);
        }
        Body* b = world.factory.Create(file)->Get<Body>(ComponentTypeId::Body);
        b->owner->name = name;
        b->transform->position = Vector2(x, y);
        b->transform->side = side;
        b->width = w;
        b->height = h;
        // Taken before the push, so the first body gets 0. Steps use these numbers because
        // addresses differ between two scenes.
        index[b] = int(bodies.size());
        bodies.push_back(b);
        return b;
    }

    // A rule that changes the pair like the game's do: moves the bullet now and then, turns
    // the target, and fires a new bullet from it.
    void Handle(Body* first, Body* second)
    {
        outcome.steps.push_back("hit " + std::to_string(index[first]) + " " +
                                std::to_string(index[second]));
        // The rules overlap: report 12 both moves and turns, report 21 moves and adds a bullet,
        // report 84 does all three. The limit of 2000 bodies bounds the growth, as a new bullet
        // starts on its target and may itself be reported.
        const int n = ++reports;
        if (n % 3 == 0)
            first->transform->position += Vector2(37.0f, -29.0f);
        if (n % 4 == 0)
            second->transform->rotation += 0.5f;
        if (n % 7 == 0 && bodies.size() < 2000)
            Add("Shot.txt", "Bullet", second->transform->position.x, second->transform->position.y,
                second->transform->side, 3.0f, 3.0f);
    }

    Outcome Finish()
    {
        // Marks are listed in creation order after all reports, so they show which bodies were
        // marked but not when. A second call would append them again.
        for (Body* b : bodies)
            if (PhysicsWorld::Pending(b))
                outcome.steps.push_back("gone " + std::to_string(index[b]));
        return outcome;
    }

    PhysicsWorld world;
    std::vector<Body*> bodies;
    std::map<Body*, int> index;
    std::set<std::string> written;
    Outcome outcome;
    int reports = 0;
};

bool Outside(float v, float limit)
{
    // Written as a negated inside test so that NaN counts as outside; exactly 800 with a limit of
    // 800 is still inside.
    return !(v >= -limit && v <= limit);
}

// The pass exactly as the rules describe it, with no broad phase.
void PlainPass(Scene& scene)
{
    Physics& physics = scene.world.physics;
    auto report = [&](Body* a, Body* b)
    {
        CollisionMessage m(MessageId::Collision, a, b);
        scene.world.engine.Broadcast(&m);
    };
    auto dreadnought = [](Body* b)
    { return b->owner->name == "Dreadnought.txt" || b->owner->name == "DreadnoughtBoss.txt"; };
    // Landmines are set off only during the first main body's round, so they do not explode again
    // for each further main body. With no main bodies nothing explodes.
    bool firstMain = true;
    for (Body* p = physics.mainList.first; p; p = p->nextBody, firstMain = false)
    {
        Transform* pt = p->transform;
        // A marked body is not skipped: it goes on through the tests below and can still be
        // reported.
        if (Outside(pt->position.x, 800))
            DestroyObject(p->owner);
        if (Outside(pt->position.y, 900))
            DestroyObject(p->owner);
        // Side 2 on the main body matches any player, but side 2 on the player matches only main
        // bodies of side 2.
        Body* s = scene.world.logic.player;
        if (s && s != p && (pt->side == s->transform->side || pt->side == 2))
        {
            const Transform* st = s->transform;
            if (p->shape == ShapeKind::Box)
            {
                // 0.7072 times the width is just over half the diagonal of a square: 7.072 against
                // 7.071 for width 10. Height plays no part in this first test, so the broad phase
                // must keep it as a condition of its own, not treat it as a mere shortcut.
                if (CirclesOverlap(st->position, 0.7072f * s->width, pt->position,
                                   0.7072f * p->width) &&
                    TurnedBoxesOverlap(st->position, s->width, s->height, st->rotation,
                                       pt->position, p->width, p->height,
                                       pt->rotation + (dreadnought(p) ? 0.7854f : 0.0f)))
                    report(s, p);
            }
            else if (CircleBoxOverlap(pt->position, p->width, st->position, s->width, s->height))
                report(s, p);
        }
        // Positions are read afresh for each pair, so a handler that moves a body affects the very
        // next test. Caching them across a report would change the outcome.
        for (Body* q = physics.bulletList.first; q; q = q->nextBody)
        {
            const Transform* qt = q->transform;
            if (Outside(qt->position.x, 800))
                DestroyObject(q->owner);
            if (Outside(qt->position.y, 800))
                DestroyObject(q->owner);
            if (pt->side == qt->side || pt->side == 2)
            {
                // Stays false unless the main body is a box. Against a laser the box keeps its
                // plain rotation, without the dreadnought's extra turn used for bullets and
                // landmines.
                bool hit = false;
                if (p->shape == ShapeKind::Box &&
                    (q->shape == ShapeKind::Bullet || q->shape == ShapeKind::Landmine))
                    hit =
                        CirclesOverlap(pt->position, 0.7072f * p->width, qt->position, q->width) &&
                        CircleTurnedBoxOverlap(qt->position, q->width, pt->position, p->height / 2,
                                               p->width / 2,
                                               pt->rotation + (dreadnought(p) ? 0.7854f : 0.0f));
                else if (p->shape == ShapeKind::Box && q->shape == ShapeKind::Laser)
                    hit = CirclesOverlap(qt->position, 0.7072f * q->width, pt->position,
                                         0.7072f * p->width) &&
                          TurnedBoxesOverlap(qt->position, q->width, q->height, qt->rotation,
                                             pt->position, p->width, p->height, pt->rotation);
                if (hit)
                    report(q, p);
                // Boxes never get here, so a pair is reported at most once per visit.
                if (((p->shape == ShapeKind::Wormhole && q->shiftCooldown <= 0) ||
                     p->shape == ShapeKind::Circle) &&
                    p->owner->name != "Meteor.txt" &&
                    CirclesOverlap(pt->position, p->width, qt->position, q->width))
                    report(q, p);
            }
            // Sides do not matter here, and the bounds are strict: 0.5 explodes, 0 and 1 do not.
            if (firstMain && q->shape == ShapeKind::Landmine && 0 < q->boss_counter &&
                q->boss_counter < 1)
            {
                DestroyObject(q->owner);
                EventMessage m(MessageId::Event, EventCode::Explosion);
                scene.world.engine.Broadcast(&m);
            }
        }
    }
}

TEST(BroadPhase, ReportsWhatThePlainDoubleLoopReportsInTheSameOrder)
{
    int reports = 0;
    for (unsigned seed = 1; seed <= 40; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Outcome plain, pass;
        {
            // The braces end one scene before the next begins, since each world switches the
            // working directory of the whole process and restores it on destruction.
            Scene scene(seed);
            PlainPass(scene);
            plain = scene.Finish();
            reports += scene.reports;
        }
        {
            Scene scene(seed);
            scene.world.physics.CollisionPass();
            pass = scene.Finish();
        }
        ASSERT_EQ(pass.steps, plain.steps);
    }
    // Guards against an empty comparison: over 40 seeds this asks for more than 50 reports a scene
    // on average.
    EXPECT_GT(reports, 2000) << "the scenes must be busy enough to mean something";
}

} // namespace
} // namespace Frame

#include "physics/Physics.h"

#include "objects/Playfield.h"

#include "engine/CollisionMessage.h"
#include "engine/Engine.h"
#include "engine/EventMessage.h"
#include "engine/PlayState.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/BulletColumns.h"
#include "physics/Geometry.h"
#include "platform/WindowsSystem.h"

#include <cmath>
#include <cstring>

namespace Frame
{

Physics* gPhysics = nullptr;
Physics::ShapeHooks Physics::shapeHooks;

namespace
{
// The window's focus hooks.
bool PauseForFocus()
{
    if (!gPhysics || gPhysics->paused)
        return false;
    gPhysics->paused = true;
    return true;
}

void ResumeAfterFocus()
{
    if (gPhysics)
        gPhysics->paused = false;
}
} // namespace

Physics::Physics()
{
    gPhysics = this;
    WindowsSystem::hooks.pauseForFocus = &PauseForFocus;
    WindowsSystem::hooks.resumeAfterFocus = &ResumeAfterFocus;
    Body::RegisterKeyword();
}

Physics::~Physics()
{
    if (gPhysics == this)
    {
        gPhysics = nullptr;
        WindowsSystem::hooks.pauseForFocus = nullptr;
        WindowsSystem::hooks.resumeAfterFocus = nullptr;
    }
}

void Physics::Initialize()
{
    paused = false;
    pauseCooldown = 0.0f;
}

void Physics::Update(float dt)
{
    if (!paused)
    {
        MoveBodies(dt);
        CollisionPass();
    }
    pauseCooldown -= dt;
}

void Physics::AddBody(Body* body, int list)
{
    (list == BulletList ? bulletList : mainList).Append(body);
}

void Physics::RemoveBody(Body* body, int list)
{
    (list == BulletList ? bulletList : mainList).Unlink(body);
}

void Physics::MoveBodies(float dt)
{
    // Explicit Euler, position first: this step moves by the velocity from before it.
    for (Body* b = mainList.first; b; b = b->nextBody)
        if (Transform* t = b->transform)
        {
            t->position += b->velocity * dt;
            if (b->shape == ShapeKind::Wormhole)
                t->rotation -= 3.125f * dt;
        }
    for (Body* b = bulletList.first; b; b = b->nextBody)
    {
        if (Transform* t = b->transform)
            t->position += b->velocity * dt;
        b->boss_counter -= dt;
    }
    for (Body* b = mainList.first; b; b = b->nextBody)
        b->velocity += b->acceleration * dt;
    for (Body* b = bulletList.first; b; b = b->nextBody)
        b->velocity += b->acceleration * dt;
}

namespace
{
// The game's own rounded constants, kept exactly: 1/sqrt(2) and pi/4 to four places.
constexpr float BroadScale = 0.7072f;

// The extra turn of a body's collision box, as the rules of play give it.
float BoxTurn(const GameObject* owner)
{
    return Physics::shapeHooks.boxTurn ? Physics::shapeHooks.boxTurn(owner) : 0.0f;
}

bool SameView(const BulletColumns::MainView& a, const BulletColumns::MainView& b)
{
    // Bitwise float equality on purpose: an undefined coordinate must count as a change.
    return std::memcmp(&a.x, &b.x, sizeof a.x) == 0 && std::memcmp(&a.y, &b.y, sizeof a.y) == 0 &&
           std::memcmp(&a.reach, &b.reach, sizeof a.reach) == 0 && a.side == b.side &&
           a.box == b.box && a.round == b.round && a.circle == b.circle && a.fuse == b.fuse;
}

bool SkipsRoundTests(const GameObject* owner)
{
    return Physics::shapeHooks.skipsRoundTests && Physics::shapeHooks.skipsRoundTests(owner);
}

// Written as "not inside" so that an undefined coordinate also counts as gone.
bool Outside(float v, float limit)
{
    return !(v >= -limit && v <= limit);
}
} // namespace

void Physics::Report(Body* first, Body* second)
{
    if (!gEngine)
        return;
    CollisionMessage message(MessageId::Collision, first, second);
    gEngine->Broadcast(&message);
}

void Physics::Broadcast(int eventCode)
{
    if (!gEngine)
        return;
    EventMessage message(MessageId::Event, eventCode);
    gEngine->Broadcast(&message);
}

void Physics::CollisionPass()
{
    // The collision rules change only the two bodies of a pair (and the ship, a main-list
    // body read afresh), so after a report the pass re-reads those two and takes in bodies
    // the handler made; any other broadcast may reach anything and makes it re-read all.
    columns.Clear();
    columns.Grow(bulletList);
    columns.Index();
    bool firstMain = true;
    for (Body* p = mainList.first; p; p = p->nextBody, firstMain = false)
    {
        Transform* pt = p->transform;
        if (pt)
        {
            if (Outside(pt->position.x, 800.0f))
                DestroyObject(p->owner);
            if (Outside(pt->position.y, 900.0f))
                DestroyObject(p->owner);

            // Ship tests; the ship is read afresh, a handler may park it.
            Body* s = gPlay ? gPlay->player : nullptr;
            if (s && s != p && s->transform &&
                (pt->side == s->transform->side || pt->side == Side::Both))
            {
                const Transform* st = s->transform;
                if (p->shape == ShapeKind::Box)
                {
                    if (CirclesOverlap(st->position, BroadScale * s->width, pt->position,
                                       BroadScale * p->width))
                    {
                        const float alpha = pt->rotation + BoxTurn(p->owner);
                        if (TurnedBoxesOverlap(st->position, s->width, s->height, st->rotation,
                                               pt->position, p->width, p->height, alpha))
                            Report(s, p);
                    }
                }
                else if (p->shape == ShapeKind::Wormhole || p->shape == ShapeKind::Circle)
                {
                    // The ship's box is upright and reaches its full width and height out.
                    if (CircleBoxOverlap(pt->position, p->width, st->position, s->width, s->height))
                        Report(s, p);
                }
            }
        }
        columns.Grow(bulletList);

        const bool meteor = SkipsRoundTests(p->owner);
        const float turn = BoxTurn(p->owner);
        BulletColumns::MainView view{};
        float halfW = 0, halfH = 0, cosA = 1, sinA = 0;
        // P as the pair tests see it, re-read after every broadcast.
        auto load = [&]
        {
            view.box = pt && p->shape == ShapeKind::Box;
            view.circle = p->shape == ShapeKind::Circle;
            view.round = pt && (view.circle || p->shape == ShapeKind::Wormhole) && !meteor;
            view.fuse = firstMain;
            if (!pt)
                return;
            view.x = pt->position.x;
            view.y = pt->position.y;
            view.side = pt->side;
            view.reach = view.box ? BroadScale * p->width : p->width;
            halfW = p->width / 2.0f;
            halfH = p->height / 2.0f;
            cosA = std::cos(pt->rotation + turn);
            sinA = std::sin(pt->rotation + turn);
        };
        load();
        columns.Collect(0, view);

        // Only the entries near P (or with a clean-up or fuse to do) are visited, in list order.
        for (size_t k = 0; k < columns.visit.size(); ++k)
        {
            const size_t j = columns.visit[k];
            Body* q = columns.body[j];
            const float qx = columns.x[j], qy = columns.y[j], qw = columns.width[j];
            if (Outside(qx, 800.0f))
                DestroyObject(q->owner);
            if (Outside(qy, 800.0f))
                DestroyObject(q->owner);

            bool reported = false;
            if (pt && (view.side == columns.side[j] || view.side == Side::Both))
            {
                const Vector2 pPos(view.x, view.y);
                const Vector2 qPos(qx, qy);
                const int shape = columns.shape[j];
                if (view.box)
                {
                    if (shape == ShapeKind::Bullet || shape == ShapeKind::Landmine)
                        reported = CirclesOverlap(pPos, view.reach, qPos, qw) &&
                                   CircleTurnedBoxOverlap(qPos, qw, pPos, halfH, halfW, cosA, sinA);
                    else if (shape == ShapeKind::Laser)
                        reported = CirclesOverlap(qPos, BroadScale * qw, pPos, view.reach) &&
                                   TurnedBoxesOverlap(qPos, qw, q->height, q->transform->rotation,
                                                      pPos, p->width, p->height, pt->rotation);
                }
                // Exclusive with the box tests, so a pair is reported at most once.
                else if (view.round && (view.circle || columns.shiftCooldown[j] <= 0.0f))
                    reported = CirclesOverlap(pPos, view.reach, qPos, qw);
                if (reported)
                    Report(q, p);
            }

            // Landmine fuse: once per pass, on the walk for the first main-list body.
            bool exploded = false;
            if (firstMain && q->shape == ShapeKind::Landmine && 0.0f < q->MineFuse() &&
                q->MineFuse() < 1.0f)
            {
                DestroyObject(q->owner);
                Broadcast(EventCode::Explosion);
                exploded = true;
            }

            if (reported || exploded)
            {
                // The handler may have changed the pair, or anything, and made new bodies.
                if (exploded)
                    columns.SyncAll();
                else
                    columns.Sync(j);
                const size_t known = columns.Size();
                columns.Grow(bulletList);
                const BulletColumns::MainView before = view;
                load();
                // A pair's handler usually leaves P as it was: then only newcomers are added.
                columns.Collect(!exploded && SameView(before, view) ? known : j + 1, view);
            }
        }
    }
}

} // namespace Frame

#include "physics/Physics.h"

#include "engine/CollisionMessage.h"
#include "engine/Engine.h"
#include "engine/EventMessage.h"
#include "gameplay/GameLogic.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Geometry.h"

namespace Frame
{

Physics* gPhysics = nullptr;

Physics::Physics()
{
    gPhysics = this;
    Body::RegisterKeyword();
}

Physics::~Physics()
{
    if (gPhysics == this)
        gPhysics = nullptr;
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
constexpr float DreadnoughtTurn = 0.7854f;

bool IsDreadnought(const GameObject* owner)
{
    return owner && (owner->name == "Dreadnought.txt" || owner->name == "DreadnoughtBoss.txt");
}

bool IsMeteor(const GameObject* owner)
{
    return owner && owner->name == "Meteor.txt";
}

// Written as "not inside" so that an undefined coordinate also counts as gone.
bool Outside(float v, float limit)
{
    return !(v >= -limit && v <= limit);
}
} // namespace

void Physics::Report(Body* first, Body* second)
{
    hotStale = true;
    if (!gEngine)
        return;
    CollisionMessage message(MessageId::Collision, first, second);
    gEngine->Broadcast(&message);
}

void Physics::RefreshHot()
{
    // No allocation once the vector has grown to the largest bullet count seen.
    hot.clear();
    for (Body* b = bulletList.first; b; b = b->nextBody)
    {
        const Transform* t = b->transform;
        if (!t)
            continue;
        hot.push_back(HotBody{t->position.x, t->position.y, b->width, b->shiftCooldown, t->side,
                              b->shape, b});
    }
    hotStale = false;
}

void Physics::CollisionPass()
{
    hotStale = true;
    bool firstMain = true;
    for (Body* p = mainList.first; p; p = p->nextBody)
    {
        Transform* pt = p->transform;
        if (pt)
        {
            if (Outside(pt->position.x, 800.0f))
                DestroyObject(p->owner);
            if (Outside(pt->position.y, 900.0f))
                DestroyObject(p->owner);

            // Ship tests; the ship is read afresh, a handler may park it.
            Body* s = gLogic ? gLogic->player : nullptr;
            if (s && s != p && s->transform && (pt->side == s->transform->side || pt->side == 2))
            {
                const Transform* st = s->transform;
                if (p->shape == ShapeKind::Box)
                {
                    if (CirclesOverlap(st->position, BroadScale * s->width, pt->position,
                                       BroadScale * p->width))
                    {
                        const float alpha =
                            pt->rotation + (IsDreadnought(p->owner) ? DreadnoughtTurn : 0.0f);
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

        const bool isBox = pt && p->shape == ShapeKind::Box;
        const bool isCircle = p->shape == ShapeKind::Circle;
        const bool roundTests =
            pt && (isCircle || p->shape == ShapeKind::Wormhole) && !IsMeteor(p->owner);
        const float turn = IsDreadnought(p->owner) ? DreadnoughtTurn : 0.0f;
        for (size_t j = 0;; ++j)
        {
            if (hotStale)
                RefreshHot();
            if (j >= hot.size())
                break;
            const HotBody& q = hot[j];
            if (Outside(q.x, 800.0f))
                DestroyObject(q.body->owner);
            if (Outside(q.y, 800.0f))
                DestroyObject(q.body->owner);

            if (pt && (pt->side == q.side || pt->side == 2))
            {
                const Vector2 qPos(q.x, q.y);
                if (isBox)
                {
                    if (q.shape == ShapeKind::Bullet || q.shape == ShapeKind::Landmine)
                    {
                        if (CirclesOverlap(pt->position, BroadScale * p->width, qPos, q.width) &&
                            CircleTurnedBoxOverlap(qPos, q.width, pt->position, p->height / 2.0f,
                                                   p->width / 2.0f, pt->rotation + turn))
                            Report(q.body, p);
                    }
                    else if (q.shape == ShapeKind::Laser)
                    {
                        const Transform* qt = q.body->transform;
                        if (CirclesOverlap(qPos, BroadScale * q.width, pt->position,
                                           BroadScale * p->width) &&
                            TurnedBoxesOverlap(qPos, q.width, q.body->height, qt->rotation,
                                               pt->position, p->width, p->height, pt->rotation))
                            Report(q.body, p);
                    }
                }
                if (hotStale)
                    RefreshHot();
                const HotBody& r = hot[j];
                if (roundTests && (isCircle || r.shiftCooldown <= 0.0f) &&
                    CirclesOverlap(pt->position, p->width, Vector2(r.x, r.y), r.width))
                    Report(r.body, p);
            }

            // Landmine fuse: once per pass, on the walk for the first main-list body.
            if (firstMain)
            {
                if (hotStale)
                    RefreshHot();
                Body* mine = hot[j].body;
                if (mine->shape == ShapeKind::Landmine && 0.0f < mine->boss_counter &&
                    mine->boss_counter < 1.0f)
                {
                    DestroyObject(mine->owner);
                    hotStale = true;
                    if (gEngine)
                    {
                        EventMessage boom(MessageId::Event, EventCode::Explosion);
                        gEngine->Broadcast(&boom);
                    }
                }
            }
        }
        firstMain = false;
    }
}

} // namespace Frame

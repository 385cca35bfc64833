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

#include <cmath>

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
    if (!gEngine)
        return;
    CollisionMessage message(MessageId::Collision, first, second);
    gEngine->Broadcast(&message);
}

void Physics::Sync(HotBody& entry) const
{
    const Body* b = entry.body;
    const Transform* t = b->transform;
    entry.x = t->position.x;
    entry.y = t->position.y;
    entry.width = b->width;
    entry.shiftCooldown = b->shiftCooldown;
    entry.side = t->side;
    entry.shape = b->shape;
    entry.epoch = epoch;
}

bool Physics::GrowHot()
{
    // Bodies only join at the end of the list during a pass, never leave.
    const size_t before = hot.size();
    for (Body* b = hotTail ? hotTail->nextBody : bulletList.first; b; b = b->nextBody)
    {
        hotTail = b;
        if (!b->transform)
            continue;
        hot.push_back(HotBody{0, 0, 0, 0, 0, 0, b, 0});
        Sync(hot.back());
    }
    return hot.size() > before;
}

void Physics::CollisionPass()
{
    // No allocation once the vector has grown to the largest bullet count seen.
    // The collision rules change only the two bodies of a pair (and the ship, a main-list
    // body read afresh), so after a report the pass re-reads those two; any other broadcast
    // may reach anything and makes it re-read every entry.
    hot.clear();
    hotTail = nullptr;
    ++epoch;
    GrowHot();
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

        const bool meteor = IsMeteor(p->owner);
        const float turn = IsDreadnought(p->owner) ? DreadnoughtTurn : 0.0f;
        // P's side of every pair, re-read whenever a broadcast may have changed it. A box
        // never takes the round tests, so one pair has at most one report from here.
        bool isBox = false, isCircle = false, roundTests = false;
        Vector2 pPos;
        float pBroad = 0, pHalfW = 0, pHalfH = 0, pCos = 1, pSin = 0, pRadius = 0;
        int pSide = 0;
        unsigned pEpoch = epoch - 1;
        for (size_t j = 0;; ++j)
        {
            if (j >= hot.size() && !GrowHot())
                break;
            // Growing may move the vector; nothing below grows it, so the reference holds.
            HotBody& q = hot[j];
            if (q.epoch != epoch)
                Sync(q);
            if (Outside(q.x, 800.0f))
                DestroyObject(q.body->owner);
            if (Outside(q.y, 800.0f))
                DestroyObject(q.body->owner);
            if (!pt)
                continue;
            if (pEpoch != epoch)
            {
                isBox = p->shape == ShapeKind::Box;
                isCircle = p->shape == ShapeKind::Circle;
                roundTests = (isCircle || p->shape == ShapeKind::Wormhole) && !meteor;
                pPos = pt->position;
                pSide = pt->side;
                pBroad = BroadScale * p->width;
                pHalfW = p->width / 2.0f;
                pHalfH = p->height / 2.0f;
                pRadius = p->width;
                pCos = std::cos(pt->rotation + turn);
                pSin = std::sin(pt->rotation + turn);
                pEpoch = epoch;
            }

            if (pSide == q.side || pSide == 2)
            {
                bool reported = false;
                if (isBox)
                {
                    const Vector2 qPos(q.x, q.y);
                    if (q.shape == ShapeKind::Bullet || q.shape == ShapeKind::Landmine)
                    {
                        if (CirclesOverlap(pPos, pBroad, qPos, q.width) &&
                            CircleTurnedBoxOverlap(qPos, q.width, pPos, pHalfH, pHalfW, pCos, pSin))
                            reported = true;
                    }
                    else if (q.shape == ShapeKind::Laser)
                    {
                        if (CirclesOverlap(qPos, BroadScale * q.width, pPos, pBroad) &&
                            TurnedBoxesOverlap(qPos, q.width, q.body->height,
                                               q.body->transform->rotation, pPos, p->width,
                                               p->height, pt->rotation))
                            reported = true;
                    }
                }
                // Exclusive with the box tests, so a pair is reported at most once.
                else if (roundTests && (isCircle || q.shiftCooldown <= 0.0f) &&
                         CirclesOverlap(pPos, pRadius, Vector2(q.x, q.y), q.width))
                    reported = true;
                if (reported)
                {
                    Report(q.body, p);
                    // The handler may have moved, re-sided or cooled either body.
                    Sync(q);
                    pEpoch = epoch - 1;
                }
            }

            // Landmine fuse: once per pass, on the walk for the first main-list body.
            if (firstMain)
            {
                Body* mine = q.body;
                if (mine->shape == ShapeKind::Landmine && 0.0f < mine->boss_counter &&
                    mine->boss_counter < 1.0f)
                {
                    DestroyObject(mine->owner);
                    ++epoch;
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

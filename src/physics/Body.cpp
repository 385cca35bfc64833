/*
 * Holds an object's physical state, reads it from an archetype, and manages the shots, beam and
 * turret the object may have. Serialize fills the fields and joins a physics list, and Initialize
 * then finds the Transform that shooting and steering need. Beams and turrets are tied to their
 * carrier by pointers in both directions, so whichever side is deleted first clears the other's
 * link. The destructor undoes all of this and tells the rules and effects hooks first.
 */
#include "physics/Body.h"

#include "engine/Engine.h"
#include "engine/EventMessage.h"
#include "engine/PlayState.h"
#include "objects/ComponentRegistry.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/StreamRead.h"
#include "objects/Transform.h"
#include "physics/Physics.h"

#include <cmath>

namespace Frame
{

// The hooks start null and are tested before each call, so a body works without scripting, rules
// or particles.
Body::ShotScriptSetup Body::shotScriptSetup = nullptr;
void (*Body::goneForRules)(Body*) = nullptr;
void (*Body::goneForEffects)(Body*) = nullptr;

namespace
{
// Sizes feed squared-distance tests; a negative or undefined one would make a body touch
// everything or nothing in ways no archetype means, so it reads as 0.
float SafeSize(float value)
{
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}
} // namespace

Body::~Body()
{
    // Both hooks run before anything is unlinked, so they still see the body's transform, links
    // and settings intact.
    if (goneForRules)
        goneForRules(this);
    if (goneForEffects)
        goneForEffects(this);
    // The physics lists hold raw pointers, so the body must leave its list before its memory goes.
    if (listedIn != Physics::NoList && gPhysics)
        gPhysics->RemoveBody(this, listedIn);
    listedIn = Physics::NoList;

    // The beam lives on; it must only forget its carrier.
    if (laser)
        laser->laserCarrier = nullptr;
    // The beam's side of the link: clearing the carrier's pointer lets its next ShootLaser create
    // a new beam.
    if (laserCarrier && laserCarrier->laser == this)
        laserCarrier->laser = nullptr;
    if (turretCarrier)
        turretCarrier->DropTurret();

    if (turret)
    {
        // The search by id comes before any use of the turret pointer, because a turret without a
        // Body may have gone without telling this carrier.
        if (GameObject* turretObject = FindTurretObject())
        {
            // Cleared before the turret is destroyed, or its own destructor would call DropTurret
            // on this dying body.
            if (Body* turretBody = turretObject->Get<Body>(ComponentTypeId::Body))
                turretBody->turretCarrier = nullptr;
            // The parent is this carrier's transform, which must not be followed once the carrier
            // is gone.
            turret->parent = nullptr;
            DestroyObject(turretObject);
        }
        turret = nullptr;
    }
}

void Body::Initialize()
{
    boss_counter = -1.0f;
    // Looked up once and kept. It stays null if the object has no Transform, which is why Shoot
    // and ShootLaser test it.
    transform = owner ? owner->Get<Transform>(ComponentTypeId::Transform) : nullptr;
    // LinkTurret stores the link but sets no parent, so the link must exist by now for the turret
    // to follow its carrier.
    if (turret && FindTurretObject())
        turret->parent = transform;
}

void Body::Serialize(std::istream& stream)
{
    // Fields are read by position, not by name, so the order of reads is the file format. An
    // unknown shape word leaves the shape as it was, Circle on a new body.
    std::string keyword;
    StreamRead(stream, keyword);
    if (keyword == "Circle")
        shape = ShapeKind::Circle;
    else if (keyword == "Box")
        shape = ShapeKind::Box;
    else if (keyword == "Bullet")
        shape = ShapeKind::Bullet;
    else if (keyword == "Laser")
        shape = ShapeKind::Laser;
    else if (keyword == "Wormhole")
        shape = ShapeKind::Wormhole;
    else if (keyword == "Landmine")
        shape = ShapeKind::Landmine;

    StreamRead(stream, velocity);
    StreamRead(stream, acceleration);
    StreamRead(stream, width);
    StreamRead(stream, height);
    StreamRead(stream, health);
    StreamRead(stream, timer);
    for (float& c : outlineColor)
        StreamRead(stream, c);
    StreamRead(stream, explosion.count);
    StreamRead(stream, explosion.size);
    StreamRead(stream, explosion.speed);
    StreamRead(stream, explosion.lifetime);
    for (float& c : explosion.color)
        StreamRead(stream, c);
    width = SafeSize(width);
    height = SafeSize(height);

    // A second Serialize (never done by the factory) must not list the body twice.
    if (gPhysics && listedIn == Physics::NoList)
    {
        // The shape must be read by now, since it picks the list: Bullet, Laser and Landmine go to
        // the bullet list, the rest to the main one.
        listedIn = IsBulletKind(shape) ? Physics::BulletList : Physics::MainList;
        gPhysics->AddBody(this, listedIn);
    }
    // Wipes any turret link, so LinkTurret has to run after this.
    turret = nullptr;
    turretObjectId = -1;
}

Body* Body::Shoot(float offsetX, float offsetY, float angle, float speed,
                  const std::string& scriptFile, float shotHealth, const std::string& archetypeFile,
                  float shotTimer)
{
    if (!gFactory)
        return nullptr;
    GameObject* shot = gFactory->Create(archetypeFile);
    if (!shot)
        return nullptr;
    Body* b = shot->Get<Body>(ComponentTypeId::Body);
    if (!b || !b->transform)
    {
        // Not a shot at all; do not leave it drifting in the level.
        DestroyObject(shot);
        return nullptr;
    }
    // From here the shooter's values replace the archetype's: faction, velocity, health, timer and
    // outline colour. Size, shape, acceleration and explosion stay as the file gave them.
    b->faction = faction;
    if (transform)
        b->transform->position = transform->position + Vector2(offsetX, offsetY);
    // The angle is in radians: 0 at speed 200 gives a velocity of (200, 0).
    b->velocity = Vector2(std::cos(angle) * speed, std::sin(angle) * speed);
    b->health = shotHealth;
    b->timer = shotTimer;

    const Vector2* target = nullptr;
    if (gPlay)
    {
        Body* ship = gPlay->Ship();
        if (ship && ship->transform)
            target = &ship->transform->position;
    }
    if (transform)
    {
        b->transform->side = transform->side;
        b->transform->rotation = transform->rotation;
    }
    for (int i = 0; i < 4; ++i)
        b->outlineColor[i] = outlineColor[i];
    // Called last, so the script setup sees a shot that is already placed and coloured.
    if (shotScriptSetup)
        shotScriptSetup(shot, angle, target, scriptFile);
    return b;
}

void Body::ShootLaser(float a, float b, float c)
{
    if (!transform)
        return;
    if (!laser)
    {
        GameObject* beam = gFactory ? gFactory->Create("Laser.txt") : nullptr;
        Body* l = beam ? beam->Get<Body>(ComponentTypeId::Body) : nullptr;
        // No link has been made yet, so a failed beam is discarded and the next call tries again.
        if (!l || !l->transform)
        {
            if (beam)
                DestroyObject(beam);
            return;
        }
        l->faction = faction;
        l->velocity = Vector2(0.0f, 0.0f);
        l->transform->side = transform->side;
        for (int i = 0; i < 4; ++i)
            l->outlineColor[i] = outlineColor[i];
        // Linked both ways before the broadcast, so a handler that destroys the beam gets this
        // pointer cleared by the beam's destructor.
        laser = l;
        l->laserCarrier = this;
        if (gEngine)
        {
            EventMessage fired(MessageId::Event, EventCode::LaserFired);
            gEngine->Broadcast(&fired);
        }
        // A handler may have destroyed the beam already; the back link has cleared `laser`.
        if (!laser)
            return;
    }
    Transform* beam = laser->transform;
    // The beam is turned first and the offset uses the new angle: with a = 50, b = 0 and a quarter
    // turn, it sits 50 units along y from the carrier.
    beam->rotation = transform->rotation + c;
    const float r = beam->rotation;
    beam->position.x = transform->position.x + a * std::cos(r) + b * std::sin(r);
    beam->position.y = transform->position.y + a * std::sin(r) + b * std::cos(r);
}

void Body::StopLaser()
{
    if (!laser)
        return;
    // With the back link cut first, the beam's destructor leaves this body alone whenever it runs.
    laser->laserCarrier = nullptr;
    DestroyObject(laser->owner);
    laser = nullptr;
}

GameObject* Body::FindTurretObject() const
{
    // Ids are never reused, so a match by id is the very object, never a newcomer at the
    // same address. Walked only when a carrier is set up or goes.
    if (!gFactory || turretObjectId < 0)
        return nullptr;
    // Walks each list from its oldest object; one that is on neither list is not found.
    for (const ObjectList* list : {&gFactory->liveObjects, &gFactory->pendingObjects})
        for (GameObject* object = list->first; object; object = object->newer)
            if (object->id == turretObjectId)
                return object;
    return nullptr;
}

void Body::DropTurret()
{
    // Pointer and id go together: an id of -1 makes FindTurretObject return null at once.
    turret = nullptr;
    turretObjectId = -1;
}

void Body::LinkTurret(GameObject* carrier, GameObject* turretObject)
{
    Body* body = carrier ? carrier->Get<Body>(ComponentTypeId::Body) : nullptr;
    Transform* t =
        turretObject ? turretObject->Get<Transform>(ComponentTypeId::Transform) : nullptr;
    // A carrier without a Body or a turret without a Transform is left unlinked.
    if (!body || !t)
        return;
    // A second turret line replaces the first link; the first turret is no longer carried.
    if (body->turret)
        if (GameObject* previous = body->FindTurretObject())
            if (Body* previousBody = previous->Get<Body>(ComponentTypeId::Body))
                previousBody->turretCarrier = nullptr;
    body->turret = t;
    body->turretObjectId = turretObject->id;
    // The back link needs a Body on the turret; without one, the id stored above is the sole way
    // to tell whether it still exists.
    if (Body* turretBody = turretObject->Get<Body>(ComponentTypeId::Body))
        turretBody->turretCarrier = body;
}

void Body::RegisterKeyword()
{
    ComponentRegistry::Register(
        "Body", ComponentTypeId::Body, []() -> GameObjectComponent* { return new Body(); }, true);
    // Passed as a function pointer, so the registry can link turrets through it without calling
    // Body by name.
    ComponentRegistry::SetTurretLinker(&Body::LinkTurret);
}

} // namespace Frame

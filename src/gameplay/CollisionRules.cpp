/*
 * Turns touching pairs into game effects. Apply hands a pair to the ship rules when its first body
 * is the current player and to the bullet rules otherwise; both sets test their special cases
 * first and return early, so the order of the tests decides which rule wins. Damage to the ship
 * goes through GameLogic::DamagePlayer, while other bodies lose health directly. Special
 * archetypes are recognised by the file name their owner carries, so renaming such a file changes
 * its rules.
 */
#include "gameplay/CollisionRules.h"

#include "physics/Faction.h"

#include "objects/Playfield.h"

#include "engine/EventCode.h"
#include "gameplay/GameEvent.h"
#include "gameplay/GameLogic.h"
#include "gameplay/PlayerWeapons.h"
#include "gameplay/PowerUpPickUp.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "levels/GameStateManager.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "physics/PowerUp.h"

namespace Frame
{

namespace
{

// The game's own rounded pi/4, kept exactly.
constexpr float DreadnoughtTurn = 0.7854f;

float BoxTurn(const GameObject* owner)
{
    // The whole name must match, extension included; a body without an owner gets an unturned box.
    const bool dreadnought =
        owner && (owner->name == "Dreadnought.txt" || owner->name == "DreadnoughtBoss.txt");
    return dreadnought ? DreadnoughtTurn : 0.0f;
}

bool SkipsRoundTests(const GameObject* owner)
{
    return owner && owner->name == "Meteor.txt";
}

bool Shielded(const Body* ship)
{
    // A body without a power-up record counts as unshielded, and so does one whose shield time is
    // exactly 0.
    return ship->powerUp && ship->powerUp->shieldTime > 0.0f;
}

// The menu shows a ship too; it is never hurt there.
bool InPlay()
{
    return gStates && gStates->currentState != GameState::MainMenu;
}

bool Named(const Body* body, const char* name)
{
    return body->owner && body->owner->name == name;
}

bool IsBoss(const Body* body)
{
    return Named(body, "DreadnoughtBoss.txt") || Named(body, "AlienBossOne.txt");
}
} // namespace

void CollisionRules::InstallShapeHooks()
{
    Physics::shapeHooks.boxTurn = &BoxTurn;
    Physics::shapeHooks.skipsRoundTests = &SkipsRoundTests;
}

void CollisionRules::Apply(GameLogic& logic, Body* first, Body* second)
{
    if (!first || !second)
        return;
    // While the ship is crossing or waiting to respawn logic.player is null, so no pair can match
    // here and the bullet rules must cope with having no ship.
    if (first == logic.player)
        ShipTouched(logic, first, second);
    else
        BulletTouched(logic, first, second);
}

void CollisionRules::ShipTouched(GameLogic& logic, Body* ship, Body* other)
{
    // Tested before ramming, so touching a pick-up never costs health.
    if (PowerUp* gift =
            other->owner ? other->owner->Get<PowerUp>(ComponentTypeId::PowerUp) : nullptr)
    {
        PowerUpPickUp::Collect(ship->powerUp, gift);
        return;
    }
    if (other->shape == ShapeKind::Wormhole)
    {
        // SwitchSide restarts this at 1, so a ship still touching a wormhole is not sent straight
        // back. The return below applies during the wait too: a wormhole never counts as a ram.
        if (ship->shiftCooldown < 0.0f)
            logic.SwitchSide();
        return;
    }
    // Ramming costs the ship 10 whatever it hits; a head crab never rams.
    if (!Shielded(ship) && InPlay() && !Named(other, "Head Crab.txt"))
    {
        logic.DamagePlayer(10.0f);
        other->health -= 1.0f;
    }
}

void CollisionRules::BulletTouched(GameLogic& logic, Body* bullet, Body* other)
{
    Body* ship = logic.player;
    if (other->shape == ShapeKind::Wormhole && bullet->shape != ShapeKind::Laser &&
        bullet->faction != Faction::DreadnoughtSpawn && ship)
    {
        // The ship's own mini wormhole lets through only what flies on the ship's side.
        const bool ownMini = ship->powerUp && ship->powerUp->miniWormhole == other;
        // With either transform missing this is false, and the wormhole then treats the bullet
        // like any other.
        const bool otherSide = bullet->transform && ship->transform &&
                               bullet->transform->side != ship->transform->side;
        // A bullet refused by the mini wormhole is not finished with: it goes on to the damage
        // rules below.
        if (!(ownMini && otherSide))
        {
            if (bullet->transform)
                bullet->transform->side =
                    bullet->transform->side == Side::Alien ? Side::Human : Side::Alien;
            bullet->shiftCooldown = 1.0f;
            return;
        }
    }

    if (other != ship && bullet->faction == Faction::Player)
    {
        // A bullet's health is its damage. It is copied because the boss bars still need it after
        // the bullet's object has been handed to DestroyObject.
        const float damage = bullet->health;
        // Fragments are known only by this exact value, so an ordinary shot given the same health
        // would be treated as one.
        const bool fragment = damage == PlayerWeapons::BombDamage;
        // Bodies with a power-up record are spared, which covers the ship while it is parked and
        // so no longer equal to logic.player.
        if (!other->powerUp)
        {
            if (!fragment)
            {
                other->health -= damage;
                DestroyObject(bullet->owner);
            }
            else if (!IsBoss(other))
            {
                // Bomb fragments fly on through everything but the bosses.
                other->health -= PlayerWeapons::BombDamage;
            }
        }
        // The bars keep their own totals, so a shot is subtracted here as well as from the boss's
        // health. Fragments do not hurt bosses and must not move the bars.
        if (!fragment && gGraphics)
        {
            if (Named(other, "DreadnoughtBoss.txt"))
                gGraphics->humanBossHp -= damage;
            else if (Named(other, "AlienBossOne.txt"))
                gGraphics->alienBossHp -= damage;
        }
        return;
    }

    if (other == ship && ship &&
        (bullet->faction == Faction::Enemy || bullet->faction == Faction::DreadnoughtSpawn))
    {
        if (bullet->shape == ShapeKind::Landmine)
        {
            // The fuse has three ranges. Below -1 the mine is unlit, and a touch lights it at 1.5
            // even if the ship is shielded; from 1 upwards a touch does nothing; from -1 up to 1
            // it costs the mine's health.
            if (bullet->MineFuse() < -1.0f)
            {
                bullet->MineFuse() = 1.5f;
                if (Sprite* sprite = bullet->owner
                                         ? bullet->owner->Get<Sprite>(ComponentTypeId::Sprite)
                                         : nullptr)
                {
                    sprite->color[1] = 0.5f;
                    sprite->color[2] = 0.5f;
                }
                GameEvent::Send(EventCode::LandmineHit);
            }
            else if (bullet->MineFuse() < 1.0f && !Shielded(ship) && InPlay())
            {
                logic.DamagePlayer(bullet->health);
            }
            return;
        }
        const float damage = bullet->health;
        // A shield stops the bullet too; a laser stays and hurts on every frame it touches.
        if (bullet->shape == ShapeKind::Bullet)
            DestroyObject(bullet->owner);
        if (!Shielded(ship) && InPlay())
            logic.DamagePlayer(damage);
    }
}

} // namespace Frame

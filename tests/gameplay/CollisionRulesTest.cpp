/*
 * Checks what contact between two bodies does to health, side, lives and score. Touch broadcasts
 * the collision message directly, without waiting for a physics pass to find the pair; where time
 * must run, as in slow motion and respawn, the tests call gEngine->Pass and count the passes.
 * Results are read from shared globals such as gLogic, gGraphics and gStates as well as from the
 * bodies, so the steps within a test build on each other. Expected numbers start from a ship at
 * 100 health.
 */
#include "GameplayFixture.h"

#include "engine/CollisionMessage.h"
#include "engine/EventCode.h"

namespace Frame
{
namespace
{

struct Collisions : GameplayFixture
{
    // Tests put the ship first in some pairs and second in others, so the rules must cope with
    // both orders.
    void Touch(Body* first, Body* second)
    {
        CollisionMessage message(MessageId::Collision, first, second);
        gEngine->Broadcast(&message);
    }
};

TEST_F(Collisions, RammingHurtsOnlyAnUnshieldedShipInPlay)
{
    Body* ship = MakeShip();
    Body* enemy = MakeBody("Fighter.txt", "Box", 0, -100, 1, 5);
    Body* crab = MakeBody("Head Crab.txt", "Box", 0, -100, 1, 5);
    Sprite* glow = MakeHudSprite();
    glow->visible = false;
    gGraphics->healthWarningSprite = glow;

    Touch(ship, enemy);
    EXPECT_FLOAT_EQ(ship->health, 90.0f);
    EXPECT_FLOAT_EQ(enemy->health, 4.0f);
    EXPECT_TRUE(glow->visible);
    EXPECT_FLOAT_EQ(glow->color[3], 0.5f);
    EXPECT_EQ(Count(EventCode::PlayerHit), 1);

    // The crab is made with the same arguments as the fighter apart from its file name, so it is
    // the name that exempts the pair from ram damage, in both directions.
    Touch(ship, crab);
    EXPECT_FLOAT_EQ(ship->health, 90.0f);
    EXPECT_FLOAT_EQ(crab->health, 5.0f);

    Record(ship)->shieldTime = 1.0f;
    Touch(ship, enemy);
    EXPECT_FLOAT_EQ(ship->health, 90.0f);
    Record(ship)->shieldTime = 0.0f;

    gStates->currentState = GameState::MainMenu;
    Touch(ship, enemy);
    EXPECT_FLOAT_EQ(ship->health, 90.0f);
    // Still 4 after two further contacts, so neither under the shield nor in the menu does the
    // enemy lose health.
    EXPECT_FLOAT_EQ(enemy->health, 4.0f);
}

TEST_F(Collisions, EnemyFireAgainstTheShip)
{
    Body* ship = MakeShip();
    platform.SetPadConnected(true);
    Body* shot = MakeBody("Shot.txt", "Bullet", 0, -100, 1, 7);
    Body* laser = MakeBody("Beam.txt", "Laser", 0, -100, 1, 2, 0, 6);
    // The 7 given to the bullet is the damage it deals, so the ship drops from 100 to 93.
    Touch(shot, ship);
    EXPECT_FLOAT_EQ(ship->health, 93.0f);
    EXPECT_TRUE(Doomed(shot));
    ASSERT_FALSE(platform.rumbles.empty());
    EXPECT_EQ(platform.rumbles.back().left, 65535);
    EXPECT_EQ(platform.rumbles.back().right, 65535);
    EXPECT_FLOAT_EQ(gInput->vibrationTime, 0.25f);

    // A laser stays and hurts on every frame of contact.
    Touch(laser, ship);
    Touch(laser, ship);
    EXPECT_FLOAT_EQ(ship->health, 89.0f);
    EXPECT_FALSE(Doomed(laser));

    // A shield stops the damage but still eats the bullet.
    Record(ship)->shieldTime = 2.0f;
    Body* second = MakeBody("Shot2.txt", "Bullet", 0, -100, 1, 7);
    Touch(second, ship);
    EXPECT_FLOAT_EQ(ship->health, 89.0f);
    EXPECT_TRUE(Doomed(second));

    // A player bullet against the ship does nothing.
    Record(ship)->shieldTime = 0.0f;
    // The shield is off by now, so it is faction 5, not the shield, that keeps the ship at 89.
    Body* own = MakeBody("Own.txt", "Bullet", 0, -100, 1, 7, 0, 5);
    Touch(own, ship);
    EXPECT_FLOAT_EQ(ship->health, 89.0f);
    EXPECT_FALSE(Doomed(own));
}

TEST_F(Collisions, LandmineArmsOnFirstContactThenHurts)
{
    Body* ship = MakeShip();
    // The sprite line is needed because arming tints the sprite; the 30 in the body line is the
    // damage seen below.
    Write("Mine.txt", "Transform 0 -100 0 1\n" + BodyLine("Landmine", 8, 8, 30, 0) +
                          "Sprite Assets/mine.png 0 0 0 16 16 1 1 1 1\n");
    Body* mine = gFactory->Create("Mine.txt")->Get<Body>(ComponentTypeId::Body);
    mine->faction = 4;
    Sprite* sprite = mine->owner->Get<Sprite>(ComponentTypeId::Sprite);

    // A fresh mine (-1) is not armed yet: that first contact hurts.
    Touch(mine, ship);
    EXPECT_FLOAT_EQ(ship->health, 70.0f);
    ship->health = 100.0f;

    // One step of 0.016 below the fresh value of -1. From there contact starts the 1.5 fuse
    // instead of hurting.
    mine->boss_counter = -1.016f;
    Touch(mine, ship);
    EXPECT_FLOAT_EQ(mine->boss_counter, 1.5f);
    EXPECT_FLOAT_EQ(sprite->color[0], 1.0f);
    EXPECT_FLOAT_EQ(sprite->color[1], 0.5f);
    EXPECT_FLOAT_EQ(sprite->color[2], 0.5f);
    EXPECT_FLOAT_EQ(ship->health, 100.0f);
    EXPECT_EQ(Count(EventCode::LandmineHit), 1);

    Touch(mine, ship); // armed, fuse above 1: no damage yet
    EXPECT_FLOAT_EQ(ship->health, 100.0f);
    mine->boss_counter = 0.5f;
    Touch(mine, ship);
    EXPECT_FLOAT_EQ(ship->health, 70.0f);
    EXPECT_FALSE(Doomed(mine));
}

TEST_F(Collisions, PlayerBulletsAgainstEnemiesAndBosses)
{
    MakeShip();
    struct Case
    {
        const char* file;
        float damage;
        float healthAfter;
        bool bulletDestroyed;
        float humanBar, alienBar;
    };
    // Rows come in pairs of a weak and a strong bullet against a target with 50 health. An
    // ordinary enemy takes either hit, and the strong bullet survives while the enemy ends at -50.
    // A boss takes the weak hit, with the same amount off its bar (10 - 0.4 = 9.6), but ignores
    // the 100 and leaves that bullet alive. The file name picks the bar: the human one for
    // DreadnoughtBoss, the alien one for AlienBossOne.
    const Case cases[] = {
        {"Fighter.txt", 0.4f, 49.6f, true, 10.0f, 10.0f},
        {"Fighter.txt", 100.0f, -50.0f, false, 10.0f, 10.0f},
        {"DreadnoughtBoss.txt", 0.4f, 49.6f, true, 9.6f, 10.0f},
        {"DreadnoughtBoss.txt", 100.0f, 50.0f, false, 10.0f, 10.0f},
        {"AlienBossOne.txt", 1.0f, 49.0f, true, 10.0f, 9.0f},
        {"AlienBossOne.txt", 100.0f, 50.0f, false, 10.0f, 10.0f},
    };
    for (const Case& c : cases)
    {
        gGraphics->humanBossHp = 10.0f;
        gGraphics->alienBossHp = 10.0f;
        Body* target = MakeBody(c.file, "Box", 0, 100, 1, 50);
        Body* bullet = MakeBody("Bullet.txt", "Bullet", 0, 100, 1, c.damage, 0, 5);
        Touch(bullet, target);
        EXPECT_FLOAT_EQ(target->health, c.healthAfter) << c.file << " " << c.damage;
        EXPECT_EQ(Doomed(bullet), c.bulletDestroyed) << c.file << " " << c.damage;
        EXPECT_FLOAT_EQ(gGraphics->humanBossHp, c.humanBar) << c.file << " " << c.damage;
        EXPECT_FLOAT_EQ(gGraphics->alienBossHp, c.alienBar) << c.file << " " << c.damage;
    }
}

TEST_F(Collisions, BulletsCrossWormholesOnce)
{
    Body* ship = MakeShip();
    Body* hole = MakeBody("Wormhole.txt", "Wormhole", 0, 100, 1, 1, 0, 0, 30);
    Body* enemyShot = MakeBody("Shot.txt", "Bullet", 0, 100, 1);
    Body* dreadShot = MakeBody("DShot.txt", "Bullet", 0, 100, 1, 5, 0, 6);
    Body* beam = MakeBody("Beam.txt", "Laser", 0, 100, 1);

    // This bullet crosses from side 1 to side 0; the one of faction 6 and the laser below stay on
    // side 1.
    Touch(enemyShot, hole);
    EXPECT_EQ(enemyShot->transform->side, 0);
    EXPECT_FLOAT_EQ(enemyShot->shiftCooldown, 1.0f);
    EXPECT_FALSE(Doomed(enemyShot));
    Touch(dreadShot, hole);
    Touch(beam, hole);
    EXPECT_EQ(dreadShot->transform->side, 1);
    EXPECT_EQ(beam->transform->side, 1);

    // The ship's own mini wormhole passes only what flies on the ship's side.
    Record(ship)->miniWormhole = hole;
    // Made on side 0 while the ship is on side 1, so it is refused passage.
    Body* farShot = MakeBody("Far.txt", "Bullet", 0, 100, 0, 3, 0, 5);
    Touch(farShot, hole);
    EXPECT_EQ(farShot->transform->side, 0);
    EXPECT_TRUE(Doomed(farShot)); // it hit the wormhole body as a player bullet
    Body* nearShot = MakeBody("Near.txt", "Bullet", 0, 100, 1, 3, 0, 4);
    Touch(nearShot, hole);
    EXPECT_EQ(nearShot->transform->side, 0);
    Record(ship)->miniWormhole = nullptr;
}

TEST_F(Collisions, ShipThroughAWormholeSwitchesSidesInSlowMotion)
{
    Body* ship = MakeShip();
    ship->transform->position = Vector2(50, -100);
    Body* hole = MakeBody("Wormhole.txt", "Wormhole", 50, -100, 1, 1, 0, 0, 30);
    ship->shiftCooldown = 0.0f; // not yet below 0
    Touch(ship, hole);
    EXPECT_EQ(gLogic->player, ship);

    ship->shiftCooldown = -0.1f;
    ship->velocity = Vector2(100, 0);
    Touch(ship, hole);
    EXPECT_EQ(gLogic->player, nullptr);
    EXPECT_EQ(gLogic->parkedPlayer, ship);
    EXPECT_EQ(ship->transform->side, 0);
    EXPECT_FLOAT_EQ(ship->shiftCooldown, 1.0f);
    EXPECT_FLOAT_EQ(ship->velocity.x, 0.0f);
    // The effect starts 200 to the left of the ship: 50 - 200 = -150. At 16 a pass it covers 400
    // in 25 passes and ends 200 to the right, at 250.
    EXPECT_FLOAT_EQ(gLogic->shiftEffectPos.x, -150.0f);
    EXPECT_FLOAT_EQ(gLogic->shiftEffectStep.x, 16.0f);
    EXPECT_FLOAT_EQ(gLogic->shiftEffectStep.y, -0.01f);
    EXPECT_FLOAT_EQ(gEngine->dt, 0.004f);
    EXPECT_EQ(Count(EventCode::WormholeShift), 1);
    DestroyObject(hole->owner);

    int slowFrames = 0;
    // The cap of 100 ends the loop if the ship does not come back; the count check then fails
    // instead of the test hanging.
    while (!gLogic->player && slowFrames < 100)
    {
        EXPECT_FLOAT_EQ(gEngine->dt, 0.004f);
        gEngine->Pass();
        ++slowFrames;
    }
    EXPECT_EQ(slowFrames, 25);
    EXPECT_FLOAT_EQ(gEngine->dt, 0.016f);
    EXPECT_EQ(gLogic->player, ship);
    EXPECT_EQ(gLogic->parkedPlayer, nullptr);
    EXPECT_NEAR(gLogic->shiftEffectPos.x, -150.0f + 25 * 16.0f, 1e-3);

    // Back the other way: from side 0 the effect runs right to left.
    ship->shiftCooldown = -1.0f;
    Body* hole2 = MakeBody("Wormhole2.txt", "Wormhole", 50, -100, 0, 1, 0, 0, 30);
    Touch(ship, hole2);
    EXPECT_EQ(ship->transform->side, 1);
    EXPECT_FLOAT_EQ(gLogic->shiftEffectStep.x, -16.0f);
    EXPECT_FLOAT_EQ(gLogic->shiftEffectStep.y, -0.1f);
}

// There is no Touch here: the pass has to find the overlap itself and report it once, since a
// second report would take another 10 and 1.
TEST_F(Collisions, RamAThroughThePhysicsPass)
{
    Body* ship = MakeShip();
    Body* enemy = MakeBody("Fighter.txt", "Box", 0, -100, 1, 5);
    gEngine->Pass();
    EXPECT_FLOAT_EQ(ship->health, 90.0f);
    EXPECT_FLOAT_EQ(enemy->health, 4.0f);
}

TEST_F(Collisions, LosingLivesThenTheGame)
{
    Body* ship = MakeShip(2);
    Sprite* lives = MakeHudSprite();
    gGraphics->livesSprite = lives;
    Record(ship)->rage = 10.0f;
    // Deals 50 more than the ship has; the excess is not taken from the next life, which starts at
    // 100.
    Body* shot = MakeBody("Shot.txt", "Bullet", 0, -100, 1, 150);
    Touch(shot, ship);
    EXPECT_EQ(Record(ship)->lives, 1);
    EXPECT_EQ(lives->cell, 4);
    EXPECT_FLOAT_EQ(ship->health, 100.0f);
    EXPECT_FLOAT_EQ(Record(ship)->rage, 100.0f);
    EXPECT_EQ(gLogic->player, nullptr);
    EXPECT_EQ(gLogic->parkedPlayer, ship);
    EXPECT_FLOAT_EQ(gLogic->respawnTimer, 1.0f);

    // Back after a second, at the start point, shielded, on the side it was on.
    ship->transform->position = Vector2(80, 100);
    int frames = 0;
    while (!gLogic->player && frames < 200)
    {
        gEngine->Pass();
        ++frames;
    }
    // A timer of 1 second in steps of 0.016 takes 62.5 steps, so the ship returns on pass 63.
    EXPECT_EQ(frames, 63);
    EXPECT_FLOAT_EQ(ship->transform->position.x, 0.0f);
    EXPECT_FLOAT_EQ(ship->transform->position.y, -200.0f);
    EXPECT_EQ(ship->transform->side, 1);
    EXPECT_FLOAT_EQ(Record(ship)->shieldTime, 2.0f);

    Record(ship)->shieldTime = 0.0f;
    // Set to a non-zero value so that the reset to 0 at game over can be seen.
    gLogic->bossCount = 2;
    gLogic->DamagePlayer(100.0f);
    EXPECT_EQ(Record(ship)->lives, 0);
    EXPECT_EQ(gLogic->player, nullptr);
    EXPECT_EQ(gLogic->parkedPlayer, nullptr);
    EXPECT_FLOAT_EQ(gLogic->respawnTimer, -1.0f);
    EXPECT_EQ(gLogic->bossCount, 0);
    EXPECT_EQ(gStates->currentState, GameState::Dead);
    EXPECT_EQ(gStates->previousState, GameState::Level1);
}

TEST_F(Collisions, DeadEnemiesAreCreditedWhileTheyRemain)
{
    Body* ship = MakeShip();
    Body* dead = MakeBody("Fighter.txt", "Box", 300, 200, 0, 0, 3);
    MakeBody("Alive.txt", "Box", 300, 0, 0, 5, 7);
    gLogic->CreditKills(0.016f);
    EXPECT_FLOAT_EQ(ship->timer, 300.0f);
    EXPECT_EQ(Count(EventCode::Explosion), 1);
    // The same dead body is credited again on each call, adding 300 to the ship's timer, which
    // holds the score here. The second body still has 5 health and adds nothing.
    gLogic->CreditKills(0.016f);
    EXPECT_FLOAT_EQ(ship->timer, 600.0f);
    EXPECT_NEAR(dead->boss_counter, -1.0f + 0.032f, 1e-6);

    // A dead body with a laser loses its beam; the parked ship still scores.
    Write("Laser.txt", "Transform 0 0 0 1\n" + BodyLine("Laser", 4, 100, 1, 0));
    dead->ShootLaser(0, 0, 0);
    ASSERT_NE(dead->laser, nullptr);
    Body* beam = dead->laser;
    gLogic->parkedPlayer = ship;
    gLogic->player = nullptr;
    gLogic->CreditKills(0.016f);
    EXPECT_FLOAT_EQ(ship->timer, 900.0f);
    EXPECT_EQ(dead->laser, nullptr);
    EXPECT_TRUE(Doomed(beam));
}

TEST_F(Collisions, AStateChangeForgetsTheParkedShip)
{
    Body* ship = MakeShip();
    gLogic->DamagePlayer(100.0f);
    ASSERT_EQ(gLogic->parkedPlayer, ship);
    gStates->SetState(GameState::Level2);
    gEngine->Pass();
    EXPECT_EQ(gLogic->parkedPlayer, nullptr);
    EXPECT_LT(gLogic->respawnTimer, 0.0f);
    // 80 passes of 0.016 are 1.28 seconds, past the 1 second after which the parked ship would
    // have returned.
    for (int i = 0; i < 80; ++i)
        gEngine->Pass();
    EXPECT_EQ(gLogic->player, nullptr);
}

} // namespace
} // namespace Frame

/*
 * Starts the engine in a temporary working directory and gives tests short ways to make ships,
 * bodies and sprites. The Make helpers write an archetype text file, have the factory create an
 * object from it and return one of its components, so they need the engine that SetUp starts. An
 * observer gathers the event codes, and TearDown removes the objects before it shuts the engine
 * down.
 */
#pragma once

#include "engine/ContentFaults.h"
#include "engine/Engine.h"
#include "engine/EventMessage.h"
#include "app/GameSetup.h"
#include "gameplay/GameLogic.h"
#include "physics/PowerUp.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "levels/GameStateManager.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Frame
{

// The whole engine on the headless platform, in a temp content folder of small archetypes.
struct GameplayFixture : ::testing::Test
{
    void SetUp() override
    {
        namespace fs = std::filesystem;
        // The process id keeps parallel runs apart, and serial keeps the tests of one process
        // apart.
        static int serial = 0;
        dir = fs::temp_directory_path() /
              ("duskfold-play-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        fs::create_directories(dir / "Assets" / "HUD");
        previous = fs::current_path();
        fs::current_path(dir);
        Write("PlayerBullet.txt", "Transform 0 0 0 1\n" + BodyLine("Bullet", 4, 4, 1, 0));
        Write("EnemyBullet.txt", "Transform 0 0 0 1\n" + BodyLine("Bullet", 4, 4, 5, 0));
        Write("MiniWormhole.txt", "Transform 0 0 0 1\n" + BodyLine("Wormhole", 30, 30, 1, 0));
        ASSERT_TRUE(GameSetup::Start(&platform, &platform));
        ContentFaults::Clear(); // the fixture folder lacks most of the game's files
        // A lambda without captures fits a plain function pointer; self is the fixture given as
        // context below.
        gEngine->broadcastObserver = [](const Message* m, void* self)
        {
            if (m->id == MessageId::Event)
                static_cast<GameplayFixture*>(self)->events.push_back(
                    static_cast<const EventMessage*>(m)->code);
        };
        gEngine->broadcastObserverContext = this;
        // Tests start from a level with nothing loading.
        gStates->currentState = GameState::Level1;
        // Setting the fields directly goes round SetState, and the cleared flag leaves no pending
        // change for the first pass to carry out.
        gStates->changePending = false;
    }

    void TearDown() override
    {
        if (gFactory)
        {
            gFactory->DestroyAll();
            // The update finishes the removal while the systems the objects use are still there.
            gFactory->Update(0.0f);
        }
        GameSetup::Shutdown();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }

    // Builds one Body line: shape, four zeros, width, height, health, timer, then fixed values.
    // BodyLine("Bullet", 4, 4, 1, 0) begins "Body Bullet 0 0 0 0 4.000000 4.000000 1.000000
    // 0.000000", since to_string writes six decimals; smaller fractions are rounded away.
    static std::string BodyLine(const std::string& shape, float w, float h, float health,
                                float timer)
    {
        return "Body " + shape + " 0 0 0 0 " + std::to_string(w) + " " + std::to_string(h) + " " +
               std::to_string(health) + " " + std::to_string(timer) +
               " 0 0 0 0 10 8 3 0.5 1 1 1 1\n";
    }

    // The factory keeps files it has read; a rewritten one must be read again.
    void Write(const std::string& name, const std::string& text)
    {
        // The temporary stream closes at the end of this statement, so the text is complete before
        // the factory can read it.
        std::ofstream(dir / name, std::ios::binary) << text;
        if (gFactory)
            gFactory->archetypes.Clear();
    }

    // A 1 by 1 picture under `path`, loaded so sprites can be checked for it.
    Texture* LoadPicture(const std::string& path)
    {
        static const unsigned char png[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
            0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
            0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78,
            0x9c, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03, 0xfd, 0xfb, 0x5e, 0x6b, 0x2b,
            0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        // The array holds zero bytes, so it is written by size and not as text. The stream makes
        // no folders: the one in path must exist, as Assets and Assets/HUD do.
        std::ofstream(dir / path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png), sizeof png);
        gGraphics->LoadTexture(path);
        return gGraphics->GetTexture(path);
    }

    // The player's ship; record fields in archetype order.
    Body* MakeShip(int lives = 3, float lifeRegen = 0, float shield = 0, float fireDelay = 0.1f,
                   int straight = 1, int sine = 0, float rage = 0, int bombs = 0)
    {
        // With the default arguments the last line is "PowerUp 3 0.000000 0.000000 0.100000 1 0
        // 0.000000 0".
        Write("Ship.txt", "Transform 0 -100 0 1\n" + BodyLine("Box", 20, 20, 100, 0) +
                              "Sprite Assets/ship.png 0 0 0 32 32 1 1 1 1\n" + "PowerUp " +
                              std::to_string(lives) + " " + std::to_string(lifeRegen) + " " +
                              std::to_string(shield) + " " + std::to_string(fireDelay) + " " +
                              std::to_string(straight) + " " + std::to_string(sine) + " " +
                              std::to_string(rage) + " " + std::to_string(bombs) + "\n");
        GameObject* object = gFactory->Create("Ship.txt");
        Body* ship = object->Get<Body>(ComponentTypeId::Body);
        ship->faction = 5;
        // A second call makes another ship and points player at it, without destroying the first.
        gLogic->player = ship;
        return ship;
    }

    // Here size is both width and height, while the sprite stays 16 by 16. The faction is set on
    // the new body, not in the text.
    Body* MakeBody(const std::string& file, const std::string& shape, float x, float y, int side,
                   float health = 10, float timer = 0, int faction = 4, float size = 10)
    {
        Write(file, "Transform " + std::to_string(x) + " " + std::to_string(y) + " 0 " +
                        std::to_string(side) + "\n" + BodyLine(shape, size, size, health, timer) +
                        "Sprite Assets/thing.png 0 0 0 16 16 1 1 1 1\n");
        Body* body = gFactory->Create(file)->Get<Body>(ComponentTypeId::Body);
        body->faction = faction;
        return body;
    }

    // The object has no body, just a transform with side 2 and a sprite.
    Sprite* MakeHudSprite()
    {
        Write("HudPiece.txt", "Transform 0 0 0 2\nSprite Assets/hud.png 0 0 0 16 16 1 1 1 1\n");
        return gFactory->Create("HudPiece.txt")->Get<Sprite>(ComponentTypeId::Sprite);
    }

    static PowerUp* Record(Body* ship) { return ship->powerUp; }

    int Count(int code) const { return int(std::count(events.begin(), events.end(), code)); }

    // Bullets of the given faction, oldest first.
    static std::vector<Body*> Bullets(int faction)
    {
        std::vector<Body*> out;
        // A destroyed bullet can stay in this list until the factory removes it, hence the Live
        // check.
        for (Body* b = gPhysics->bulletList.first; b; b = b->nextBody)
            if (b->faction == faction && b->owner->list == GameObjectFactory::Live)
                out.push_back(b);
        return out;
    }

    // True once an object has left the Live list. It reads through body, so ask before the factory
    // removes the object.
    static bool Doomed(Body* body) { return body->owner->list != GameObjectFactory::Live; }

    std::filesystem::path dir, previous;
    HeadlessPlatform platform;
    std::vector<int> events;
};

} // namespace Frame

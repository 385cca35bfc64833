/*
 * Gives physics tests a small running world and a record of what its engine broadcasts. The
 * world's constructor moves the process into a fresh temporary folder, where archetype files are
 * written by relative path and then read by the factory to create bodies. The recorder is
 * registered with the engine, so collisions and events end up in its lists and pass on to optional
 * hooks. The destructor clears the objects, returns to the previous folder and deletes the
 * temporary one, so worlds should be used one after another.
 */
#pragma once

#include "engine/CollisionMessage.h"
#include "engine/Engine.h"
#include "engine/EventMessage.h"
#include "engine/ISystem.h"
#include "gameplay/CollisionRules.h"
#include "gameplay/GameLogic.h"
#include "levels/GameStateManager.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "particles/ParticleEmitter.h"
#include "particles/ParticleSystem.h"
#include "physics/Body.h"
#include "physics/Physics.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Frame
{

// Records what the engine broadcasts; an optional hook plays a collision handler.
class RecordingSystem : public ISystem
{
public:
    void Update(float) override {}
    std::string GetName() override { return "Recorder"; }
    // The id decides the cast, and other messages are ignored. The entry is stored before the hook
    // runs, so a hook already finds its own report in the list.
    void SendMessage(Message* message) override
    {
        if (message->id == MessageId::Collision)
        {
            auto* c = static_cast<CollisionMessage*>(message);
            collisions.emplace_back(c->first, c->second);
            // Calling an empty std::function would throw, so an unset hook is skipped.
            if (onCollision)
                onCollision(c->first, c->second);
        }
        else if (message->id == MessageId::Event)
        {
            events.push_back(static_cast<EventMessage*>(message)->code);
            if (onEvent)
                onEvent(events.back());
        }
    }

    std::vector<std::pair<Body*, Body*>> collisions;
    std::vector<int> events;
    std::function<void(Body*, Body*)> onCollision;
    std::function<void(int)> onEvent;
};

// The engine pieces a body needs, in a temporary working folder for archetype fixtures.
class PhysicsWorld
{
public:
    PhysicsWorld()
    {
        // The process id keeps parallel test runs apart, and the counter keeps worlds within one
        // process apart.
        static int serial = 0;
        dir = std::filesystem::temp_directory_path() /
              ("duskfold-phys-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(dir);
        // Must be read before the switch below, or the destructor would have no way back.
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        engine.AddSystem(&recorder);
        // The game's shape exceptions (dreadnoughts, meteors), as game logic gives them.
        CollisionRules::InstallShapeHooks();
        particles.Initialize();
        physics.Initialize();
        states.currentState = GameState::Level1;
        engine.dt = 0.016f;
    }

    ~PhysicsWorld()
    {
        factory.DestroyAll();
        factory.Update(0.0f);
        // Leaves the folder before it is deleted, so the process is not left in a directory that
        // is gone. The error code form keeps a failed deletion from throwing out of the
        // destructor.
        std::filesystem::current_path(previousDir);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // The factory keeps files it has read; a rewritten one must be read again.
    static void Write(const std::string& file, const std::string& text)
    {
        // The temporary stream closes at the end of this statement, so the text is complete before
        // the file is next read.
        std::ofstream(file) << text;
        if (gFactory)
            gFactory->archetypes.Clear();
    }

    static std::string BodyLine(const std::string& shape, float width, float height)
    {
        // std::to_string prints six decimals: a Box of 1 by 1 starts "Body Box 0 0 0 0 1.000000
        // 1.000000 10".
        return "Body " + shape + " 0 0 0 0 " + std::to_string(width) + " " +
               std::to_string(height) + " 10 0 1 1 1 1 6 4 2 0.3 1 0.5 0 1\n";
    }

    // Writes `file` as a Transform plus a Body, creates it and places it.
    Body* Spawn(const std::string& file, const std::string& shape, float x, float y, int side,
                float width, float height = 0.0f, float rotation = 0.0f)
    {
        // Size goes in through the file, while position, side and rotation are set on the created
        // body. Reusing a file name is fine, as writing also clears the cached archetypes.
        Write(file, "Transform 0 0 0 0\n" + BodyLine(shape, width, height));
        GameObject* object = factory.Create(file);
        Body* body = object->Get<Body>(ComponentTypeId::Body);
        body->transform->position = Vector2(x, y);
        body->transform->side = side;
        body->transform->rotation = rotation;
        return body;
    }

    // Reads through the owner, so ask only while the object still exists.
    static bool Pending(Body* body) { return body->owner->list == GameObjectFactory::Pending; }

    std::filesystem::path dir;
    std::filesystem::path previousDir;
    Engine engine;
    GameObjectFactory factory;
    Physics physics;
    GameStateManager states;
    GameLogic logic;
    ParticleSystem particles;
    RecordingSystem recorder;
};

} // namespace Frame

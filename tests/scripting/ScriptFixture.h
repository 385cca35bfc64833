/*
 * Starts a game on generated content files and gives scripting tests helpers to load scripts,
 * create objects and find them again. SetUp writes the shared archetypes and starts the game; a
 * test then calls Script before Make, because a new object looks its script up by name. Make
 * writes an archetype, creates the object through gFactory and gathers pointers to its parts.
 * Count and Newest walk the factory's live list, so they also see objects that scripts created.
 */
#pragma once

// Objects running small fixture scripts inside a started headless game.

#include "levels/GameFixture.h"

#include "graphics/Sprite.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "scripting/LuaScript.h"
#include "scripting/ScriptComponent.h"
#include "scripting/Scripting.h"

namespace Frame
{
namespace Testing
{

// Borrowed pointers to one object and its parts. They must not be used once the object has been
// destroyed and flushed, and body and sprite are of use only if Make was asked for them.
struct Scripted
{
    GameObject* object = nullptr;
    Body* body = nullptr;
    Transform* transform = nullptr;
    ScriptComponent* script = nullptr;
    Sprite* sprite = nullptr;
};

class ScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The files are written before the game starts, so that scripts loaded at start-up find
        // theirs.
        content.Write("Camera.txt", "Camera\nTransform 0 0 0 0\n");
        content.Write("Shot.txt", TransformLine(0, 0, 0, 0) + BodyLine("Bullet", 2, 2, 1) +
                                      "ScriptComponent none\n");
        content.Write("WormHole.txt", TransformLine(0, 0, 0, 2) + BodyLine("Wormhole", 20, 20, 1) +
                                          "ScriptComponent none\n");
        // Differs from the file above only in the case of one letter. The text is the same, so a
        // file system that ignores case loses nothing when this overwrites the other.
        content.Write("Wormhole.txt", TransformLine(0, 0, 0, 2) + BodyLine("Wormhole", 20, 20, 1) +
                                          "ScriptComponent none\n");
        content.Write("Meteor.txt", TransformLine(0, 0, 0, 0) + BodyLine("Circle", 10, 10, 10) +
                                        "ScriptComponent none\n");
        content.Write("Ship.txt", TransformLine(0, 0, 0, 0) + BodyLine("Box", 20, 20, 100) +
                                      "PowerUp 3 0 0 0.3 1 1 0 1\n");
        content.Write("LuaScripts/PermaWormHole.lua", "\n");
        content.Write("LuaScripts/Drift.lua", "\n");
        // A fatal failure here makes the test framework skip the test body, which would otherwise
        // run without a game.
        ASSERT_TRUE(game.Start());
    }

    // Loads a script file under `path` with the given text.
    LuaScript* Script(const std::string& path, const std::string& text)
    {
        content.Write(path, text);
        return gScripting->AddScript(path);
    }

    // Creates an object from a generated archetype `name`: transform, optional body and sprite,
    // and a script component running `scriptPath`.
    Scripted Make(const std::string& scriptPath, bool withBody = true, bool withSprite = true,
                  const std::string& name = "Thing.txt", float health = 100.0f)
    {
        // The last value puts the object on side 1, which the steering tests compare with the
        // ship's side.
        std::string text = TransformLine(0, 0, 0, 1);
        if (withBody)
            text += BodyLine("Box", 10, 10, health, 7.0f);
        if (withSprite)
            text += SpriteLine(16, 16);
        text += "ScriptComponent " + scriptPath + "\n";
        // An archetype already written under this name is replaced, so objects that need different
        // parts or health are best given different names.
        content.Write(name, text);
        Scripted s;
        s.object = gFactory->Create(name);
        s.body = s.object->Get<Body>(ComponentTypeId::Body);
        s.transform = s.object->Get<Transform>(ComponentTypeId::Transform);
        s.script = s.object->Get<ScriptComponent>(ComponentTypeId::ScriptComponent);
        s.sprite = s.object->Get<Sprite>(ComponentTypeId::Sprite);
        return s;
    }

    // A player ship at a place and side, held as the controllable (or parked) ship.
    Body* Ship(float x, float y, int side, bool parked = false)
    {
        GameObject* ship = gFactory->Create("Ship.txt");
        Body* body = ship->Get<Body>(ComponentTypeId::Body);
        // Ship.txt puts the ship at the origin, so its place and side are set after creation.
        body->transform->position = Vector2(x, y);
        body->transform->side = side;
        (parked ? gLogic->parkedPlayer : gLogic->player) = body;
        // Only the chosen pointer changes; a ship held by the other one stays there.
        return body;
    }

    int Count(const std::string& name) const
    {
        int n = 0;
        // Walks from the oldest object to the newest. Objects moved to the pending list are no
        // longer counted.
        for (GameObject* o = gFactory->liveObjects.first; o; o = o->newer)
            n += o->name == name;
        return n;
    }
    GameObject* Newest(const std::string& name) const
    {
        // Starts at the newest end, so the first match is the one created last. Callers must
        // expect null when nothing has that name.
        for (GameObject* o = gFactory->liveObjects.last; o; o = o->older)
            if (o->name == name)
                return o;
        return nullptr;
    }

    // Declared before the game so that it is destroyed after it: the folder outlives whatever the
    // game does while shutting down.
    ContentFolder content;
    Game game;
};

} // namespace Testing
} // namespace Frame

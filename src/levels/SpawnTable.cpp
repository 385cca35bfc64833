/*
 * Turns a timeline's Spawn element into live objects. Spawn looks up each known kind by name,
 * creates its archetype through the factory and applies the kind's settings; backgrounds, bars and
 * warnings are also stored in a Graphics slot. The lookup helpers pass null along, so an object
 * that could not be created does not stop the rest of the element. The order is set by the code
 * and not by the data: player ship, enemies, bosses and hazards, backgrounds, HUD, screens, then
 * warnings and the wormhole.
 */
#include "levels/SpawnTable.h"

#include "gameplay/GameLogic.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "levels/DataNode.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "scripting/ScriptComponent.h"
#include "scripting/Scripting.h"

#include <algorithm>
#include <limits>

namespace Frame
{

// This is 3.1415 / 180, so 90 degrees becomes 1.57075.
const float SpawnTable::degreesToRadians = 0.017452778f;

namespace
{
// Gives null without a factory. The component lookups below accept a null object, so callers can
// chain them without a test.
GameObject* Create(const char* fileName)
{
    return gFactory ? gFactory->Create(fileName) : nullptr;
}
Body* BodyOf(GameObject* object)
{
    return object ? object->Get<Body>(ComponentTypeId::Body) : nullptr;
}
Sprite* SpriteOf(GameObject* object)
{
    return object ? object->Get<Sprite>(ComponentTypeId::Sprite) : nullptr;
}
Transform* TransformOf(GameObject* object)
{
    return object ? object->Get<Transform>(ComponentTypeId::Transform) : nullptr;
}
ScriptComponent* ScriptOf(GameObject* object)
{
    return object ? object->Get<ScriptComponent>(ComponentTypeId::ScriptComponent) : nullptr;
}

// A kind without a Script element, or a run without scripting, gives null, and the callers store
// that null as the component's script.
LuaScript* ScriptSetting(DataNode* kind)
{
    DataNode* script = kind->FindChild("Script");
    return script && gScripting ? gScripting->GetScript(script->Value()) : nullptr;
}

// Missing settings read as 0, so a kind without PX and PY lands at the origin. With turn set, a
// missing Angle also resets the rotation to 0; without it the object keeps the rotation it was
// created with.
void Place(GameObject* object, DataNode* kind, bool turn)
{
    if (Transform* transform = TransformOf(object))
    {
        transform->position =
            Vector2(SpawnTable::Setting(kind, "PX"), SpawnTable::Setting(kind, "PY"));
        if (turn)
            transform->rotation = SpawnTable::Setting(kind, "Angle") * SpawnTable::degreesToRadians;
    }
}

// Puts a banner or warning on the ship's side, wherever the ship is.
void TakeShipSide(GameObject* object)
{
    Transform* transform = TransformOf(object);
    if (!transform || !gLogic)
        return;
    // The active ship is read last, so its side wins over the parked ship's when both exist.
    if (gLogic->parkedPlayer && gLogic->parkedPlayer->transform)
        transform->side = gLogic->parkedPlayer->transform->side;
    if (gLogic->player && gLogic->player->transform)
        transform->side = gLogic->player->transform->side;
}

void SpawnPlayer(const char* fileName, DataNode* kind)
{
    // Only one active ship is allowed. If an element names both PlayerShip and MaxShip, the first
    // one fills gLogic->player and the second is skipped here.
    if (!gLogic || gLogic->player)
        return;
    GameObject* ship = Create(fileName);
    Place(ship, kind, false);
    // A ship without a body is not registered, and player stays null.
    if (Body* body = BodyOf(ship))
    {
        body->faction = 5;
        gLogic->player = body;
    }
}

// The alien flag picks which pair of health values is filled. They are copied from the body once,
// at creation.
void SpawnBoss(const char* fileName, DataNode* kind, bool alien)
{
    GameObject* boss = SpawnTable::SpawnEnemy(fileName, kind);
    if (!boss)
        return;
    Body* body = BodyOf(boss);
    if (body)
        body->boss_counter = 5.0f;
    // LevelScript advances its clock only at a count of 0, so this holds the timeline. A boss
    // counts even when it has no body.
    if (gLogic)
        ++gLogic->bossCount;
    if (body && gGraphics && alien)
    {
        gGraphics->alienBossHp = body->health;
        gGraphics->alienBossMaxHp = body->health;
    }
    else if (body && gGraphics)
    {
        // The human boss's bar needs a full value too, or it could only ever read empty.
        gGraphics->humanBossHp = body->health;
        gGraphics->humanBossMaxHp = body->health;
    }
}

// Creates a slot's object; returns its sprite (already in the slot) or null.
Sprite* SpawnIntoSlot(const char* fileName, Sprite*& slot, bool visible = true)
{
    // The slot refers to the caller's own pointer and is overwritten only on success; if no sprite
    // comes back, the previous one stays in it.
    Sprite* sprite = SpriteOf(Create(fileName));
    if (!sprite)
        return nullptr;
    slot = sprite;
    // The flag can only hide: passing true leaves the visibility the sprite was created with.
    if (!visible)
        sprite->visible = false;
    return sprite;
}

void SpawnBackground(const char* fileName, Sprite*& slot, DataNode* kind)
{
    Sprite* sprite = SpawnIntoSlot(fileName, slot);
    if (!sprite)
        return;
    DataNode* texture = kind->FindChild("Sprite");
    // The texture is always replaced, so a kind without a Sprite setting ends up with none,
    // whatever the archetype had.
    sprite->texture = texture && gGraphics ? gGraphics->GetTexture(texture->Value()) : nullptr;
}

void SpawnWarning(DataNode* kind)
{
    if (!gGraphics)
        return;
    if (Sprite* warning = SpawnIntoSlot("Warning.txt", gGraphics->warningSprite))
        TakeShipSide(warning->GetOwner());
    // Both times are set even when the sprites could not be created.
    gGraphics->warningTime = SpawnTable::Setting(kind, "Time");
    // A missing StartLevel reads as 0, so Escape.txt is the default and any other number picks
    // HostilesDetected.txt.
    const char* banner =
        SpawnTable::Setting(kind, "StartLevel") == 0.0f ? "Escape.txt" : "HostilesDetected.txt";
    // The banner is created hidden, unlike the warning sprite above.
    if (Sprite* hostiles = SpawnIntoSlot(banner, gGraphics->hostilesSprite, false))
        TakeShipSide(hostiles->GetOwner());
    gGraphics->hostilesTime = SpawnTable::Setting(kind, "EscapeTime");
}

void SpawnWormHole(DataNode* kind)
{
    // Placed and scripted like an enemy, but it gets no faction, and the script's angle is left as
    // created.
    GameObject* hole = Create("Wormhole.txt");
    Place(hole, kind, true);
    if (ScriptComponent* script = ScriptOf(hole))
        script->script = ScriptSetting(kind);
}

// Pairs the name looked up in a Spawn element with the archetype file to create. The two can
// differ, as BiologicalCannon and "Biological Cannon.txt" do.
struct Kind
{
    const char* name;
    const char* file;
};

const Kind enemies[] = {
    {"Fighter", "Fighter.txt"},
    {"Corvette", "Corvette.txt"},
    {"Frigate", "Frigate.txt"},
    {"LandMiner", "LandMiner.txt"},
    {"Destroyer", "Destroyer.txt"},
    {"BattleCruiser", "BattleCruiser.txt"},
    {"Drone", "Drone.txt"},
    {"Scarab", "Scarab.txt"},
    {"Goliath", "Goliath.txt"},
    {"Stalker", "Stalker.txt"},
    {"BiologicalCannon", "Biological Cannon.txt"},
    {"Scorpion", "Scorpion.txt"},
    {"Dreadnought", "Dreadnought.txt"},
};

// Spawn reaches these rows by index: 0 and 3 as bosses, 1 and 2 as plain enemies. Adding or moving
// a row means changing those indexes too.
const Kind bossesAndHazards[] = {
    {"DreadnoughtBoss", "DreadnoughtBoss.txt"},
    {"Asteroid", "Asteroid.txt"},
    {"Meteor", "Meteor.txt"},
    {"AlienBossOne", "AlienBossOne.txt"},
};

// These kinds use no settings and no slot; finding the element is enough to create the object.
const Kind screens[] = {
    {"DeadBackGround", "DeadBackGround.txt"},
    {"KestruneLogo", "KestruneLogo.txt"},
    {"MarrowbyLogo", "MarrowbyLogo.txt"},
    {"XboxSplash", "XboxSplash.txt"},
    {"MenuBackground", "MenuBackground.txt"},
    {"DeadMenu", "DeadMenu.txt"},
    {"WinMenu", "WinMenu.txt"},
    {"WinScreen", "WinBackGround.txt"},
    {"StartScreen", "StartScreenPicture.txt"},
};
} // namespace

float SpawnTable::Setting(DataNode* kind, const char* name)
{
    DataNode* setting = kind ? kind->FindChild(name) : nullptr;
    if (!setting)
        return 0.0f;
    // Converting a double beyond the float range is undefined, so 1e300 is cut to the largest
    // float first.
    const double limit = std::numeric_limits<float>::max();
    return float(std::clamp(DataNode::Number(setting->Value()), -limit, limit));
}

GameObject* SpawnTable::SpawnEnemy(const std::string& fileName, DataNode* kind)
{
    GameObject* enemy = Create(fileName.c_str());
    if (!enemy)
        return nullptr;
    // The comparison is with the exact file name: DreadnoughtBoss.txt gets 4, like the asteroid
    // and meteor that also come through here.
    if (Body* body = BodyOf(enemy))
        body->faction = fileName == "Dreadnought.txt" ? 6 : 4;
    Place(enemy, kind, true);
    if (ScriptComponent* script = ScriptOf(enemy))
    {
        Transform* transform = TransformOf(enemy);
        // Read after Place has turned the object, so the script starts with the same angle in
        // radians.
        script->angle = transform ? transform->rotation : 0.0f;
        script->script = ScriptSetting(kind);
    }
    return enemy;
}

void SpawnTable::Spawn(DataNode* spawn)
{
    if (!spawn)
        return;
    if (DataNode* kind = spawn->FindChild("PlayerShip"))
        SpawnPlayer("TestShip.txt", kind);
    if (DataNode* kind = spawn->FindChild("MaxShip"))
        SpawnPlayer("MaxShip.txt", kind);

    for (const Kind& enemy : enemies)
        if (DataNode* kind = spawn->FindChild(enemy.name))
            SpawnEnemy(enemy.file, kind);
    if (DataNode* kind = spawn->FindChild(bossesAndHazards[0].name))
        SpawnBoss(bossesAndHazards[0].file, kind, false);
    for (int i = 1; i <= 2; ++i)
        if (DataNode* kind = spawn->FindChild(bossesAndHazards[i].name))
            SpawnEnemy(bossesAndHazards[i].file, kind);
    if (DataNode* kind = spawn->FindChild(bossesAndHazards[3].name))
        SpawnBoss(bossesAndHazards[3].file, kind, true);

    // The slots are members of Graphics, so without it backgrounds and HUD parts are not created
    // at all.
    if (gGraphics)
    {
        Graphics& g = *gGraphics;
        struct Background
        {
            const char* name;
            const char* file;
            // A reference to the Graphics member, so storing a sprite through the table changes
            // the real slot. This ties the table to the live object, which is why it is built
            // inside the call.
            Sprite*& slot;
        } backgrounds[] = {
            {"AlienBackground", "AlienBackground.txt", g.alienBackground},
            {"HumanBackground", "HumanBackground.txt", g.humanBackground},
            {"FrontAlienBackground", "FrontAlienBackground.txt", g.frontAlienBackground},
            {"FrontHumanBackground", "HumanBackground.txt", g.frontHumanBackground},
            {"BackAlienBackground", "AlienBackground.txt", g.backAlienBackground},
            {"BackHumanBackground", "HumanBackground.txt", g.backHumanBackground},
        };
        for (Background& background : backgrounds)
            if (DataNode* kind = spawn->FindChild(background.name))
                SpawnBackground(background.file, background.slot, kind);

        struct Hud
        {
            const char* name;
            const char* file;
            Sprite*& slot;
            bool visible;
        } huds[] = {
            {"HumanBossHealthbar", "HumanBossHealth.txt", g.humanBossBarSprite, true},
            {"AlienBossHealthbar", "AlienBossHealth.txt", g.alienBossBarSprite, true},
            {"HUD", "HUD.txt", g.hudSprite, true},
            {"Lives", "Lives.txt", g.livesSprite, true},
            {"Shield", "Shields.txt", g.shieldSprite, true},
            {"RageMeter", "RAGEMeter.txt", g.rageMeterSprite, true},
            {"WormholeMeter", "WormholeMeter.txt", g.wormholeMeterSprite, true},
            {"Bombs", "BombsHUD.txt", g.bombsSprite, true},
            {"ShieldBubble", "ShieldGlow.txt", g.shieldBubbleSprite, false},
            {"RageBubble", "RageGlow.txt", g.rageBubbleSprite, false},
        };
        // Only the presence of the element matters here; its settings are not read.
        for (Hud& hud : huds)
            if (spawn->FindChild(hud.name))
                SpawnIntoSlot(hud.file, hud.slot, hud.visible);
    }

    for (const Kind& screen : screens)
        if (spawn->FindChild(screen.name))
            Create(screen.file);

    if (DataNode* kind = spawn->FindChild("Warning"))
        SpawnWarning(kind);
    if (spawn->FindChild("HealthWarning") && gGraphics)
        SpawnIntoSlot("HealthWarning.txt", gGraphics->healthWarningSprite, false);
    if (DataNode* kind = spawn->FindChild("WormHole"))
        SpawnWormHole(kind);
}

void SpawnTable::ClearEnemyShots()
{
    if (!gPhysics)
        return;
    // The step to nextBody happens after DestroyObject, so the loop relies on the body staying
    // valid until the walk is over.
    for (Body* body = gPhysics->bulletList.first; body; body = body->nextBody)
        if (body->faction == 4)
            DestroyObject(body->GetOwner());
}

} // namespace Frame

/*
 * Turns the children of a timeline's spawn element into live objects. Constant tables pair element
 * names with archetype files, and Spawn walks them, passing each match to a helper that creates
 * the object and applies the element's settings. Players and bosses are also recorded in gPlay,
 * boss health goes to gGraphics, and backgrounds and HUD parts have their sprite stored in a
 * gGraphics slot. The component getters accept null and pass it on, so a failed creation falls
 * through the helpers. Players are spawned before the warning, because the warning copies its side
 * from the ship.
 */
#include "levels/SpawnTable.h"

#include "physics/Faction.h"

#include "engine/PlayState.h"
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

const float SpawnTable::degreesToRadians = 0.017452778f;

namespace
{

// A kind element's name and the archetype file it spawns.
struct Kind
{
    const char* name;
    const char* file;
};

// Kinds with handling of their own.
const Kind warning = {"Warning", "Warning.txt"};
const Kind wormHole = {"WormHole", "Wormhole.txt"};

// Gives null when there is no factory, which the getters below treat as an object without
// components.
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

// Needs a non-null kind, unlike Setting. Without a Script child or a scripting system the result
// is null, and the callers store that null as the object's script.
LuaScript* ScriptSetting(DataNode* kind)
{
    DataNode* script = kind->FindChild("Script");
    return script && gScripting ? gScripting->GetScript(script->Value()) : nullptr;
}

// Missing PX or PY read as 0, so an element without a position puts its object at the origin.
// Angle is in degrees: 90 becomes about 1.571 radians. With turn false the object keeps the
// rotation it was created with.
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
    if (!transform || !gPlay)
        return;
    // The live player is looked at second, so its side wins when a parked player exists too. With
    // neither, the transform keeps the side it had.
    if (gPlay->parkedPlayer && gPlay->parkedPlayer->transform)
        transform->side = gPlay->parkedPlayer->transform->side;
    if (gPlay->player && gPlay->player->transform)
        transform->side = gPlay->player->transform->side;
}

void SpawnPlayer(const char* fileName, DataNode* kind)
{
    // A registered player is never replaced, so a repeated spawn creates nothing.
    if (!gPlay || gPlay->player)
        return;
    GameObject* ship = Create(fileName);
    Place(ship, kind, false);
    // gPlay->player holds the body, not the object, so a ship without a body is not registered.
    if (Body* body = BodyOf(ship))
    {
        body->faction = Faction::Player;
        gPlay->player = body;
    }
}

void SpawnBoss(const char* fileName, DataNode* kind, bool alien)
{
    // The shared work, which is faction, placement and script, is done here; the rest of this
    // function is what makes the enemy a boss.
    GameObject* boss = SpawnTable::SpawnEnemy(fileName, kind);
    if (!boss)
        return;
    Body* body = BodyOf(boss);
    if (body)
        body->BossClock() = 5.0f;
    // Counted even when the boss has no body. StateLoader::Load sets the count back to 0.
    if (gPlay)
        ++gPlay->bossCount;
    // Current and full health both come from the body, so a boss with 300 health starts its bar at
    // 300 of 300.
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
    Sprite* sprite = SpriteOf(Create(fileName));
    // The slot is written only once a sprite is found, so a failed creation leaves the previous
    // pointer in place.
    if (!sprite)
        return nullptr;
    slot = sprite;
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
    // The texture is assigned in either case: an element without a Sprite child leaves the
    // background with a null texture, whatever its archetype set.
    sprite->texture = texture && gGraphics ? gGraphics->GetTexture(texture->Value()) : nullptr;
}

void SpawnWarning(DataNode* kind)
{
    if (!gGraphics)
        return;
    if (Sprite* sprite = SpawnIntoSlot(warning.file, gGraphics->warningSprite))
        TakeShipSide(sprite->GetOwner());
    // Both times are set whether or not their sprites could be created, and a missing setting
    // gives 0.
    gGraphics->warningTime = SpawnTable::Setting(kind, "Time");
    // A missing StartLevel reads as 0 and picks Escape.txt, while a value of 1 picks
    // HostilesDetected.txt. The banner is created hidden.
    const char* banner =
        SpawnTable::Setting(kind, "StartLevel") == 0.0f ? "Escape.txt" : "HostilesDetected.txt";
    if (Sprite* hostiles = SpawnIntoSlot(banner, gGraphics->hostilesSprite, false))
        TakeShipSide(hostiles->GetOwner());
    gGraphics->hostilesTime = SpawnTable::Setting(kind, "EscapeTime");
}

void SpawnWormHole(DataNode* kind)
{
    GameObject* hole = Create(wormHole.file);
    Place(hole, kind, true);
    if (ScriptComponent* script = ScriptOf(hole))
        script->script = ScriptSetting(kind);
}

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

// Spawn addresses these entries by index: 0 and 3 go through SpawnBoss, 1 and 2 through
// SpawnEnemy. Reordering or inserting entries changes which path a kind takes.
const Kind bossesAndHazards[] = {
    {"DreadnoughtBoss", "DreadnoughtBoss.txt"},
    {"Asteroid", "Asteroid.txt"},
    {"Meteor", "Meteor.txt"},
    {"AlienBossOne", "AlienBossOne.txt"},
};

// The order matters when one element names both ships: PlayerShip is tried first, and once it is
// registered MaxShip is refused.
const Kind players[] = {
    {"PlayerShip", "TestShip.txt"},
    {"MaxShip", "MaxShip.txt"},
};

// Kinds that fill one of the graphics system's sprite slots.
struct SlotKind
{
    const char* name;
    const char* file;
    // A pointer to member rather than to a sprite, so the tables can be constant and need
    // gGraphics only when Spawn applies them.
    Sprite* Graphics::*slot;
    bool visible;
};

// HumanBackground.txt serves three slots and AlienBackground.txt two; what sets them apart is the
// texture named in each element.
const SlotKind backgrounds[] = {
    {"AlienBackground", "AlienBackground.txt", &Graphics::alienBackground, true},
    {"HumanBackground", "HumanBackground.txt", &Graphics::humanBackground, true},
    {"FrontAlienBackground", "FrontAlienBackground.txt", &Graphics::frontAlienBackground, true},
    {"FrontHumanBackground", "HumanBackground.txt", &Graphics::frontHumanBackground, true},
    {"BackAlienBackground", "AlienBackground.txt", &Graphics::backAlienBackground, true},
    {"BackHumanBackground", "HumanBackground.txt", &Graphics::backHumanBackground, true},
};

const SlotKind huds[] = {
    {"HumanBossHealthbar", "HumanBossHealth.txt", &Graphics::humanBossBarSprite, true},
    {"AlienBossHealthbar", "AlienBossHealth.txt", &Graphics::alienBossBarSprite, true},
    {"HUD", "HUD.txt", &Graphics::hudSprite, true},
    {"Lives", "Lives.txt", &Graphics::livesSprite, true},
    {"Shield", "Shields.txt", &Graphics::shieldSprite, true},
    {"RageMeter", "RAGEMeter.txt", &Graphics::rageMeterSprite, true},
    {"WormholeMeter", "WormholeMeter.txt", &Graphics::wormholeMeterSprite, true},
    {"Bombs", "BombsHUD.txt", &Graphics::bombsSprite, true},
    {"ShieldBubble", "ShieldGlow.txt", &Graphics::shieldBubbleSprite, false},
    {"RageBubble", "RageGlow.txt", &Graphics::rageBubbleSprite, false},
};
const SlotKind healthWarning = {"HealthWarning", "HealthWarning.txt",
                                &Graphics::healthWarningSprite, false};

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
    // Converting a double outside float's range is undefined behaviour, so the value is clamped
    // first: 1e300 becomes the largest float.
    const double limit = std::numeric_limits<float>::max();
    return float(std::clamp(DataNode::Number(setting->Value()), -limit, limit));
}

GameObject* SpawnTable::SpawnEnemy(const std::string& fileName, DataNode* kind)
{
    GameObject* enemy = Create(fileName.c_str());
    if (!enemy)
        return nullptr;
    // The whole file name is compared, so DreadnoughtBoss.txt gets the ordinary Enemy faction.
    if (Body* body = BodyOf(enemy))
        body->faction = fileName == "Dreadnought.txt" ? Faction::DreadnoughtSpawn : Faction::Enemy;
    // Has to run before the script is set up, because the script's angle is copied from the
    // rotation set here.
    Place(enemy, kind, true);
    if (ScriptComponent* script = ScriptOf(enemy))
    {
        Transform* transform = TransformOf(enemy);
        script->angle = transform ? transform->rotation : 0.0f;
        script->script = ScriptSetting(kind);
    }
    return enemy;
}

std::string SpawnTable::FileOf(const std::string& kind)
{
    // Generic so that it takes arrays of both Kind and SlotKind; it uses only their name and file.
    auto search = [&kind](const auto& list) -> const char*
    {
        for (const auto& entry : list)
            if (kind == entry.name)
                return entry.file;
        return nullptr;
    };
    // The first hit in this order is returned. For example, BackHumanBackground is found among the
    // backgrounds and gives HumanBackground.txt.
    for (const char* file : {search(players), search(enemies), search(bossesAndHazards),
                             search(backgrounds), search(huds), search(screens)})
        if (file)
            return file;
    if (kind == healthWarning.name)
        return healthWarning.file;
    for (const Kind& special : {warning, wormHole})
        if (kind == special.name)
            return special.file;
    return std::string();
}

void SpawnTable::Spawn(DataNode* spawn)
{
    if (!spawn)
        return;
    for (const Kind& player : players)
        if (DataNode* kind = spawn->FindChild(player.name))
            SpawnPlayer(player.file, kind);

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

    // These kinds need a slot to live in, so without gGraphics their objects are not created at
    // all.
    if (gGraphics)
    {
        for (const SlotKind& background : backgrounds)
            if (DataNode* kind = spawn->FindChild(background.name))
                SpawnBackground(background.file, gGraphics->*background.slot, kind);
        for (const SlotKind& hud : huds)
            if (spawn->FindChild(hud.name))
                SpawnIntoSlot(hud.file, gGraphics->*hud.slot, hud.visible);
    }

    for (const Kind& screen : screens)
        if (spawn->FindChild(screen.name))
            Create(screen.file);

    if (DataNode* kind = spawn->FindChild(warning.name))
        SpawnWarning(kind);
    if (spawn->FindChild(healthWarning.name) && gGraphics)
        SpawnIntoSlot(healthWarning.file, gGraphics->*healthWarning.slot, healthWarning.visible);
    if (DataNode* kind = spawn->FindChild(wormHole.name))
        SpawnWormHole(kind);
}

void SpawnTable::ClearEnemyShots()
{
    if (!gPhysics)
        return;
    // The link is read after DestroyObject, so that call must leave the body readable until the
    // loop has moved on. Shots of other factions, DreadnoughtSpawn included, stay.
    for (Body* body = gPhysics->bulletList.first; body; body = body->nextBody)
        if (body->faction == Faction::Enemy)
            DestroyObject(body->GetOwner());
}

} // namespace Frame

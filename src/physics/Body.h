#pragma once

#include "objects/GameObjectComponent.h"
#include "objects/Vector2.h"

#include <string>

namespace Frame
{

class GameObject;
class PowerUp;
class Transform;

namespace ShapeKind
{
// 3 is unused; the values are shared with scripts and the rules.
enum Type : int
{
    Circle = 1,
    Box = 2,
    Bullet = 4,
    Laser = 5,
    Wormhole = 6,
    Landmine = 7,
};
} // namespace ShapeKind

// Physical presence of an object: movement, collision shape, the numbers rules and scripts
// share, and the laser and turret it may carry.
class Body : public GameObjectComponent
{
public:
    struct ExplosionSettings
    {
        int count = 10;
        float size = 8.0f;
        float speed = 3.0f;
        float lifetime = 0.5f;
        float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    };

    Body() = default;
    ~Body() override;

    void Initialize() override;
    void Serialize(std::istream& stream) override;

    // Fires one shot from `archetypeFile`; the offset is used as given (not turned).
    // Returns the shot's body, or null when the archetype gives no object with a Body.
    Body* Shoot(float offsetX, float offsetY, float angle, float speed,
                const std::string& scriptFile, float shotHealth, const std::string& archetypeFile,
                float shotTimer);
    // Starts the beam on the first call, then steers it: a ahead, b sideways, c turned.
    void ShootLaser(float a, float b, float c);
    void StopLaser();

    // True for the kinds kept in the physics bullet list.
    static bool IsBulletKind(int shape)
    {
        return shape == ShapeKind::Bullet || shape == ShapeKind::Laser ||
               shape == ShapeKind::Landmine;
    }

    // Registers "Body" and the "Turret" linker with the component registry.
    static void RegisterKeyword();
    static void LinkTurret(GameObject* carrier, GameObject* turretObject);

    // Scripting fills a new shot's script component (angle, target, script by file name);
    // `target` is null when there is no ship. Kept as a hook so physics needs no Lua side.
    using ShotScriptSetup = void (*)(GameObject* shot, float angle, const Vector2* target,
                                     const std::string& scriptFile);
    static ShotScriptSetup shotScriptSetup;
    // Told first as a body is deleted: the rules of play (set by game logic) drop every pointer
    // to it, so no ship pointer outlives its object.
    static void (*goneForRules)(Body* body);
    // Told next: the wreck's burst (set by the particle system).
    static void (*goneForEffects)(Body* body);

    Transform* transform = nullptr;
    Vector2 velocity;
    Vector2 acceleration;
    PowerUp* powerUp = nullptr;
    ShapeKind::Type shape = ShapeKind::Circle;
    int faction = 0;
    float width = 0.0f;
    float height = 0.0f;
    // Named as archetypes, scripts and traces know it; it plays one role per kind of body, with
    // an accessor for each: the ship's shot clock (seconds since it fired), a landmine's fuse
    // (set on touch, counting down) and a boss's phase clock. Main-list bodies count it up,
    // bullet-list bodies (mines among them) count it down.
    float boss_counter = -1.0f;
    float& ShotClock() { return boss_counter; }
    float& MineFuse() { return boss_counter; }
    float& BossClock() { return boss_counter; }
    float health = 0.0f;
    float timer = 0.0f;
    // Cleared automatically when the beam's object is deleted on its own.
    Body* laser = nullptr;
    // Cleared when a turret object with a Body is deleted on its own. A turret without one
    // cannot say so; its pointer is only followed after its object is found by id.
    Transform* turret = nullptr;
    Body* nextBody = nullptr;
    Body* previousBody = nullptr;
    float shiftCooldown = 0.0f;
    float outlineColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    ExplosionSettings explosion;

private:
    GameObject* FindTurretObject() const;
    void DropTurret();

    // Weak links between carriers and what they carry: the carried side points back so its
    // deletion clears the carrier's link; the carrier clears the back link when it goes first.
    Body* laserCarrier = nullptr;
    Body* turretCarrier = nullptr;
    // Turret objects without a Body cannot point back; they are found by id instead.
    int turretObjectId = -1;
    // The physics list this body joined; unlinking uses it even if a script changed `shape`.
    int listedIn = 0;
};

} // namespace Frame

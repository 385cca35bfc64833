/*
 * Adds a pick-up's gifts to the ship's record field by field, most of them capped, then destroys
 * the pick-up and announces it.
 */
#include "gameplay/PowerUpPickUp.h"

#include "engine/EventCode.h"
#include "gameplay/GameEvent.h"
#include "gameplay/ShipHud.h"
#include "graphics/AnimationLibrary.h"
#include "objects/GameObjectFactory.h"
#include "physics/PowerUp.h"

namespace Frame
{

void PowerUpPickUp::Collect(PowerUp* record, PowerUp* gift)
{
    if (!gift)
        return;
    // Merging comes first because it reads the gift, whose owner is destroyed next.
    if (record)
        Merge(*record, *gift);
    DestroyObject(gift->GetOwner());
    GameEvent::Send(EventCode::PowerUpCollected);
}

void PowerUpPickUp::Merge(PowerUp& r, const PowerUp& u)
{
    // Each cap tests the value before the gift, so a large gift may pass it.
    if (r.lives < 5 && u.lives != 0)
    {
        r.lives += u.lives;
        if (gAnimations)
            gAnimations->SpawnFadingSprite("LivesPickUp.txt");
        ShipHud::ShowLives(r.lives, 2, 5);
    }
    if (r.lifeRegen < 100.0f && u.lifeRegen != 0.0f)
        r.lifeRegen += u.lifeRegen;
    // Shield time is replaced, not added: 8 left and a gift of 5 leaves 5.
    if (u.shieldTime > 0.0f)
        r.shieldTime = u.shieldTime;
    // Here a gift lowers the value, so the limit is a floor.
    if (r.fireDelay > 0.1f && u.fireDelay != 0.0f)
        r.fireDelay -= u.fireDelay;
    if (r.straightShotLevel < 5 && u.straightShotLevel != 0)
        r.straightShotLevel += u.straightShotLevel;
    if (r.sineShotLevel < 5 && u.sineShotLevel != 0)
        r.sineShotLevel += u.sineShotLevel;
    if (r.rage < 100.0f && u.rage != 0.0f)
    {
        r.rage += u.rage;
        // Rage is also clamped after adding: 90 plus 25 ends at 100.
        if (r.rage > 100.0f)
            r.rage = 100.0f;
    }
    if (r.bombs < 3 && u.bombs != 0)
    {
        r.bombs += u.bombs;
        ShipHud::ShowBombsAfterPickUp(r.bombs);
    }
}

} // namespace Frame

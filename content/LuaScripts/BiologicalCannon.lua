-- Biological cannon: a rooted pod carried down with the scenery. Every 2.4 s it coughs
-- a shotgun cone of shrinking pellets at the ship, and it leaves gas puffs behind.
-- Damage shows: the hull reddens as its health (40 when whole) runs down.
local whole = math.max(0, math.min(1, health / 40))
SetColor(1, 0.45 + 0.55 * whole, 0.4 + 0.6 * whole, 1)
local t = counter
SetYVelocity(-38)
if t > 1.5 then
  local p = math.fmod(t, 2.4)
  if p < 0.05 then
    for i = -3, 3 do
      ShootAtShip(0, -34, 0.13 * i, 150 - 8 * math.abs(i), "LuaScripts/BulletShrink.lua", "Spore.txt", 8, 0)
    end
    ResetShot()
  elseif p > 1.2 and p < 1.25 then
    Shoot(-20, -20, -120, 60, "LuaScripts/Fade.lua", "BigAlienBullet.txt", 6, 0)
    Shoot(20, -20, -60, 60, "LuaScripts/Fade.lua", "BigAlienBullet.txt", 6, 0)
    ResetShot()
  end
end
if t > 20 then
  Destroy()
end

if not Death then
  function Death()
    DropPowerUp()
    -- a white flash, a fast ring and the debris (the body's own burst) by size
    EmitParticles(3, 64, 0, 0, 0.3, 0.16, 1, 1, 1, 1)
    EmitParticles(40, 5, 0, 0, 5, 0.35, 0.75, 1, 0.6, 1)
    Destroy()
  end
end

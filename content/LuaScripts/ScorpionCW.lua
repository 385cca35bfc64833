-- Scorpion, circling clockwise (spawn it right of centre): drops in, circles a point twice (90-unit radius, 5 s a turn),
-- stings with a fast aimed triple and throws boomerang shots, then scuttles off.
-- Damage shows: the hull reddens as its health (20 when whole) runs down.
local whole = math.max(0, math.min(1, health / 20))
SetColor(1, 0.45 + 0.55 * whole, 0.4 + 0.6 * whole, 1)
local t = counter
local heading = -90
if t > 1.2 and t < 11.2 then
  heading = -90 - 72 * (t - 1.2)
end
local a = heading * 0.017453292
SetXVelocity(113 * math.cos(a))
SetYVelocity(113 * math.sin(a))
if t > 1.5 and t < 11.2 then
  local p = math.fmod(t, 2.6)
  if p < 0.05 then
    ShootAtShip(0, -30, -0.12, 200, "LuaScripts/Empty.lua", "AlienBullet.txt", 10, 0)
    ShootAtShip(0, -30, 0, 200, "LuaScripts/Empty.lua", "AlienBullet.txt", 10, 0)
    ShootAtShip(0, -30, 0.12, 200, "LuaScripts/Empty.lua", "AlienBullet.txt", 10, 0)
    ResetShot()
  elseif p > 1.3 and p < 1.35 then
    Shoot(0, 30, 60, 130, "LuaScripts/BendBack.lua", "AlienBullet.txt", 10, 0)
    Shoot(0, 30, 120, 130, "LuaScripts/BendBack.lua", "AlienBullet.txt", 10, 0)
    ResetShot()
  end
end
if t > 16 then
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

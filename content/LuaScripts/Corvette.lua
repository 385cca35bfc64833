-- Gunboat: drops in to the upper third, strafes side to side firing a three-way
-- spread, and pulls out after 14 seconds.
-- Damage shows: the hull reddens as its health (14 when whole) runs down.
local whole = math.max(0, math.min(1, health / 14))
SetColor(1, 0.45 + 0.55 * whole, 0.4 + 0.6 * whole, 1)
local t = counter
if t < 1.6 then
  SetXVelocity(0)
  SetYVelocity(-120)
elseif t < 14 then
  SetXVelocity(70 * math.cos(0.9 * (t - 1.6)))
  SetYVelocity(-4)
else
  SetXVelocity(0)
  SetYVelocity(-110)
end
if t > 1.8 and t < 14 and math.fmod(t, 1.4) < 0.05 then
  Shoot(0, -30, -90, 130, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
  Shoot(-14, -26, -105, 125, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
  Shoot(14, -26, -75, 125, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
  ResetShot()
end
if t > 22 then
  Destroy()
end

if not Death then
  function Death()
    DropPowerUp()
    -- a white flash, a fast ring and the debris (the body's own burst) by size
    EmitParticles(3, 64, 0, 0, 0.3, 0.16, 1, 1, 1, 1)
    EmitParticles(40, 5, 0, 0, 5, 0.35, 1, 0.85, 0.5, 1)
    Destroy()
  end
end

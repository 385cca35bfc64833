-- Frigate: sinks slowly into position, lobs a shell that bursts into a ring every
-- 2.6 s and fires a slow ring of its own in between; leaves after 20 seconds.
-- Damage shows: the hull reddens as its health (30 when whole) runs down.
local whole = math.max(0, math.min(1, health / 30))
SetColor(1, 0.45 + 0.55 * whole, 0.4 + 0.6 * whole, 1)
local t = counter
if t < 2.8 then
  SetYVelocity(-62)
  SetXVelocity(0)
elseif t < 20 then
  SetYVelocity(0)
  SetXVelocity(25 * math.sin(0.5 * t))
else
  SetXVelocity(0)
  SetYVelocity(-90)
end
if t > 3 and t < 20 then
  if math.fmod(t, 2.6) < 0.05 then
    ShootAtShip(0, -44, 0, 95, "LuaScripts/Split.lua", "BigEnemyBullet.txt", 14, 8)
    ResetShot()
  elseif math.fmod(t + 1.3, 2.6) < 0.05 then
    local turn = math.fmod(t * 37, 36)
    for i = 0, 9 do
      Shoot(0, 0, turn + 36 * i, 85, "LuaScripts/Empty.lua", "EnemyBullet.txt", 8, 0)
    end
    ResetShot()
  end
end
if t > 28 then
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

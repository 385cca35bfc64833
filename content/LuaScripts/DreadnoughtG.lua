-- Dreadnought, pattern G: rings of stop-and-go shots that halt, then turn on the ship.
-- Comes down to the upper field, holds for about 15 seconds, then sinks away.
-- Damage shows: the hull reddens as its health (70 when whole) runs down.
local whole = math.max(0, math.min(1, health / 70))
SetColor(1, 0.45 + 0.55 * whole, 0.4 + 0.6 * whole, 1)
local t = counter
if t < 2.6 then
  SetYVelocity(-70)
elseif t < 18 then
  SetYVelocity(0)
else
  SetYVelocity(-70)
end

if t > 2.8 and t < 18 and math.fmod(t, 2.6) < 0.05 then
  for i = 0, 9 do
    Shoot(0, 0, 36 * i + 18, 130, "LuaScripts/StopAndGoBullet.lua", "EnemyBullet.txt", 9, 0)
  end
  ResetShot()
end
if t > 28 then
  StopLaser()
  Destroy()
end

if not Death then
  function Death()
    StopLaser()
    DropPowerUp()
    -- a white flash, a fast ring and the debris (the body's own burst) by size
    EmitParticles(3, 110, 0, 0, 0.3, 0.16, 1, 1, 1, 1)
    EmitParticles(70, 5, 0, 0, 7, 0.35, 1, 0.85, 0.5, 1)
    Destroy()
  end
end

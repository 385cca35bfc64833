-- Turning frigate: settles, then slowly spins on the spot while its nose gun fires a
-- steady stream, drawing a slow spiral; pulls out after 17 seconds.
-- Damage shows: the hull reddens as its health (30 when whole) runs down.
local whole = math.max(0, math.min(1, health / 30))
SetColor(1, 0.45 + 0.55 * whole, 0.4 + 0.6 * whole, 1)
local t = counter
if t < 2.8 then
  SetYVelocity(-62)
elseif t < 17 then
  SetYVelocity(0)
  Rotate(0.9)
  if t > 3.2 and math.fmod(t, 0.22) < 0.05 then
    Shoot(0, -46, -90, 110, "LuaScripts/Empty.lua", "EnemyBullet.txt", 8, 0)
    Shoot(0, 46, 90, 110, "LuaScripts/Empty.lua", "EnemyBullet.txt", 8, 0)
    ResetShot()
  end
else
  SetYVelocity(-90)
end
if t > 25 then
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

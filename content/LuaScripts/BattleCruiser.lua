-- Battle cruiser: settles high and runs a seven-second cycle: the bow glows for 1.4 s
-- (the warning), a beam sweeps the field for 3 s, then two fans of shots.
-- Damage shows: the hull reddens as its health (110 when whole) runs down.
local whole = math.max(0, math.min(1, health / 110))
SetColor(1, 0.45 + 0.55 * whole, 0.4 + 0.6 * whole, 1)
local t = counter
if t < 2.6 then
  SetYVelocity(-65)
elseif t < 24 then
  SetYVelocity(0)
else
  SetYVelocity(-70)
end
local firing = false
if t > 3 and t < 24 then
  local p = math.fmod(t - 3, 7)
  if p < 1.4 then
    if math.fmod(p, 0.1) < 0.02 then
      EmitParticles(6, 14, 0, -80, 1, 0.4, 1, 0.4, 0.2, 1)
    end
  elseif p < 4.4 then
    firing = true
    ShootLaser(380, 0, -1.5708 + 0.38 * math.sin(1.3 * (p - 1.4)))
  elseif math.fmod(p, 1) < 0.05 then
    for i = -3, 3 do
      Shoot(0, -80, -90 + 14 * i, 120, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
    end
    ResetShot()
  end
end
if not firing then
  StopLaser()
end
if t > 33 then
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

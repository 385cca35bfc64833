-- Destroyer: heavy gun platform. Settles high, its turret fires fans of accelerating
-- rounds at the ship, and the hull launches a pair of homing missiles every 4.5 s.
-- Damage shows: the hull reddens as its health (80 when whole) runs down.
local whole = math.max(0, math.min(1, health / 80))
SetColor(1, 0.45 + 0.55 * whole, 0.4 + 0.6 * whole, 1)
local t = counter
if t < 2.4 then
  SetYVelocity(-80)
  SetXVelocity(0)
elseif t < 24 then
  SetYVelocity(0)
  SetXVelocity(30 * math.cos(0.4 * (t - 2.4)))
else
  SetXVelocity(0)
  SetYVelocity(-70)
end
if t > 2.6 and t < 24 then
  if math.fmod(t, 2.2) < 0.05 then
    for i = -2, 2 do
      ShootAtShip(0, 6, 0.16 * i, 60, "LuaScripts/DestroyerBullet.lua", "EnemyBullet.txt", 10, 0)
    end
    ResetShot()
  elseif math.fmod(t + 1.1, 4.5) < 0.05 then
    Shoot(-46, -30, -135, 110, "LuaScripts/HomingMissile.lua", "Missile.txt", 12, 0)
    Shoot(46, -30, -45, 110, "LuaScripts/HomingMissile.lua", "Missile.txt", 12, 0)
    ResetShot()
  end
end
if t > 34 then
  Destroy()
end

if not Death then
  function Death()
    DropPowerUp()
    -- a white flash, a fast ring and the debris (the body's own burst) by size
    EmitParticles(3, 110, 0, 0, 0.3, 0.16, 1, 1, 1, 1)
    EmitParticles(70, 5, 0, 0, 7, 0.35, 1, 0.85, 0.5, 1)
    Destroy()
  end
end

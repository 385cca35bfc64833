-- Goliath: huge armoured beetle. Holds the upper field for 26 s: a frozen orb every
-- 4 s, swelling spores at the ship in between, a head crab every 5 s and a meteor now
-- and then.
-- Damage shows: the hull reddens as its health (90 when whole) runs down.
local whole = math.max(0, math.min(1, health / 90))
SetColor(1, 0.45 + 0.55 * whole, 0.4 + 0.6 * whole, 1)
local t = counter
if t < 2.8 then
  SetYVelocity(-62)
  SetXVelocity(0)
elseif t < 26 then
  SetYVelocity(0)
  SetXVelocity(28 * math.cos(0.45 * (t - 2.8)))
else
  SetXVelocity(0)
  SetYVelocity(-70)
end
if t > 3 and t < 26 then
  if math.fmod(t, 4) < 0.05 then
    ShootAtShip(0, -60, 0, 55, "LuaScripts/FrozenOrb.lua", "FrozenOrb.txt", 12, 0)
    ResetShot()
  elseif math.fmod(t + 2, 4) < 0.05 then
    for i = -2, 2 do
      ShootAtShip(0, -50, 0.2 * i, 105, "LuaScripts/BulletGrow.lua", "Spore.txt", 10, 0)
    end
    ResetShot()
  elseif math.fmod(t + 1, 5) < 0.05 then
    Shoot(-40, -40, -120, 80, "LuaScripts/HeadCrab.lua", "Head Crab.txt", 2, 1)
    ResetShot()
  end
  if math.fmod(t + 0.5, 7) < 0.02 then
    LaunchMeteor()
  end
end
if t > 36 then
  Destroy()
end

if not Death then
  function Death()
    -- its fall tears a rift open at the top of the field
    SpawnHole()
    DropPowerUp()
    -- a white flash, a fast ring and the debris (the body's own burst) by size
    EmitParticles(3, 110, 0, 0, 0.3, 0.16, 1, 1, 1, 1)
    EmitParticles(70, 5, 0, 0, 7, 0.35, 0.75, 1, 0.6, 1)
    Destroy()
  end
end

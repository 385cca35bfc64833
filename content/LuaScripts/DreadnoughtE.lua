-- Dreadnought, pattern E: pairs of homing missiles from the flanks.
-- Comes down to the upper field, holds for about 15 seconds, then sinks away.
local t = counter
if t < 2.6 then
  SetYVelocity(-70)
elseif t < 18 then
  SetYVelocity(0)
else
  SetYVelocity(-70)
end

if t > 2.8 and t < 18 and math.fmod(t, 2.6) < 0.05 then
  Shoot(-60, 0, -160, 120, "LuaScripts/HomingMissile.lua", "Missile.txt", 12, 0)
  Shoot(60, 0, -20, 120, "LuaScripts/HomingMissile.lua", "Missile.txt", 12, 0)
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
    Destroy()
  end
end

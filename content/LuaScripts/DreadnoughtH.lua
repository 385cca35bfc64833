-- Dreadnought, pattern H: boomerang fans thrown upward that curve back down over the field.
-- Comes down to the upper field, holds for about 15 seconds, then sinks away.
local t = counter
if t < 2.6 then
  SetYVelocity(-70)
elseif t < 18 then
  SetYVelocity(0)
else
  SetYVelocity(-70)
end

if t > 2.8 and t < 18 and math.fmod(t, 2.2) < 0.05 then
  for i = -3, 3 do
    Shoot(0, 40, 90 + 22 * i, 150, "LuaScripts/BendBack.lua", "EnemyBullet.txt", 10, 0)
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
    Destroy()
  end
end

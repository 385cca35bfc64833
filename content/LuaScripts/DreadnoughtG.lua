-- Dreadnought, pattern G: rings of stop-and-go shots that halt, then turn on the ship.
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
    Destroy()
  end
end

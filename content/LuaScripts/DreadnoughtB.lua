-- Dreadnought, pattern B: a two-armed spiral that turns steadily.
-- Comes down to the upper field, holds for about 15 seconds, then sinks away.
local t = counter
if t < 2.6 then
  SetYVelocity(-70)
elseif t < 18 then
  SetYVelocity(0)
else
  SetYVelocity(-70)
end

if t > 2.8 and t < 18 and math.fmod(t, 0.16) < 0.05 then
  local a = t * 95
  Shoot(0, 0, a, 100, "LuaScripts/Empty.lua", "EnemyBullet.txt", 8, 0)
  Shoot(0, 0, a + 180, 100, "LuaScripts/Empty.lua", "EnemyBullet.txt", 8, 0)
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

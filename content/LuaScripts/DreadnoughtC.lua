-- Dreadnought, pattern C: aimed bursts of three, three volleys a burst.
-- Comes down to the upper field, holds for about 15 seconds, then sinks away.
local t = counter
if t < 2.6 then
  SetYVelocity(-70)
elseif t < 18 then
  SetYVelocity(0)
else
  SetYVelocity(-70)
end

if t > 2.8 and t < 18 then
  local p = math.fmod(t, 2.4)
  if p < 0.9 and math.fmod(p, 0.3) < 0.05 then
    ShootAtShip(0, -60, -0.22, 160, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
    ShootAtShip(0, -60, 0, 160, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
    ShootAtShip(0, -60, 0.22, 160, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
    ResetShot()
  end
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

-- Crosses the field on a diagonal from the upper right to the lower left, dropping
-- shots straight down. Spawn it near the right edge.
local t = counter
SetXVelocity(-75)
SetYVelocity(-105)
SetAngle(-35)
if t > 0.6 and math.fmod(t, 0.9) < 0.05 then
  Shoot(0, -20, -55, 135, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
  ResetShot()
end
if t > 7 then
  Destroy()
end

if not Death then
  function Death()
    DropPowerUp()
    Destroy()
  end
end

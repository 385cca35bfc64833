-- Dreadnought, pattern A: rings of sixteen every two seconds, each ring turned half a gap.
-- Comes down to the upper field, holds for about 15 seconds, then sinks away.
local t = counter
if t < 2.6 then
  SetYVelocity(-70)
elseif t < 18 then
  SetYVelocity(0)
else
  SetYVelocity(-70)
end

if t > 2.8 and t < 18 and math.fmod(t, 2) < 0.05 then
  local turn = 11.25 * math.fmod(math.floor(t / 2), 2)
  for i = 0, 15 do
    Shoot(0, 0, turn + 22.5 * i, 95, "LuaScripts/Empty.lua", "BigEnemyBullet.txt", 10, 0)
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

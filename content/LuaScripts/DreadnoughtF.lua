-- Dreadnought, pattern F: walls of shots with one gap that moves from wall to wall.
-- Comes down to the upper field, holds for about 15 seconds, then sinks away.
local t = counter
if t < 2.6 then
  SetYVelocity(-70)
elseif t < 18 then
  SetYVelocity(0)
else
  SetYVelocity(-70)
end

if t > 2.8 and t < 18 and math.fmod(t, 1.9) < 0.05 then
  local gap = math.fmod(math.floor(t / 1.9) * 5, 9) - 4
  for i = -6, 6 do
    if i < gap - 1 or i > gap + 1 then
      Shoot(i * 28, -50, -90, 95, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
    end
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

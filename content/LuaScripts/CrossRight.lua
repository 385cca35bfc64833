-- Crosses the field on a diagonal from the upper left to the lower right, dropping
-- shots straight down. Spawn it near the left edge.
local t = counter
SetXVelocity(75)
SetYVelocity(-105)
SetAngle(35)
if t > 0.6 and math.fmod(t, 0.9) < 0.05 then
  Shoot(0, -20, -125, 135, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
  ResetShot()
end
if t > 7 then
  Destroy()
end

if not Death then
  function Death()
    DropPowerUp()
    -- a white flash, a fast ring and the debris (the body's own burst) by size
    EmitParticles(3, 36, 0, 0, 0.3, 0.16, 1, 1, 1, 1)
    EmitParticles(24, 5, 0, 0, 3.5, 0.35, 1, 0.85, 0.5, 1)
    Destroy()
  end
end

-- Fighter loop, counter-clockwise: dives, swings once round a 70-unit circle, dives out.
-- Spawn it left of centre; it sweeps right first. The nose follows the flight path.
local t = counter
local speed = 150
local heading = -90
if t > 1 and t < 4 then
  heading = -90 + 120 * (t - 1)
end
local a = heading * 0.017453292
SetXVelocity(speed * math.cos(a))
SetYVelocity(speed * math.sin(a))
SetAngle(heading + 90)
if t > 0.7 and math.fmod(t, 1.5) < 0.05 then
  ShootAtShip(0, 0, 0, 145, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
  ResetShot()
end
if t > 8.5 then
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

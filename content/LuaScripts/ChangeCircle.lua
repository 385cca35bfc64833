-- Figure of eight: one loop counter-clockwise, then one clockwise (62-unit loops), then
-- out at the bottom. Spawn it within 40 units of the centre so both loops stay on screen.
local t = counter
local speed = 130
local heading = -90
if t > 0.9 and t < 3.9 then
  heading = -90 + 120 * (t - 0.9)
elseif t >= 3.9 and t < 6.9 then
  heading = -90 - 120 * (t - 3.9)
end
local a = heading * 0.017453292
SetXVelocity(speed * math.cos(a))
SetYVelocity(speed * math.sin(a))
SetAngle(heading + 90)
if t > 0.8 and math.fmod(t, 1.2) < 0.05 then
  ShootAtShip(0, 0, 0, 145, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
  ResetShot()
end
if t > 11 then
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

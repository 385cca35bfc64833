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
    Destroy()
  end
end

-- Gunboat: drops in to the upper third, strafes side to side firing a three-way
-- spread, and pulls out after 14 seconds.
local t = counter
if t < 1.6 then
  SetXVelocity(0)
  SetYVelocity(-120)
elseif t < 14 then
  SetXVelocity(70 * math.cos(0.9 * (t - 1.6)))
  SetYVelocity(-4)
else
  SetXVelocity(0)
  SetYVelocity(-110)
end
if t > 1.8 and t < 14 and math.fmod(t, 1.4) < 0.05 then
  Shoot(0, -30, -90, 130, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
  Shoot(-14, -26, -105, 125, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
  Shoot(14, -26, -75, 125, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
  ResetShot()
end
if t > 22 then
  Destroy()
end

if not Death then
  function Death()
    DropPowerUp()
    Destroy()
  end
end

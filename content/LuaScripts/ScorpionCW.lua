-- Scorpion, circling clockwise (spawn it right of centre): drops in, circles a point twice (90-unit radius, 5 s a turn),
-- stings with a fast aimed triple and throws boomerang shots, then scuttles off.
local t = counter
local heading = -90
if t > 1.2 and t < 11.2 then
  heading = -90 - 72 * (t - 1.2)
end
local a = heading * 0.017453292
SetXVelocity(113 * math.cos(a))
SetYVelocity(113 * math.sin(a))
if t > 1.5 and t < 11.2 then
  local p = math.fmod(t, 2.6)
  if p < 0.05 then
    ShootAtShip(0, -30, -0.12, 200, "LuaScripts/Empty.lua", "AlienBullet.txt", 10, 0)
    ShootAtShip(0, -30, 0, 200, "LuaScripts/Empty.lua", "AlienBullet.txt", 10, 0)
    ShootAtShip(0, -30, 0.12, 200, "LuaScripts/Empty.lua", "AlienBullet.txt", 10, 0)
    ResetShot()
  elseif p > 1.3 and p < 1.35 then
    Shoot(0, 30, 60, 130, "LuaScripts/BendBack.lua", "AlienBullet.txt", 10, 0)
    Shoot(0, 30, 120, 130, "LuaScripts/BendBack.lua", "AlienBullet.txt", 10, 0)
    ResetShot()
  end
end
if t > 16 then
  Destroy()
end

if not Death then
  function Death()
    DropPowerUp()
    Destroy()
  end
end

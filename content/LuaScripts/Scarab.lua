-- Alien scarab: weaves down the screen and spits a fan of three spores every 2 s.
local t = counter
SetYVelocity(-95)
SetXVelocity(85 * math.cos(2.6 * t))
if t > 0.8 and math.fmod(t, 2) < 0.05 then
  Shoot(0, -22, -70, 120, "LuaScripts/Empty.lua", "AlienBullet.txt", 10, 0)
  Shoot(0, -22, -90, 120, "LuaScripts/Empty.lua", "AlienBullet.txt", 10, 0)
  Shoot(0, -22, -110, 120, "LuaScripts/Empty.lua", "AlienBullet.txt", 10, 0)
  ResetShot()
end
if t > 8 then
  Destroy()
end

if not Death then
  function Death()
    DropPowerUp()
    Destroy()
  end
end

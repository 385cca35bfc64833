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
    -- a white flash, a fast ring and the debris (the body's own burst) by size
    EmitParticles(3, 36, 0, 0, 0.3, 0.16, 1, 1, 1, 1)
    EmitParticles(24, 5, 0, 0, 3.5, 0.35, 0.75, 1, 0.6, 1)
    Destroy()
  end
end

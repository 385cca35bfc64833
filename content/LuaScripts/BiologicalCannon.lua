-- Biological cannon: a rooted pod carried down with the scenery. Every 2.4 s it coughs
-- a shotgun cone of shrinking pellets at the ship, and it leaves gas puffs behind.
local t = counter
SetYVelocity(-38)
if t > 1.5 then
  local p = math.fmod(t, 2.4)
  if p < 0.05 then
    for i = -3, 3 do
      ShootAtShip(0, -34, 0.13 * i, 150 - 8 * math.abs(i), "LuaScripts/BulletShrink.lua", "Spore.txt", 8, 0)
    end
    ResetShot()
  elseif p > 1.2 and p < 1.25 then
    Shoot(-20, -20, -120, 60, "LuaScripts/Fade.lua", "BigAlienBullet.txt", 6, 0)
    Shoot(20, -20, -60, 60, "LuaScripts/Fade.lua", "BigAlienBullet.txt", 6, 0)
    ResetShot()
  end
end
if t > 20 then
  Destroy()
end

if not Death then
  function Death()
    DropPowerUp()
    Destroy()
  end
end

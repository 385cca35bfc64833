-- Human fighter: dives down the screen with a lazy sway and snaps an aimed shot every 1.8 s.
local t = counter
SetYVelocity(-105)
SetXVelocity(45 * math.cos(t * 1.7))
if t > 0.9 and math.fmod(t, 1.8) < 0.05 then
  ShootAtShip(0, -22, 0, 150, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
  ResetShot()
end
if t > 7.5 then
  Destroy()
end

if not Death then
  function Death()
    DropPowerUp()
    Destroy()
  end
end

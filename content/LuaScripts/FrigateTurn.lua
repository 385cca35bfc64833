-- Turning frigate: settles, then slowly spins on the spot while its nose gun fires a
-- steady stream, drawing a slow spiral; pulls out after 17 seconds.
local t = counter
if t < 2.8 then
  SetYVelocity(-62)
elseif t < 17 then
  SetYVelocity(0)
  Rotate(0.9)
  if t > 3.2 and math.fmod(t, 0.22) < 0.05 then
    Shoot(0, -46, -90, 110, "LuaScripts/Empty.lua", "EnemyBullet.txt", 8, 0)
    Shoot(0, 46, 90, 110, "LuaScripts/Empty.lua", "EnemyBullet.txt", 8, 0)
    ResetShot()
  end
else
  SetYVelocity(-90)
end
if t > 25 then
  Destroy()
end

if not Death then
  function Death()
    DropPowerUp()
    Destroy()
  end
end

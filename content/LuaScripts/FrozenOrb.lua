-- Slow orb that sheds a turning cross of four spores every 0.6 s, then breaks into a
-- last ring of eight after four seconds.
local t = counter
Accelerate(-0.006)
if t > 0.3 and t < 3.9 and math.fmod(t, 0.6) < 0.05 then
  local turn = t * 70
  for i = 0, 3 do
    Shoot(0, 0, turn + 90 * i, 95, "LuaScripts/Empty.lua", "AlienBullet.txt", 8, 0)
  end
  ResetShot()
end
if t > 4.1 then
  for i = 0, 7 do
    Shoot(0, 0, 45 * i + 22.5, 120, "LuaScripts/Empty.lua", "AlienBullet.txt", 8, 0)
  end
  Destroy()
end

if not Death then
  function Death()
    Destroy()
  end
end

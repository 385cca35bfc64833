-- Slow orb that sheds a turning ring of six spores every half second, then breaks
-- into a last ring of twelve after four seconds.
local t = counter
Accelerate(-0.006)
if t > 0.3 and t < 3.9 and math.fmod(t, 0.5) < 0.05 then
  local turn = t * 70
  for i = 0, 5 do
    Shoot(0, 0, turn + 60 * i, 95, "LuaScripts/Empty.lua", "AlienBullet.txt", 8, 0)
  end
  ResetShot()
end
if t > 4.1 then
  for i = 0, 11 do
    Shoot(0, 0, 30 * i + 15, 120, "LuaScripts/Empty.lua", "AlienBullet.txt", 8, 0)
  end
  Destroy()
end

function Death()
  Destroy()
end

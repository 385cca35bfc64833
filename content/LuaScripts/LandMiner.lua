-- Minelayer: comes down to the upper field, sweeps right then back left sowing mines
-- that drift slowly down, then leaves. Spawn it left of centre.
local t = counter
if t < 1.3 then
  SetXVelocity(0)
  SetYVelocity(-120)
elseif t < 5 then
  SetXVelocity(70)
  SetYVelocity(0)
elseif t < 8.7 then
  SetXVelocity(-70)
  SetYVelocity(0)
else
  SetXVelocity(0)
  SetYVelocity(-100)
end
if t > 1.5 and t < 8.7 and math.fmod(t, 0.75) < 0.05 then
  Shoot(0, -28, -90, 28, "LuaScripts/Empty.lua", "Landmine.txt", 20, 0)
  ResetShot()
end
if t > 16 then
  Destroy()
end

function Death()
  DropPowerUp()
  Destroy()
end

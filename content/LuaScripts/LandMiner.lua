-- Minelayer: comes down to the upper field, sweeps 110 units right, 220 back left and
-- 110 right again sowing mines that drift slowly down, then leaves. Spawn it within 50
-- units of the centre so the sweep stays on the field.
local t = counter
if t < 1.3 then
  SetXVelocity(0)
  SetYVelocity(-120)
elseif t < 3.3 then
  SetXVelocity(55)
  SetYVelocity(0)
elseif t < 7.3 then
  SetXVelocity(-55)
  SetYVelocity(0)
elseif t < 9.3 then
  SetXVelocity(55)
  SetYVelocity(0)
else
  SetXVelocity(0)
  SetYVelocity(-100)
end
if t > 1.5 and t < 9.3 and math.fmod(t, 0.75) < 0.05 then
  Shoot(0, -28, -90, 28, "LuaScripts/Empty.lua", "Landmine.txt", 20, 0)
  ResetShot()
end
if t > 17 then
  Destroy()
end

if not Death then
  function Death()
    DropPowerUp()
    Destroy()
  end
end

-- Minelayer: comes down to the upper field, sweeps 110 units right, 220 back left and
-- 110 right again sowing mines that drift slowly down, then leaves. Spawn it within 50
-- units of the centre so the sweep stays on the field.
-- Damage shows: the hull reddens as its health (16 when whole) runs down.
local whole = math.max(0, math.min(1, health / 16))
SetColor(1, 0.45 + 0.55 * whole, 0.4 + 0.6 * whole, 1)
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
    -- a white flash, a fast ring and the debris (the body's own burst) by size
    EmitParticles(3, 64, 0, 0, 0.3, 0.16, 1, 1, 1, 1)
    EmitParticles(40, 5, 0, 0, 5, 0.35, 1, 0.85, 0.5, 1)
    Destroy()
  end
end

-- Stalker: slips in, then shadows the ship at a crawl for six seconds, firing short
-- aimed bursts, and finally lunges along its heading. It faces where it is going.
local t = counter
if t < 1.3 then
  SetXVelocity(0)
  SetYVelocity(-150)
elseif t < 7.3 then
  AccelerateToShip(0.03)
  Rotate(98.17477)
  SetVelocity(55)
  local p = math.fmod(t, 1.6)
  if p < 0.5 and math.fmod(p, 0.25) < 0.05 then
    ShootAtShip(0, 0, 0, 150, "LuaScripts/Empty.lua", "AlienBullet.txt", 9, 0)
    ResetShot()
  end
else
  SetVelocity(240)
end
if t > 11 then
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
